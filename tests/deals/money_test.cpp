/*
 * Checks the money rules on decimals: totals, the staff commission, the amount of a share, and the
 * percentages that are stored, read back, left over or proposed. A case runs one rule on two
 * decimals and compares the text of the result, so a wrong digit or a trailing zero shows.
 */
#include "deals/money.h"

#include "support/printers.h"

#include <gtest/gtest.h>

namespace velmora::test {

using db::Decimal;

TEST(Money, FollowsTheRulesToTheFen)
{
    using Rule = Decimal (*)(const Decimal&, const Decimal&);
    const Rule stored = [](const Decimal& percent, const Decimal&) { return storedFraction(percent); };
    const Rule reloaded = [](const Decimal& fraction, const Decimal&) {
        // The way through double brings in the binary error of a stored fraction: 0.57 * 100 in
        // doubles gives 56.99999999999999 instead of 57.
        return percentOfFraction(Decimal::fromStored(fraction.toDouble()));
    };
    const Rule remaining = [](const Decimal& one, const Decimal& other) { return remainingPercent({one, other}); };
    const Rule proposed = [](const Decimal& one, const Decimal& other) {
        return enterablePercent(remainingPercent({one, other}));
    };

    // The roundings differ at a half. A staff commission goes up, 0.125 to 0.13, while a share
    // goes to the even digit, 0.125 to 0.12 but 0.375 to 0.38. A proposed percentage is cut to
    // 96.6666666666666, as rounding it up would exceed what is left.
    const struct {
        Rule rule;
        QString one;
        QString other;
        QString result;
    } cases[]{
        {totalCommission, "1.005", "0", "1.01"},
        {totalCommission, "0.1", "0.2", "0.3"},
        {totalCommission, "0.0025", "0.0025", "0.01"},
        {totalCommission, "9999999999999.98", "0.01", "9999999999999.99"},
        {staffCommission, "1500", "10", "150"},
        {staffCommission, "10.05", "10", "1.01"},
        {staffCommission, "0.25", "50", "0.13"},
        {staffCommission, "100.04", "10", "10"},
        {shareAmount, "1000", "33.3", "333"},
        {shareAmount, "0.25", "50", "0.12"},
        {shareAmount, "0.75", "50", "0.38"},
        {shareAmount, "1.15", "50", "0.58"},
        {shareAmount, "9999999999999.99", "99.9999999999999", "9999999999999.98"},
        {stored, "33.3", "0", "0.33"},
        {stored, "12.5", "0", "0.12"},
        {stored, "13.5", "0", "0.14"},
        {reloaded, "0.07", "0", "7"},
        {reloaded, "0.57", "0", "57"},
        {remaining, "33.3", "33.3", "33.4"},
        {remaining, "67", "34", "-1"},
        {proposed, "33.3", "33.3", "33.4"},
        {proposed, "3.33333333333333", "0", "96.6666666666666"},
    };
    for (const auto& [rule, one, other, result] : cases) {
        EXPECT_EQ(rule(Decimal::read(one).value(), Decimal::read(other).value()).text(), result)
            << one.toStdString() << ", " << other.toStdString();
    }
}

} // namespace velmora::test
