/*
 * Edits one department in a dialog, where the keys bmbh and bmmc tie the boxes to the parameters
 * of the insert and update.
 */
#include "admin/bmxx.h"

namespace velmora {

using namespace ui;

TbmxxForm::TbmxxForm(TvelmoraDMForm& dm)
    : NumberedEditor("bmxxForm", "部门信息",
                     {
                         .scratch = dm.ADOQ_change,
                         .insert = "insert into [部门信息] ([部门编号],[部门名称]) values(:bmbh,:bmmc)",
                         .update = "update [部门信息] set [部门名称]=:bmmc where [部门编号]=:bmbh",
                     })
    , m_dm(dm)
{
    EnterToNextControl();
    const Item department = form({
        {numberBox("部门编号", "bmbh")},
        {text("Edit2", "部门名称：", "部门名称", "bmmc").withInputMethod().required("部门名称不能为空！")},
    });
    setBody({department, saveAndCancel("确定")}, 300);
}

// Looks for a row that has the number already; with nocase, a1 and A1 count as the same.
bool TbmxxForm::isTaken(const db::Values& values)
{
    return !m_dm.ADOQ_change.read("select * from [部门信息] where [部门编号]=:bmbh collate nocase", values).isEmpty();
}

} // namespace velmora
