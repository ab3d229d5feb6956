/*
 * Asks for the old and the new password and stores the new one for the operator given to
 * present(). The form builds its boxes once and is shown again for each change, so present()
 * resets them before it opens the dialog. changePassword() closes the dialog only after the new
 * password is stored.
 */
#include "shell/changemm.h"

#include "shell/operators.h"
#include "shell/passwords.h"

namespace velmora {

using namespace ui;

TchangemmForm::TchangemmForm(TvelmoraDMForm& dm)
    : Dialog("changemmForm", "更改密码")
    , m_dm(dm)
{
    EnterToNextControl();
    setBody(
        {
            form({
                {text("Edit1", "原密码：")
                     .labelNamed("Label1")
                     .password()
                     .HighlightFocusedEdit()
                     .bindTo(m_oldPassword)},
                {text("Edit2", "新密码：")
                     .labelNamed("Label2")
                     .password()
                     .HighlightFocusedEdit()
                     .bindTo(m_newPassword)},
            }),
            buttonRow(
                {button("BitBtn1", "确定", [this] { changePassword(); }), pressedByEscape(closeButton("BitBtn2"))}),
        },
        300);
}

void TchangemmForm::present(const QString& operatorName)
{
    OperatorName = operatorName;
    fields().reset();
    showModal();
}

// Looks the operator up anew on each attempt, so the old password is compared with what the
// database holds now, and an operator deleted in the meantime is noticed. Only the old password is
// cleared on a mismatch; the new one need not be typed again.
void TchangemmForm::changePassword()
{
    RequireText(*m_newPassword, "操作密码不能为空！");
    const auto known = findOperator(m_dm, OperatorName);
    if (!known)
        refuseFormerOperator(OperatorName);
    if (!PasswordMatches(m_oldPassword->text(), known->value("操作密码"))) {
        m_oldPassword->clear();
        refuse(*m_oldPassword, "原密码不正确无法更改！");
    }
    storePassword(m_dm, OperatorName, m_newPassword->trimmed());
    accept();
}

} // namespace velmora
