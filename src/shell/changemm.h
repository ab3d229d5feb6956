#pragma once

#include "shell/velmoraDM.h"
#include "ui/dialog.h"

namespace velmora {

/// Lets an operator replace his own password.
class TchangemmForm : public ui::Dialog {
public:
    explicit TchangemmForm(TvelmoraDMForm& dm);

    void present(const QString& operatorName);

private:
    void changePassword();

    TvelmoraDMForm& m_dm;
    QString OperatorName;
    ui::TextBox* m_oldPassword = nullptr;
    ui::TextBox* m_newPassword = nullptr;
};

} // namespace velmora
