/*
 * Logs an operator in. Choosing a name writes it to the shared Rights, and the button has
 * authenticate() test the password for that name before the window hides and loggedIn() goes out.
 */
#include "shell/login.h"

#include "shell/banner.h"
#include "shell/operators.h"

namespace velmora {

using namespace ui;

TLoginForm::TLoginForm(TvelmoraDMForm& dm, Rights& rights)
    : Dialog("LoginForm", QString("欢迎使用") + programTitle)
    , m_dm(dm)
    , m_rights(rights)
{
    // operatorList() gets m_password while it is still null; the next row sets it, and it is read
    // only when a name is chosen.
    setBody(
        {
            form({
                {operatorList(dm, "操作人员", m_password).bindTo(m_operators)},
                {text("Edit1", "用户密码").labelNamed("Label2").password().bindTo(m_password)},
            }),
            buttonRow({pressedByEnter(button("BitBtn1", "用户登陆", [this] { logIn(); })),
                       closeButton("BitBtn2", "关闭系统")}),
            band("Panel2",
                 label(QString("系统的管理员是“%1”，首次使用后请更改其初始密码。").arg(superUser), {}, Tone::Hint)),
        },
        380);

    on(*m_operators, &QComboBox::currentIndexChanged, [this](int entry) {
        // The index is -1 when the choice is cleared, as authenticate() does for an unknown name;
        // the last name is then kept.
        if (entry >= 0)
            m_rights.OperatorName = m_operators->currentText();
    });
    fields().reset();
}

void TLoginForm::logIn()
{
    authenticate(m_dm, m_rights.OperatorName, *m_operators, *m_password, "您输入的密码不对，不能登陆！");
    hide();
    emit loggedIn();
}

} // namespace velmora
