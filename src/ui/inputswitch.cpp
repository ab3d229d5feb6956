#include "ui/inputswitch.h"

#include "os/inputmethods.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace velmora::ui {

void InputSwitch::ApplyImeName(const QString& name)
{
    if (name.isEmpty())
        return;
    for (const os::InputMethod& method : os::inputMethods()) {
        if (method.isNamed(name))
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
        m_inField = true;
        os::switchInputMethod(m_wanted);
        // The first field of a window is switched before Fcitx has made the window's input context, which then starts
        // on the default layout. So the switch is said again while that field keeps the focus, for a second at most.
        for (const int ms : {50, 150, 400, 1000}) {
            QTimer::singleShot(ms, this, [this, field = QPointer(focused)] {
                if (field && field == QApplication::focusWidget())
                    os::switchInputMethod(m_wanted);
            });
        }
    } else if (std::exchange(m_inField, false)) {
        os::switchInputMethod(os::defaultInputMethod());
    }
}

} // namespace velmora::ui
