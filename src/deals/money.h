#pragma once

#include "db/numbers.h"

#include <QList>

namespace velmora {

// The rules by which the staff's pay is computed. Amounts are yuan; a percentage of 10 means 10 %.

/// 佣金总额, to the fen, halves rounded up.
db::Decimal totalCommission(const db::Decimal& ofCustomer, const db::Decimal& ofOwner);

/// 提成总额: the part of the total commission that the staff share. To the fen, halves rounded up.
db::Decimal staffCommission(const db::Decimal& total, const db::Decimal& percent);

/// 分成金额: one employee's part of that. To the fen, halves going to the even one.
db::Decimal shareAmount(const db::Decimal& staffTotal, const db::Decimal& percent);

/// 分成比例 as it is stored: a whole percent, halves going to the even one, written as a fraction. And the way back.
db::Decimal storedFraction(const db::Decimal& percent);
db::Decimal percentOfFraction(const db::Decimal& fraction);

/// What the shares leave of 100. Negative where stored shares were rounded up to more than that.
db::Decimal remainingPercent(const QList<db::Decimal>& percents);

/// The most that can be entered without exceeding a limit: the limit itself, unless it has more digits than are stored.
db::Decimal enterablePercent(const db::Decimal& limit);

/// Whether the data file holds this amount, and every part of it, to the fen.
bool isStorable(const db::Decimal& amount);

} // namespace velmora
