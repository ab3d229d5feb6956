/*
 * Lays out a window's body, fits it to the screen, shows it modally and tidies up when it closes.
 * setBody() must come before showModal(), which sizes the body, places the window and then shows
 * it. Closing runs through done(), which passes the datasets of the grids to CloseListDatasets().
 * The frame measured as a dialog hides stays in dialogFrame, so that frameAround() can judge the
 * room for the next one.
 */
#include "ui/dialog.h"

#include "ui/grid.h"
#include "ui/lists.h"
#include "ui/messages.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QThread>
#include <QToolButton>
#include <QWindow>

namespace velmora::ui {

namespace {

constexpr int margin = 10;

/// What the window manager added around the last dialog that was shown.
QMargins dialogFrame;

// The width of the frame on each side: an outer top of 100 and an inner top of 130 give 30.
QMargins frameOf(const QWidget& window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

QRect screenOfFront(const QWidget& window)
{
    const QWidget* under = frontWindow();
    return (under ? under->screen() : window.screen())->availableGeometry();
}

} // namespace

/// The body of a window that is larger than the screen.
class Dialog::Scroller : public QScrollArea {
public:
    Scroller()
    {
        setObjectName("Scroller");
        setFrameShape(NoFrame);
        setFocusPolicy(Qt::NoFocus);
        setWidgetResizable(true);
        // The signal reports focus changes in the whole program, hence the test that the control
        // lies in this body.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now && widget() && widget()->isAncestorOf(now))
                ensureWidgetVisible(now, margin, margin);
        });
    }
};

Dialog::Dialog(const QString& name, const QString& caption)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint)
{
    setObjectName(name);
    setWindowTitle(caption);
}

void Dialog::setBody(const Items& items, int width)
{
    const Item body = column(items);
    // The margins come on top of the strut: a width of 400 makes a strut of 380 with 10 on either
    // side.
    static_cast<QBoxLayout*>(body.layout)->addStrut(width - 2 * margin);
    holdBody(body);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Dialog::setBody(const Items& items, QSize size)
{
    holdBody(column(items));
    m_size = size;
    setFixedSize(size);
}

// A widget of its own lets fitScreen() move the whole body between the window's layout and the
// scroller.
void Dialog::holdBody(const Item& body)
{
    m_body = new QWidget;
    m_body->setObjectName("Body");
    fill(*m_body, body, margin);
    fill(*this, m_body);
}

// Runs at each showing, since the window in front may then be on another screen; so it must also
// undo what an earlier run did.
void Dialog::fitScreen()
{
    if (!m_body)
        return;
    const QSize natural = m_size.isValid() ? m_size : m_body->layout()->totalSizeHint();
    const QMargins frame = frameAround();
    const QSize room = screenOfFront(*this).size() - QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    const bool maximizable = windowFlags().testFlag(Qt::WindowMaximizeButtonHint);
    const QSize unlimited(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (natural.width() <= room.width() && natural.height() <= room.height()) {
        if (m_scroller) {
            // takeWidget() hands the body back, which would otherwise be deleted with the
            // scroller. The change of parent hides it, hence show() below. replaceWidget() returns
            // the old layout item for the caller to delete.
            m_scroller->takeWidget();
            delete layout()->replaceWidget(m_scroller, m_body);
            delete std::exchange(m_scroller, nullptr);
            m_body->show();
        }
        if (m_size.isValid()) {
            setMinimumSize(m_size);
            setMaximumSize(maximizable ? unlimited : m_size);
        } else {
            layout()->setSizeConstraint(QLayout::SetFixedSize);
        }
        return;
    }

    if (!m_scroller) {
        m_scroller = new Scroller;
        delete layout()->replaceWidget(m_body, m_scroller);
        m_scroller->setWidget(m_body);
    }
    // A scroll bar takes room from the other side, as far as there is any.
    const QSize least = m_body->minimumSizeHint();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // With a natural size of 1300 x 600, a least width of 1100, a room of 1022 x 700 and a bar of
    // 16, this gives 1022 x 616.
    QSize fitted = natural.boundedTo(room);
    if (least.width() > room.width())
        fitted.rheight() += bar;
    if (least.height() > room.height())
        fitted.rwidth() += bar;
    fitted = fitted.boundedTo(room);
    // Must precede the new limits: SetFixedSize would hold the window at its size hint.
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    setMinimumSize(fitted);
    setMaximumSize(maximizable ? unlimited : fitted);
    resize(fitted);
}

void Dialog::allowMaximizing()
{
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void Dialog::showModal()
{
    if (isVisible())
        return;
    // A window has no parent, since it opens over now this window and now that one.
    const QWidget* under = frontWindow();
    // The order counts: the style settles the hints that fitScreen() reads, activate() applies the
    // constraint so that place() centres the final size, and create() makes the native window that
    // windowHandle() returns.
    ensurePolished();
    fitScreen();
    layout()->activate();
    place();
    create();
    windowHandle()->setTransientParent(under ? under->windowHandle() : nullptr);
    setWindowModality(Qt::WindowModal);
    focusFirstInput();
    show();
}

void Dialog::place()
{
    if (!isMaximized())
        centreOnScreen(*this);
}

void Dialog::hideEvent(QHideEvent* event)
{
    if (!isMaximized())
        dialogFrame = frameOf(*this);
    QDialog::hideEvent(event);
}

// accept(), reject() and the title bar's close button all end here. The base call comes first, so
// the window is hidden before its datasets close.
void Dialog::done(int result)
{
    QDialog::done(result);
    QList<db::Dataset*> lists;
    for (const Grid* grid : findChildren<Grid*>())
        lists << &grid->list();
    CloseListDatasets(lists);
    if (QWidget* under = frontWindow())
        under->activateWindow();
}

void Dialog::EnterToNextControl()
{
    m_enterMovesOn = true;
}

QPushButton& Dialog::pressedByEnter(QPushButton& button)
{
    return *(m_enterButton = &button);
}

QPushButton& Dialog::pressedByEscape(QPushButton& button)
{
    return *(m_escapeButton = &button);
}

QPushButton& Dialog::closeButton(const QString& name, const QString& caption)
{
    return button(name, caption, [this] { reject(); });
}

QToolButton& Dialog::exitButton(const QString& name)
{
    return toolButton(name, "退出", [this] { reject(); });
}

void Dialog::orderTabs(const QStringList& names)
{
    for (qsizetype next = 1; next < names.size(); ++next)
        setTabOrder(findChild<QWidget*>(names[next - 1]), findChild<QWidget*>(names[next]));
}

void Dialog::showFirstTabs()
{
    for (QTabWidget* tabs : findChildren<QTabWidget*>())
        tabs->setCurrentIndex(0);
}

// Leaves out QDialog's own handling, which would press a default button on Enter and close the
// window on Escape.
void Dialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        pressEnter();
    else if (event->key() == Qt::Key_Escape && m_escapeButton)
        m_escapeButton->click();
    else
        event->ignore();
}

void Dialog::pressEnter()
{
    // A button that has the focus takes Enter itself.
    if (m_enterButton)
        m_enterButton->click();
    else if (m_enterMovesOn)
        focusNextInput();
}

/// The next control but the tool buttons beside the inputs, which Tab reaches.
void Dialog::focusNextInput()
{
    const QWidget* start = focusWidget();
    for (qsizetype step = findChildren<QWidget*>().size(); step > 0; --step) {
        focusNextChild();
        if (!qobject_cast<QToolButton*>(focusWidget()) || focusWidget() == start)
            return;
    }
}

void Dialog::focusFirstInput()
{
    // The chain is a ring that ends at the window itself. StrongFocus means both Tab and click,
    // which passes over controls that take only one. The window is not shown yet, so isVisible()
    // would be false throughout.
    for (QWidget* control = nextInFocusChain(); control != this; control = control->nextInFocusChain()) {
        const bool isInput = (control->focusPolicy() & Qt::StrongFocus) == Qt::StrongFocus && !control->focusProxy();
        if (isInput && control->isEnabled() && control->isVisibleTo(this))
            return control->setFocus();
    }
}

void centreOnScreen(QWidget& window)
{
    const QRect screen = screenOfFront(window);
    const QMargins frame = frameAround();
    QRect place = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), screen);
    // The window's size leaves out its frame. On a screen 700 high, a window 690 high is centred
    // at 5, and a title bar of 30 moves it down to 30.
    place.moveLeft(std::max(place.left(), screen.left() + frame.left()));
    place.moveTop(std::max(place.top(), screen.top() + frame.top()));
    window.setGeometry(place);
}

void keepOnScreen(QWidget& window)
{
    const QRect frame = window.frameGeometry();
    // Its screen is the one under its middle, which the window may not yet know of.
    const QScreen* under = QGuiApplication::screenAt(frame.center());
    const QRect screen = (under ? under : window.screen())->availableGeometry();
    // The first edge has the last word. In a room of 0 to 1919, a span of 1500 to 2099 moves by
    // -180; one of 100 to 2200 is too long and moves by -100, to start at 0.
    const auto shift = [](int first, int last, int firstRoom, int lastRoom) {
        const int back = std::min(0, lastRoom - last);
        return first + back < firstRoom ? firstRoom - first : back;
    };
    window.move(window.pos()
                + QPoint(shift(frame.left(), frame.right(), screen.left(), screen.right()),
                         shift(frame.top(), frame.bottom(), screen.top(), screen.bottom())));
}

QMargins frameAround()
{
    const QWidget* under = frontWindow();
    const QMargins seen = under ? frameOf(*under) : QMargins();
    // A maximized window has lost its borders, which the last dialog still had.
    return {std::max(seen.left(), dialogFrame.left()), std::max(seen.top(), dialogFrame.top()),
            std::max(seen.right(), dialogFrame.right()), std::max(seen.bottom(), dialogFrame.bottom())};
}

void showAtOnce(QWidget& window)
{
    window.show();
    // Nothing can be painted until the window manager has put the window on the screen.
    for (const QDeadlineTimer patience(300); !window.windowHandle()->isExposed() && !patience.hasExpired();) {
        QThread::msleep(1);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // Goes ahead even when the 300 ms have run out. Input held back meanwhile stays queued.
    window.repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace velmora::ui
