/*
 * Builds the program's buttons and menu items. The button variants all pass through one common
 * setup, which sets name, icon, focus policy and guarded handler; each variant then overrides only
 * its looks. A single event filter makes Enter work on all of them.
 */
#include "ui/buttons.h"

#include "ui/icons.h"

#include <QApplication>
#include <QKeyEvent>

namespace velmora::ui {

namespace {

/// Enter presses the button that has the focus, as Space does, in whatever window it is.
class PressedByEnter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool isEnter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Shift and the keypad's own Enter are let through; with Ctrl, Alt or Meta the key is left
        // to others.
        if (!isEnter || (key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)))
            return false;
        // A key held down clicks once; its repeats are swallowed without a click.
        if (!key->isAutoRepeat())
            static_cast<QAbstractButton*>(watched)->click();
        // Consumed, so that Enter does not travel on to the dialog and press its default button
        // too.
        return true;
    }
};

/// A button is reached by Tab in the order of the layout, and a click with the mouse leaves the focus where it was.
void setUp(QAbstractButton& button, const QString& name, const QString& caption, const Handler& handler)
{
    // One filter serves all buttons. It is created with the first button and owned by the
    // application object, which therefore has to exist by then.
    static auto* const enter = new PressedByEnter(qApp);
    button.setObjectName(name);
    button.setText(caption);
    button.setIcon(iconFor(caption));
    button.setIconSize({16, 16});
    button.setFocusPolicy(Qt::TabFocus);
    button.installEventFilter(enter);
    on(button, &QAbstractButton::clicked, handler);
}

} // namespace

QPushButton& button(const QString& name, const QString& caption, const Handler& handler)
{
    auto* button = new QPushButton;
    setUp(*button, name, caption, handler);
    // In a QDialog, push buttons are auto-default from the start, and Enter in a field could then
    // press one of them.
    button->setAutoDefault(false);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return *button;
}

QToolButton& flatButton(const QString& name, const QString& caption, const Handler& handler)
{
    auto* button = new QToolButton;
    setUp(*button, name, caption, handler);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return *button;
}

QToolButton& toolButton(const QString& name, const QString& caption, const Handler& handler)
{
    QToolButton& button = flatButton(name, caption, handler);
    button.setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button.setIconSize({22, 22});
    button.setMinimumWidth(60);
    return button;
}

QToolButton& pictureButton(const QString& name, const QString& hint, const Handler& handler)
{
    // The hint doubles as the caption: it selects the icon, and its text stays hidden because only
    // the icon is drawn.
    QToolButton& button = flatButton(name, hint, handler);
    button.setToolButtonStyle(Qt::ToolButtonIconOnly);
    button.setToolTip(hint);
    button.setFixedSize(26, 24);
    return button;
}

QWidget& toolBar(const QString& name, const Items& buttons)
{
    return band(name, row(buttons));
}

Item topBars(QWidget& tools, QWidget& filters)
{
    // A fixed width keeps the tools at their preferred size and leaves the remaining width to the
    // filters.
    tools.setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return row({tools, grow(filters)});
}

Item buttonRow(Items buttons)
{
    buttons.insert(buttons.begin(), spacer());
    return row(buttons);
}

QAction& menuItem(QObject& owner, const QString& name, const QString& caption, const Handler& handler)
{
    auto* action = new QAction(iconFor(caption), caption, &owner);
    action->setObjectName(name);
    action->setSeparator(caption.isEmpty());
    // The handler may be left out, and then the action is not connected to anything.
    if (handler)
        on(*action, &QAction::triggered, handler);
    return *action;
}

} // namespace velmora::ui
