/*
 * Edits the one set of company details in place. present() fills the fields from the stored row,
 * save() writes them back and then emits saved().
 */
#include "admin/gsxx.h"

#include "shell/company.h"

namespace velmora {

using namespace ui;

TgsxxForm::TgsxxForm(TvelmoraDMForm& dm)
    : Dialog("gsxxForm", "公司信息")
    , m_dm(dm)
{
    EnterToNextControl();
    const Item company = form({
        {text("Edit1", "公司名称：", "公司名称", "gsmc").withInputMethod().required("公司名称不能为空！")},
        {text("Edit2", "公司电话：", "公司电话", "gsdh").withInputMethod()},
        {text("Edit3", "电子邮箱：", "电子邮箱", "dzyx").withInputMethod()},
        {text("Edit4", "公司网址：", "公司网址", "gswz").withInputMethod()},
        {text("Edit5", "公司地址：", "公司地址", "gsdz").withInputMethod()},
    });
    setBody(
        {
            group("GroupBox1", "公司信息", company),
            buttonRow({button("BitBtn1", "保存", [this] { save(); }), closeButton("BitBtn2")}),
        },
        440);
}

void TgsxxForm::present()
{
    // Without a company row the load is skipped, and the reset keeps text from an earlier opening
    // out of the boxes.
    fields().reset();
    if (const auto company = companyRow(m_dm))
        fields().load(*company);
    showModal();
}

void TgsxxForm::save()
{
    fields().requireInput();
    // The placeholders must match the last argument of each text box, such as gsmc. No row is
    // named, so the statement counts on the table holding just one.
    m_dm.ADOQ_change.store(
        "update [用户信息] set [公司名称]=:gsmc,[公司电话]=:gsdh,[电子邮箱]=:dzyx,[公司网址]=:gswz,[公司地址]=:gsdz",
        fields().values());
    accept();
    emit saved();
}

} // namespace velmora
