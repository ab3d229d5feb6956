/*
 * Holds the rounding rules for commissions and shares. The number of places and the treatment of
 * halves differ from step to step, so the order of rounding and dividing matters.
 */
#include "deals/money.h"

namespace velmora {

using db::Decimal;
using enum Decimal::Halves;

Decimal totalCommission(const Decimal& ofCustomer, const Decimal& ofOwner)
{
    return (ofCustomer + ofOwner).rounded(2, AwayFromZero);
}

Decimal staffCommission(const Decimal& total, const Decimal& percent)
{
    return (total * percent).dividedBy100().rounded(2, AwayFromZero);
}

Decimal shareAmount(const Decimal& staffTotal, const Decimal& percent)
{
    // Yuan times percent is already an amount in fen, so rounding to a whole number comes before
    // the division: 1234.5 at 33 % gives 40738.5, then 40738, then 407.38.
    return (staffTotal * percent).rounded(0, ToEven).dividedBy100();
}

Decimal storedFraction(const Decimal& percent)
{
    return percent.rounded(0, ToEven).dividedBy100();
}

Decimal percentOfFraction(const Decimal& fraction)
{
    return fraction * 100;
}

Decimal remainingPercent(const QList<Decimal>& percents)
{
    Decimal remaining = 100;
    for (const Decimal& percent : percents)
        remaining -= percent;
    return remaining;
}

// A stored number has 15 digits: a percentage has two of them before the point, an amount two after it.

Decimal enterablePercent(const Decimal& limit)
{
    const Decimal nearest = limit.rounded(13, ToEven);
    // Rounding may have gone up past the limit; one step of the 13th place lower is within it
    // again.
    return nearest <= limit ? nearest : nearest - Decimal::fromStored(1e-13);
}

bool isStorable(const Decimal& amount)
{
    return amount < Decimal::fromStored(1e13);
}

} // namespace velmora
