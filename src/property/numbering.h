#pragma once

#include "shell/velmoraDM.h"

namespace velmora {

/// The rule of every record number: a prefix, the day as yyyymmdd, and four digits that are one above those of the
/// day's highest number. `highestFirst` selects the numbers of the day given as its one parameter, highest first.
/// Throws when the day's 9,999 serials are used up. Inside a transaction, nobody else can take the number.
QString DaySerialNumber(TvelmoraDMForm& dm, const QString& prefix, const QString& highestFirst,
                        const QString& dayParameter, QDate day);

QString NewPropertyNumber(TvelmoraDMForm& dm, QDate day);

} // namespace velmora
