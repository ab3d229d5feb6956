#pragma once

#include <QObject>

#include <optional>

class QWidget;

namespace velmora::ui {

/// Switches to the operator's input method while a field declared withInputMethod() has the focus,
/// and back to what was in use when the focus leaves it.
class InputSwitch : public QObject {
public:
    /// An empty name, or one that is not installed, leaves the input method alone.
    void ApplyImeName(const QString& name);

private:
    void followFocus();

    QString m_wanted;
    std::optional<QString> m_former;
};

} // namespace velmora::ui
