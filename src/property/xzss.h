#pragma once

#include "shell/velmoraDM.h"
#include "ui/dialog.h"

namespace velmora {

inline const QStringList basicFacilities{"燃气", "暖气", "有线", "宽带"};

/// The facility picker. A list of facilities is stored as their names, each followed by ";".
class TxzssForm : public ui::Dialog {
    Q_OBJECT

public:
    enum class Target { None, PropertyBasic, PropertySupporting, CustomerBasic, CustomerSupporting };

    explicit TxzssForm(TvelmoraDMForm& dm);

    /// The field of 基础设施 or 配套设施, as the target says, which only this picker fills.
    ui::TextBox& box(Target target, const QString& name, const QString& buttonName);

signals:
    void picked(velmora::TxzssForm::Target target, const QString& facilities);

private:
    void PickFacilities(Target target, const QString& chosen);
    QStringList supportingFacilities();
    void take();

    TvelmoraDMForm& m_dm;
    Target FPickTarget = Target::None;
};

} // namespace velmora
