#include "ui/dialog.h"

#include "ui/grid.h"
#include "ui/lists.h"
#include "ui/messages.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <QThread>
#include <QToolButton>
#include <QWindow>

namespace velmora::ui {

namespace {
constexpr int margin = 10;
}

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
    static_cast<QBoxLayout*>(body.layout)->addStrut(width - 2 * margin);
    fill(*this, body, margin);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Dialog::setBody(const Items& items, QSize size)
{
    fill(*this, column(items), margin);
    setFixedSize(size);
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
    for (QWidget* control = nextInFocusChain(); control != this; control = control->nextInFocusChain()) {
        const bool isInput = (control->focusPolicy() & Qt::StrongFocus) == Qt::StrongFocus && !control->focusProxy();
        if (isInput && control->isEnabled() && control->isVisibleTo(this))
            return control->setFocus();
    }
}

void centreOnScreen(QWidget& window)
{
    const QWidget* under = frontWindow();
    const QRect screen = (under ? under->screen() : window.screen())->availableGeometry();
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), screen));
}

void showAtOnce(QWidget& window)
{
    window.show();
    // Nothing can be painted until the window manager has put the window on the screen.
    for (const QDeadlineTimer patience(300); !window.windowHandle()->isExposed() && !patience.hasExpired();) {
        QThread::msleep(1);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    window.repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace velmora::ui
