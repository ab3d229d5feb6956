/*
 * Gives access to a result by column name, one row at a time or as a list of rows. Record and Rows
 * hold their own Columns value and pick rows by number, so a filtered list needs no copied cells.
 */
#include "db/rows.h"

#include "db/dates.h"
#include "os/error.h"

#include <numeric>

namespace velmora::db {

int positionOf(const Columns& columns, const QString& name)
{
    // The name must match exactly, case included; of two columns with the same name the first is
    // found.
    const auto found = std::ranges::find(columns, name, &Column::name);
    if (found == columns.end())
        throw Error("找不到字段“" + name + "”。");
    return int(found - columns.begin());
}

QList<int> allRows(const Columns& columns)
{
    QList<int> rows(columns.isEmpty() ? 0 : columns.first().size());
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

Record::Record(Columns columns, int row)
    : m_columns(std::move(columns))
    , m_row(row)
{
}

Value Record::value(const QString& column) const
{
    return m_columns[positionOf(m_columns, column)].value(m_row);
}

double Record::number(const QString& column) const
{
    const Column& cells = m_columns[positionOf(m_columns, column)];
    // Tested before the null, so a column of the wrong type throws even where its cell is empty.
    if (!cells.holdsNumbers())
        throw Error("字段“" + column + "”不是数值。");
    return cells.isNull(m_row) ? 0 : cells.numbers()[m_row];
}

QDate Record::date(const QString& column) const
{
    // Cuts "2024-03-15 09:05:00" at the first space. Text that readDate() refuses gives an invalid
    // date.
    return readDate(text(column).section(' ', 0, 0)).value_or(QDate());
}

Rows::Rows(Columns columns, QList<int> rows)
    : m_columns(std::move(columns))
    , m_rows(std::move(rows))
{
}

Rows::Rows(const Columns& columns)
    : Rows(columns, allRows(columns))
{
}

QStringList Rows::texts(const QString& column) const
{
    QStringList texts;
    // A null adds an empty text, so positions in the list match those of the rows.
    for (const Record& record : *this)
        texts << record.text(column);
    return texts;
}

} // namespace velmora::db
