/*
 * Checks the chosen operator's password and then writes his name into the shared rights object,
 * from which later checks read it.
 */
#include "shell/relogin.h"

#include "shell/operators.h"

namespace velmora {

using namespace ui;

TreloginForm::TreloginForm(TvelmoraDMForm& dm, Rights& rights)
    : Dialog("reloginForm", "重新登陆")
    , m_dm(dm)
    , m_rights(rights)
{
    EnterToNextControl();
    setBody(
        {
            form({
                {operatorList(dm, "操作人员：", m_password).bindTo(m_operators)},
                {text("Edit1", "用户密码：").labelNamed("Label2").password().bindTo(m_password)},
            }),
            buttonRow({button("BitBtn1", "登陆", [this] { logIn(); }), pressedByEscape(closeButton("BitBtn2"))}),
        },
        300);
}

void TreloginForm::present()
{
    fields().reset();
    showModal();
}

void TreloginForm::logIn()
{
    const QString name = m_operators->currentText();
    authenticate(m_dm, name, *m_operators, *m_password, "输入的密码不正确，不能登陆！");
    // The name is written before the signal goes out, so whoever listens to loggedIn already finds
    // the new operator.
    m_rights.OperatorName = name;
    accept();
    emit loggedIn();
}

} // namespace velmora
