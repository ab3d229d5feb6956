#pragma once

#include "ui/fields.h"

namespace velmora {

/// The five boxes of a contract's commission: three that are typed in, and two totals that follow them whenever the
/// focus leaves one. The window lays them out, and resets, loads and saves them along with its other fields.
class CommissionBoxes : public QObject {
public:
    /// `divide` runs before 提成总额 shows another amount. If it fails, the totals stay as they were.
    explicit CommissionBoxes(std::function<void(const db::Decimal&)> divide);

    /// Refuses an input from which no totals can be computed.
    void requireAmounts();
    /// The same, and then brings the totals up to date wherever the focus is.
    void recalculate();

    ui::TextBox& ofCustomer;
    ui::TextBox& ofOwner;
    ui::TextBox& total;
    ui::TextBox& percent;
    ui::TextBox& staffTotal;

private:
    struct Totals {
        db::Decimal total;
        db::Decimal staff;
    };

    std::optional<Totals> computeTotals();
    void show(const Totals& totals);
    void leave();

    std::function<void(const db::Decimal&)> m_divide;
    bool m_isRefusing = false;
};

} // namespace velmora
