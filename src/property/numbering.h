#pragma once

#include "shell/velmoraDM.h"

namespace velmora {

/// A column that holds numbers of one series, and, where it also holds those of another, what tells them apart.
/// The condition may narrow the rows by :day, the day of the number, where an indexed column tells which rows can hold
/// a number of that day or later.
struct NumberColumn {
    QString table;
    QString column;
    QString condition = {};
};

/// The rule of every record number: a prefix, the day as yyyymmdd, and four digits that are one above those of the
/// day's highest number of the series. The series is the number of a record and every column that refers to it, so
/// that a deleted record whose follow-ups, contracts or shares are still stored does not hand its number on.
/// Throws when the day's 9,999 serials are used up. Inside a transaction, nobody else can take the number.
QString DaySerialNumber(TvelmoraDMForm& dm, const QString& prefix, const QList<NumberColumn>& series, QDate day);

QString NewPropertyNumber(TvelmoraDMForm& dm, QDate day);

} // namespace velmora
