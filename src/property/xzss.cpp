/*
 * Lets the user tick facilities in a grid and returns them to a text box as one string. box() ties
 * a text box to a target; its button starts PickFacilities(), which fills a temporary table with
 * the names on offer and marks those already chosen. take() reads the marks back and emits them
 * with the target, and the box of that target loads the result.
 */
#include "property/xzss.h"

#include "ui/grid.h"

namespace velmora {

using namespace ui;

namespace {

bool isBasic(TxzssForm::Target target)
{
    return target == TxzssForm::Target::PropertyBasic || target == TxzssForm::Target::CustomerBasic;
}

QString columnOf(TxzssForm::Target target)
{
    return isBasic(target) ? "基础设施" : "配套设施";
}

} // namespace

TxzssForm::TxzssForm(TvelmoraDMForm& dm)
    : Dialog("xzssForm", "配套设施")
    , m_dm(dm)
{
    setBody(
        {
            group("GroupBox1", "设施信息", grid("DBGrid1", dm.ADODS_tmpptss, {60, 140}).togglesOnClick("选中")),
            buttonRow({pressedByEnter(button("BitBtn2", "确定", [this] { take(); })), closeButton("BitBtn3")}),
        },
        QSize(272, 380));
}

TextBox& TxzssForm::box(Target target, const QString& name, const QString& buttonName)
{
    const QString column = columnOf(target);
    TextBox& box = text(name, column + "：", column, isBasic(target) ? "jcss" : "ptss").withInputMethod();
    // Every box made here hears every pick, so each compares the target and ignores the picks
    // meant for others.
    on(*this, &TxzssForm::picked, box, [target, &box](Target pickedFor, const QString& facilities) {
        if (pickedFor == target)
            box.load(facilities);
    });
    return box.pickedBy(buttonName, "选择" + column, [this, target, &box] { PickFacilities(target, box.text()); });
}

void TxzssForm::PickFacilities(Target target, const QString& chosen)
{
    // Old rows are removed and the new ones added in one transaction, so a failure half way does
    // not leave a partial list.
    m_dm.mainADOC.transaction([&] {
        m_dm.ADOQ_change.execute("delete from [临时配套设施]");
        for (const QString& name : isBasic(target) ? basicFacilities : supportingFacilities()) {
            // Both sides are wrapped in ";" so that only whole names match: "燃气;宽带;" becomes
            // ";燃气;宽带;;", which contains ";宽带;" but would not match a name that is merely part of
            // a longer one.
            m_dm.ADOQ_change.execute("insert into [临时配套设施] ([选中],[设施名称]) values(:xz,:ssmc)",
                                     {{"xz", (';' + chosen + ';').contains(';' + name + ';')}, {"ssmc", name}});
        }
    });
    m_dm.ADODS_tmpptss.open();
    // Set before the dialog is shown, as take() runs while it is open and sends this target along.
    FPickTarget = target;
    setWindowTitle(columnOf(target));
    showModal();
}

QStringList TxzssForm::supportingFacilities()
{
    m_dm.ADODS_ptss.open();
    QStringList names = m_dm.ADODS_ptss.rows().texts("名称");
    m_dm.ADODS_ptss.close();
    return names;
}

void TxzssForm::take()
{
    QString facilities;
    for (const db::Record& facility : m_dm.ADODS_tmpptss.rows()) {
        // Ticking nothing yields an empty string, which clears the box.
        if (facility.flag("选中"))
            facilities += facility.text("设施名称") + ';';
    }
    accept();
    emit picked(FPickTarget, facilities);
}

} // namespace velmora
