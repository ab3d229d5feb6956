#include "ui/inputswitch.h"

#include "os/inputmethods.h"

#include <QApplication>
#include <QWidget>

namespace velmora::ui {

void InputSwitch::ApplyImeName(const QString& name)
{
    if (name.isEmpty())
        return;
    for (const os::InputMethod& method : os::inputMethods()) {
        if (method.name == name || method.id == name)
            m_wanted = method.id;
    }
    // Fcitx switches the field that has the focus, so it must have heard of the new one first.
    if (!m_wanted.isEmpty())
        connect(qApp, &QApplication::focusChanged, this, &InputSwitch::followFocus, Qt::QueuedConnection);
}

void InputSwitch::followFocus()
{
    const QWidget* focused = QApplication::focusWidget();
    if (!focused)
        return;
    if (focused->property("takesInputMethod").toBool()) {
        if (!m_former)
            m_former = os::currentInputMethod();
        os::switchInputMethod(m_wanted);
    } else if (const auto former = std::exchange(m_former, std::nullopt)) {
        os::switchInputMethod(*former);
    }
}

} // namespace velmora::ui
