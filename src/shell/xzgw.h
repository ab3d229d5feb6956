#pragma once

#include "shell/velmoraDM.h"
#include "ui/dialog.h"

namespace velmora {

/// The employee picker. Records name an employee by his name, never by his number.
class TxzgwForm : public ui::Dialog {
    Q_OBJECT

public:
    enum class Target { None, Property, Customer, FollowUp, Share, Reminder };

    explicit TxzgwForm(TvelmoraDMForm& dm);

    /// Makes `box` a field that only this picker fills. Its button is SpeedButton1.
    ui::TextBox& serve(Target target, ui::TextBox& box, const QString& hint);

signals:
    void picked(velmora::TxzgwForm::Target target, const QString& name);

private:
    void PickEmployee(Target target);
    void take();

    TvelmoraDMForm& m_dm;
    Target FPickTarget = Target::None;
};

/// The telephone of the employee of that name, if there is one.
std::optional<QString> telephoneOfEmployee(TvelmoraDMForm& dm, const QString& name);

} // namespace velmora
