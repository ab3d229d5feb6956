/*
 * Gives the fuzz targets their common ground: input bytes become text, a small table of every
 * column type stands ready for filters, and a broken property ends the process. A target decodes
 * its input first, runs it through the readers or over the table, and calls fail when a result
 * contradicts what it expects. Nothing is shared between calls, as each table is built anew.
 */
#pragma once

#include "db/rows.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace velmora::fuzz {

using namespace db;

// Malformed UTF-8 turns into replacement characters, so the text need not encode back to the same
// bytes.
inline QString textOf(const uint8_t* data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

/// Stops the run with a finding: a property that the readers promise does not hold.
[[noreturn]] inline void fail(const char* what, const QString& input)
{
    std::fprintf(stderr, "%s: \"%s\"\n", what, input.toUtf8().constData());
    // An abort counts as a crash for libFuzzer, which then keeps the input that caused it.
    std::abort();
}

/// A list with one column of each type, and in each a null, an empty or zero cell, and plain values.
inline Columns sampleColumns(const QList<QStringList>& extraTexts = {})
{
    Columns columns{
        Column("t", Type::Text),  Column("物业名称", Type::Text), Column("d", Type::Date), Column("m", Type::Moment),
        Column("w", Type::Whole), Column("n", Type::Number),      Column("f", Type::Flag),
    };
    // The word NULL stands for a null cell, while "" is an empty one. The lists below need as many
    // entries as this one, which sets the number of rows.
    const QStringList texts{"", "abc", "ABC", "滨江花园", "a'b*c[d]", "2024-03-15", "x%y\"z or w", "NULL"};
    const QStringList days{"2024-03-15", "2024-02-29", "1999-12-31", "",
                           "2024-03-15", "2025-01-01", "2024-03-16", "NULL"};
    const QStringList moments{
        "2024-03-15 00:00:00", "2024-03-15 23:59:59", "2024-03-14 10:00:00", "", "2024-03-15 09:05:00", "NULL",
        "2000-01-01 00:00:00", "2024-03-16 00:00:00"};
    const double numbers[]{0, 1, -1, 85.5, 1e14, -0.25, 2024, NAN};
    for (int row = 0; row < int(texts.size()); ++row) {
        for (const auto& [column, cells] : {std::pair{0, &texts}, {1, &texts}, {2, &days}, {3, &moments}}) {
            const QString& cell = (*cells)[row];
            if (cell == "NULL")
                columns[column].appendNull();
            else
                columns[column].appendBytes(cell.toStdString());
        }
        for (int column = 4; column < 7; ++column) {
            // Flags alternate by row, 0 then 1; in the other two columns NAN marks the null. Whole
            // numbers are rounded, so 85.5 is stored there as 86.
            const double number = column == 6 ? double(row % 2) : numbers[row];
            if (std::isnan(number))
                columns[column].appendNull();
            else
                columns[column].appendNumber(column == 4 ? std::round(number) : number);
        }
    }
    // Each extra list adds one row, matched to the columns by position. {"x"} fills "t" and leaves
    // the other six cells null.
    for (const QStringList& row : extraTexts) {
        for (int column = 0; column < int(columns.size()); ++column) {
            if (column < row.size() && columns[column].type() == Type::Text)
                columns[column].appendBytes(row[column].toStdString());
            else
                columns[column].appendNull();
        }
    }
    return columns;
}

} // namespace velmora::fuzz
