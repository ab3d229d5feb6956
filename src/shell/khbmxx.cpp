/*
 * Shows the contact data of a list's current row in read-only fields, once the operator's right to
 * it is checked. The Subject reads the record and names two of its columns, so one form serves
 * customers and properties alike.
 */
#include "shell/khbmxx.h"

namespace velmora {

using namespace ui;

TkhbmxxForm::TkhbmxxForm(TvelmoraDMForm& dm, const Rights& rights)
    : Dialog("khbmxxForm", "客户保密信息")
    , m_dm(dm)
    , m_rights(rights)
{
    setBody(
        {
            form({
                {text("Edit1", "业主姓名：").labelNamed("Label1").readOnly().bindTo(m_name),
                 text("Edit2", "联系电话：", "联系电话").labelNamed("Label2").readOnly(),
                 text("Edit3", "联系手机：", "联系手机").labelNamed("Label3").readOnly()},
                {text("Edit4", "具体位置：").labelNamed("Label4").readOnly().bindTo(m_place)},
                {memo("Memo1", "备注说明：", "备注说明").labelNamed("Label5").readOnly().lines(5)},
            }),
            buttonRow({closeButton("BitBtn1", "关闭")}),
        },
        620);
}

void TkhbmxxForm::ShowConfidentialInfo(const db::Dataset& list, const Subject& subject)
{
    // Comes before the read, and its outcome is not tested here: a refusal has to leave this
    // function by itself.
    m_rights.CheckRight(confidentialData);
    const db::Record record = subject.readCurrent(m_dm, list);
    fields().load(record);
    // These two boxes were built without a column, so their captions and values are filled by hand
    // from the columns that the subject names.
    for (const auto& [box, column] : {std::pair(m_name, subject.nameColumn), std::pair(m_place, subject.placeColumn)}) {
        box->captionLabel()->setText(column + "：");
        box->load(record.value(column));
    }
    showModal();
}

} // namespace velmora
