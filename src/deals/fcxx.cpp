/*
 * Edits a single share of a commission in a modal dialog that writes to the caller's split. add()
 * and modify() note the mode and the old percentage and fill the boxes before present() shows the
 * window; take() checks the input and writes the share back. The split is held by pointer from
 * present() on, so it has to outlive the dialog's run.
 */
#include "deals/fcxx.h"

#include "deals/money.h"

#include <QGroupBox>

namespace velmora {

using namespace ui;

TfcxxForm::TfcxxForm(TvelmoraDMForm& dm, TxzgwForm& employees)
    : Dialog("fcxxForm", "分成信息")
{
    EnterToNextControl();
    const Item share = form({
        {employees.serve(TxzgwForm::Target::Share, text("Edit1", "员工编号："), "选择员工").bindTo(m_employee)},
        {decimal("Edit2", "分成比例：").EmptyToZero().unit("%").bindTo(m_percent)},
        {choice("ComboBox1", "分成说明：").FillLookupCombo({dm.ADODS_list, "分成说明"}).bindTo(m_note)},
    });
    m_group = &group("GroupBox1", "提成总额为[0.00元]，请设置分成比例", share);
    setBody(
        {
            m_group,
            label("注：提成比例为50时，表示分成金额占提成总额的50%。", "Label5", Tone::Warning),
            buttonRow({button("BitBtn1", "确定", [this] { take(); }), closeButton("BitBtn2")}),
        },
        360);
}

void TfcxxForm::add(Split& split, TextBox& staffTotal)
{
    FAddMode = true;
    FOldPercent = 0;
    fields().reset();
    // Proposes what the other shares leave, for instance 40 after shares of 35 and 25.
    m_percent->load(enterablePercent(split.unallocated()));
    present(split, staffTotal);
}

void TfcxxForm::modify(Split& split, TextBox& staffTotal)
{
    const Share& share = split.current();
    FAddMode = false;
    FOldPercent = share.percent;
    m_employee->load(share.employee);
    m_percent->load(share.percent);
    m_note->load(share.note);
    present(split, staffTotal);
}

void TfcxxForm::present(Split& split, TextBox& staffTotal)
{
    m_split = &split;
    FCommissionTotal = staffTotal.amount();
    m_group->setTitle("提成总额为[" + staffTotal.text() + "元]，请设置分成比例");
    showModal();
}

void TfcxxForm::take()
{
    RequireText(*m_employee, "分成员工不能为空！");
    m_percent->complete();
    const db::Decimal percent = m_percent->amount();
    // The share being changed frees its own percentage first: with shares of 60 and 40, changing
    // the 40 gives a limit of 0 + 40, so 40 passes and 41 is refused.
    if (const db::Decimal limit = m_split->unallocated() + FOldPercent; percent > limit) {
        m_percent->setFocus();
        stopWithNotice("设置分成比例不能超过" + enterablePercent(limit).text() + "%！");
    }

    const Share share{m_employee->trimmed(), percent, shareAmount(FCommissionTotal, percent), m_note->value().text()};
    FAddMode ? m_split->add(share) : m_split->replaceCurrent(share);
    accept();
}

} // namespace velmora
