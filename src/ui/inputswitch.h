#pragma once

#include <QObject>

class QWidget;

namespace velmora::ui {

/// Switches to the operator's input method while a field declared withInputMethod() has the focus,
/// and back to the default keyboard layout when the focus leaves it for a control that takes none.
class InputSwitch : public QObject {
public:
    /// An empty name, or one that is not installed, leaves the input method alone.
    void ApplyImeName(const QString& name);

private:
    void followFocus();

    QString m_wanted;
    bool m_inField = false;
};

} // namespace velmora::ui
