/*
 * Lets the user pick an employee and passes the name to the field that asked for it. One dialog
 * serves several fields: opening it records the target, and the picked signal carries that target
 * back.
 */
#include "shell/xzgw.h"

#include "ui/grid.h"
#include "ui/lists.h"

namespace velmora {

using namespace ui;

TxzgwForm::TxzgwForm(TvelmoraDMForm& dm)
    : Dialog("xzgwForm", "置业顾问")
    , m_dm(dm)
{
    const auto takeCurrent = [this] { take(); };
    setBody(
        {
            group("GroupBox1", "员工信息", grid("DBGrid1", dm.ADODS_zygw, {80, 120}).onDoubleClick(takeCurrent)),
            buttonRow({pressedByEnter(button("BitBtn2", "确定", takeCurrent)), closeButton("BitBtn3")}),
        },
        QSize(272, 380));
}

TextBox& TxzgwForm::serve(Target target, TextBox& box, const QString& hint)
{
    // Every served box hears every pick, so each compares the target and ignores those meant for
    // others.
    on(*this, &TxzgwForm::picked, box, [target, &box](Target pickedFor, const QString& name) {
        if (pickedFor == target)
            box.load(name);
    });
    return box.pickedBy("SpeedButton1", hint, [this, target] { PickEmployee(target); });
}

void TxzgwForm::PickEmployee(Target target)
{
    m_dm.ADODS_zygw.open();
    FPickTarget = target;
    showModal();
}

void TxzgwForm::take()
{
    // Without a current row this ends the handler, and the dialog stays open.
    const QString name = currentOrStop(m_dm.ADODS_zygw).text("员工姓名");
    accept();
    emit picked(FPickTarget, name);
}

std::optional<QString> telephoneOfEmployee(TvelmoraDMForm& dm, const QString& name)
{
    // If several employees share the name, the first row found decides.
    const auto employee
        = dm.ADOQ_change.read("select * from [员工信息] where [员工姓名]=:ygxm", {{"ygxm", name}}).first();
    return employee ? std::optional(employee->text("联系电话")) : std::nullopt;
}

} // namespace velmora
