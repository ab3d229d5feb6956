/*
 * Sets up the employee editor: the SQL for a row, the fields that feed it, and the test for a
 * number in use. The base classes load and save the row, and ask isTaken() before a new one is
 * stored.
 */
#include "admin/ygxx.h"

namespace velmora {

using namespace ui;

// Each placeholder has a field below with the same last argument, so a new column needs both
// statements and a field. The update uses 员工编号 only to find the row and never sets it, which fits
// a number box that is disabled during changes.
TygxxForm::TygxxForm(TvelmoraDMForm& dm)
    : NumberedEditor(
        "ygxxForm", "员工信息",
        {
            .scratch = dm.ADOQ_change,
            .insert = "insert into [员工信息] ([员工编号],[员工姓名],[性别],[联系电话],[所属部门],[就职日期],"
                      "[籍贯],[学历],[婚姻状况],[出生日期],[身份证号],[住址],[备注])"
                      " values(:ygbh,:ygxm,:xb,:lxdh,:ssbm,:jzrq,:jg,:xl,:hyzk,:csrq,:sfzh,:zz,:bz)",
            .update = "update [员工信息] set [员工姓名]=:ygxm,[性别]=:xb,[联系电话]=:lxdh,[所属部门]=:ssbm,"
                      "[就职日期]=:jzrq,[籍贯]=:jg,[学历]=:xl,[婚姻状况]=:hyzk,[出生日期]=:csrq,"
                      "[身份证号]=:sfzh,[住址]=:zz,[备注]=:bz where [员工编号]=:ygbh",
        })
    , m_dm(dm)
{
    EnterToNextControl();
    const QStringList degrees{"博士研究生", "研士研究生", "本科", "专科", "高中", "初中", "小学"};
    // Department names come from the 部门信息 table rather than from a fixed list like the degrees.
    const Lookup departments{.scratch = dm.ADODS_list, .table = "部门信息", .column = "部门名称"};
    const Item employee = form({
        {numberBox("员工编号", "ygbh"), choice("ComboBox1", "性    别：", "性别", "xb").offers({"男", "女"})},
        {text("Edit2", "员工姓名：", "员工姓名", "ygxm").withInputMethod().required("员工姓名不能为空！"),
         choice("ComboBox2", "学    历：", "学历", "xl").offers(degrees)},
        {text("Edit3", "身份证号：", "身份证号", "sfzh").withInputMethod(),
         choice("ComboBox3", "婚姻状况：", "婚姻状况", "hyzk").offers({"未婚", "已婚"})},
        {text("Edit4", "联系电话：", "联系电话", "lxdh").withInputMethod(),
         date("DateEdit1", "出生日期：", "出生日期", "csrq")},
        {choice("ComboBox4", "所属部门：", "所属部门", "ssbm").initiallyNone().FillLookupCombo(departments),
         date("DateEdit2", "就职日期：", "就职日期", "jzrq")},
        {text("Edit5", "籍    贯：", "籍贯", "jg").withInputMethod()},
        {text("Edit6", "住    址：", "住址", "zz").withInputMethod()},
        {memo("Memo1", "备    注：", "备注", "bz").withInputMethod().lines(4)},
    });
    setBody({group("GroupBox1", "员工信息", employee), saveAndCancel()}, 520);
}

bool TygxxForm::isTaken(const db::Values& values)
{
    // The query takes its parameter from the form's values, and one row found is enough to call
    // the number taken.
    m_dm.ADOQ_ygbhxx.open(values);
    return !m_dm.ADOQ_ygbhxx.isEmpty();
}

} // namespace velmora
