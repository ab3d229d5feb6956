/*
 * Sets up the editor of a contract template by giving RowEditor its SQL, its two fields and its
 * buttons. The loading and saving are left to that base class.
 */
#include "admin/htxx.h"

#include "ui/messages.h"

namespace velmora {

using namespace ui;

// The placeholders :htmc and :cflj match the last arguments of the text boxes below; :bh stands
// for the 编号 of the row being changed.
ThtxxForm::ThtxxForm(TvelmoraDMForm& dm, const os::ProgramFolder& folder)
    : RowEditor("htxxForm", "合同信息",
                {
                    .scratch = dm.ADOQ_change,
                    .insert = "insert into [合同样本] ([合同名称],[存放路径]) values(:htmc,:cflj)",
                    .update = "update [合同样本] set [合同名称]=:htmc,[存放路径]=:cflj where [编号]=:bh",
                    .autoNumber = "编号",
                })
{
    // Holds folder by reference, so that object must outlive the form.
    const auto browse = [this, &folder] { m_path->setText(chooseFile({folder.templateFolder()})); };
    const Item entry = form({
        {text("Edit1", "合同样本名称：", "合同名称", "htmc").withInputMethod().required("合同文件名称不能为空！")},
        {text("Edit2", "合同样本路径：", "存放路径", "cflj")
             .required("合同文件路径不能为空！")
             .followedBy(pictureButton("SpeedButton1", "搜索合同样本", browse))
             .bindTo(m_path)},
    });
    setBody({group("GroupBox1", "合同信息", entry), saveAndCancel()}, 520);
}

} // namespace velmora
