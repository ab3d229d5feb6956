/*
 * Keeps the two totals of a commission in step with the three amounts that are typed in. Leaving a
 * typed box computes and shows the totals, or puts off a refusal until the focus has settled.
 * requireAmounts does the refusing, and recalculate adds the display for callers that need current
 * totals at once. m_isRefusing keeps the focus change caused by a refusal from starting another
 * one.
 */
#include "deals/commissionboxes.h"

#include "deals/money.h"

#include <QApplication>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>

namespace velmora {

using namespace ui;

namespace {

constexpr auto nothing = "0.00";

TextBox& moneyBox(const QString& name, const QString& column, const QString& parameter, const QString& unit = "元")
{
    return decimal(name, column + "：", column, parameter).initially(nothing).unit(unit);
}

// An empty box is filled with 0.00 and so counts as zero. A text that is no number, or a negative
// one, gives nothing.
std::optional<db::Decimal> amountIn(TextBox& box)
{
    if (!box.isGiven())
        box.setText(nothing);
    const auto amount = db::Decimal::read(box.text());
    return amount && *amount >= 0 ? amount : std::nullopt;
}

} // namespace

CommissionBoxes::CommissionBoxes(std::function<void(const db::Decimal&)> divide)
    : ofCustomer(moneyBox("Edit9", "客户佣金", "khyj"))
    , ofOwner(moneyBox("Edit10", "业主佣金", "yzyj"))
    , total(moneyBox("Edit11", "佣金总额", "yjze").readOnly().toned(Tone::Total))
    , percent(moneyBox("Edit12", "提成比例", "tcbl", "%"))
    , staffTotal(moneyBox("Edit13", "提成总额", "tcze").readOnly().toned(Tone::Total))
    , m_divide(std::move(divide))
{
    for (TextBox* box : {&ofCustomer, &ofOwner, &percent})
        box->onLeave([this] { leave(); });
}

void CommissionBoxes::requireAmounts()
{
    if (computeTotals())
        return;
    // A refusal moves the focus, perhaps out of another of these boxes.
    const QScopedValueRollback refusing(m_isRefusing, true);
    // Each box gets to refuse its own input first. Once all three have passed, only a total too
    // large to be stored is left as the cause.
    const db::Decimal customers = ofCustomer.amount();
    const db::Decimal owners = ofOwner.amount();
    percent.amount();
    // If the sum can be stored, the percentage has made the staff's part too large. Otherwise the
    // larger commission is named, and the customer's if both are equal.
    TextBox& tooLarge = isStorable(totalCommission(customers, owners)) ? percent
                      : customers >= owners                            ? ofCustomer
                                                                       : ofOwner;
    refuse(tooLarge, tooLarge.title() + "太大，无法精确保存！");
}

void CommissionBoxes::recalculate()
{
    requireAmounts();
    // Relies on requireAmounts returning only when the totals can be computed.
    show(*computeTotals());
}

std::optional<CommissionBoxes::Totals> CommissionBoxes::computeTotals()
{
    const auto customers = amountIn(ofCustomer);
    const auto owners = amountIn(ofOwner);
    const auto rate = amountIn(percent);
    if (!customers || !owners || !rate)
        return std::nullopt;
    const db::Decimal sum = totalCommission(*customers, *owners);
    const db::Decimal staff = staffCommission(sum, *rate);
    return isStorable(sum) && isStorable(staff) ? std::optional(Totals{sum, staff}) : std::nullopt;
}

void CommissionBoxes::show(const Totals& totals)
{
    // Compared as decimals, not as texts. A box without a readable amount counts as different, so
    // the division runs then too.
    if (db::Decimal::read(staffTotal.text()) != totals.staff)
        m_divide(totals.staff);
    total.load(totals.total.text(2));
    staffTotal.load(totals.staff.text(2));
}

void CommissionBoxes::leave()
{
    if (m_isRefusing)
        return;
    if (const auto totals = computeTotals())
        return show(*totals);
    // A button that needs the amounts refuses them itself, and 取消 must stay within reach.
    if (qobject_cast<QPushButton*>(QApplication::focusWidget()))
        return;
    // No message box may open while the focus is on its way.
    QTimer::singleShot(0, this, [this] {
        // Asked again because events have run since the timer was set: the box may be hidden by
        // now, or another refusal under way.
        if (percent.isVisible() && !m_isRefusing)
            guard([this] { requireAmounts(); });
    });
}

} // namespace velmora
