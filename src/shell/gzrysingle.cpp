/*
 * Runs the dialog in which a new operator gets a name and a password. The button leads to save(),
 * which has requireInput() test the fields, then storeOperator() write the operator and his
 * rights, and only then closes the dialog and emits saved(). This order relies on refuse() not
 * returning: a refused input ends save() before anything is written.
 */
#include "shell/gzrysingle.h"

#include "shell/passwords.h"

namespace velmora {

using namespace ui;

TgzrysingleForm::TgzrysingleForm(TvelmoraDMForm& dm)
    : Dialog("gzrysingleForm", "操作人员")
    , m_dm(dm)
{
    EnterToNextControl();
    setBody(
        {
            form({
                {text("Edit1", "操作人员：").withInputMethod().HighlightFocusedEdit().bindTo(m_name)},
                {text("Edit2", "操作密码：").password().HighlightFocusedEdit().bindTo(m_password)},
                {text("Edit3", "重复密码：").password().HighlightFocusedEdit().bindTo(m_repetition)},
            }),
            buttonRow({button("BitBtn1", "确定", [this] { save(); }), pressedByEscape(closeButton("BitBtn2"))}),
        },
        300);
}

void TgzrysingleForm::present()
{
    // The same dialog can be shown again, so whatever the last showing left in the fields goes
    // first.
    fields().reset();
    showModal();
}

void TgzrysingleForm::save()
{
    requireInput();
    // Stored trimmed, just as requireInput() looked it up: " ab " is both tested and saved as
    // "ab".
    storeOperator(m_name->trimmed(), HashPassword(m_password->trimmed()));
    accept();
    emit saved();
}

void TgzrysingleForm::requireInput()
{
    RequireText(*m_name, "操作人员不能为空！");
    RequireText(*m_password, "操作密码不能为空！");
    m_dm.ADOQ_findsamery.open({{"czry", m_name->trimmed()}});
    if (!m_dm.ADOQ_findsamery.isEmpty()) {
        // A name already in use empties all three fields, while two differing passwords below
        // empty only the password boxes and leave the name standing.
        fields().reset();
        refuse(*m_name, "请输入不同的操作人员！");
    }
    if (m_password->trimmed() != m_repetition->trimmed()) {
        m_password->clear();
        m_repetition->clear();
        refuse(*m_password, "两次密码不同,请重新输入！");
    }
}

/// A missing row grants a right, so an operator never exists without all of his.
void TgzrysingleForm::storeOperator(const QString& name, const QString& passwordHash)
{
    // The operator and his rights share one transaction, because an operator stored with only some
    // of the rows would hold every right whose row is missing.
    m_dm.mainADOC.transaction([&] {
        m_dm.ADOQ_change.execute("insert into [操作人员] ([操作人员],[操作密码]) values(:zyxm,:czmm)",
                                 {{"zyxm", name}, {"czmm", passwordHash}});
        m_dm.ADODS_gzqx.open();
        // One row for each known function, with its right set to false.
        for (const db::Record& function : m_dm.ADODS_gzqx.rows()) {
            m_dm.ADOQ_change.execute(
                "insert into [工作人员操作权限] ([操作人员],[系统功能类别],[系统功能名称],[操作权限]) "
                "values(:czry,:gnlb,:gnmc,:czqx)",
                {{"czry", name},
                 {"gnlb", function.value("系统功能类别")},
                 {"gnmc", function.value("系统功能名称")},
                 {"czqx", false}});
        }
        m_dm.ADODS_gzqx.close();
    });
}

} // namespace velmora
