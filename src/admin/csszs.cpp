/*
 * Edits the single name of a lookup value, for whichever list the caller passes in. add() and
 * modify() set the fields and FAddMode before present() opens the window, and save() relies on
 * both that mode and m_list.
 */
#include "admin/csszs.h"

#include "ui/lists.h"

namespace velmora {

using namespace ui;

TcsszsForm::TcsszsForm(TvelmoraDMForm& dm)
    : Dialog("csszsForm", "参数设置")
    , m_dm(dm)
{
    EnterToNextControl();
    m_frame = &group("GroupBox1", "参数信息",
                     text("Edit1", "名称：", "名称", "名称").withInputMethod().required("名称不能为空！"));
    setBody({m_frame, buttonRow({button("BitBtn1", "确定", [this] { save(); }), closeButton("BitBtn2")})}, 320);
}

void TcsszsForm::add(const LookupList& list)
{
    fields().reset();
    FAddMode = true;
    present(list);
}

void TcsszsForm::modify(const LookupList& list)
{
    // A fixed name stops here, before the fields are loaded or the window opens.
    list.keepFixed(m_dm, "修改");
    fields().load(currentOrStop(m_dm.*list.dataset));
    FAddMode = false;
    present(list);
}

void TcsszsForm::present(const LookupList& list)
{
    m_list = &list;
    m_frame->setTitle(list.table);
    showModal();
}

void TcsszsForm::save()
{
    fields().requireInput();
    const db::Values values = fields().values();
    // The flag tells a rename from an addition: saving a fixed name unchanged passes as a rename,
    // but adding it while the list has it is refused.
    m_list->keepFixedUnique(m_dm, values.at("名称").text(), !FAddMode);
    db::Dataset& list = m_dm.*m_list->dataset;
    if (FAddMode)
        list.append(values);
    else
        list.post(values);
    accept();
}

} // namespace velmora
