#pragma once

#include "db/column.h"

#include <QStringList>

namespace velmora::db {

/// The columns of a result. Copies share their cells until one of them is changed.
using Columns = QList<Column>;

/// The position of a column. Throws if there is none of that name.
int positionOf(const Columns& columns, const QString& name);

/// One row of a result, read by column name. It keeps its values whatever becomes of the dataset it came from.
/// A null reads as empty text, 0 or no.
class Record {
public:
    Record(Columns columns, int row);

    Value value(const QString& column) const;
    bool isNull(const QString& column) const { return value(column).isNull(); }
    QString text(const QString& column) const { return value(column).text(); }
    double number(const QString& column) const;
    int whole(const QString& column) const { return qRound(number(column)); }
    Decimal decimal(const QString& column) const { return Decimal::fromStored(number(column)); }
    bool flag(const QString& column) const { return number(column) != 0; }

    /// The day of a date or a moment; invalid if the column holds none.
    QDate date(const QString& column) const;

private:
    Columns m_columns;
    int m_row;
};

/// Some rows of a result, in order. Copying is cheap, and a copy never changes.
class Rows {
public:
    class Iterator {
    public:
        Iterator(const Rows& rows, int position)
            : m_rows(&rows)
            , m_position(position)
        {
        }
        Record operator*() const { return (*m_rows)[m_position]; }
        void operator++() { ++m_position; }
        bool operator==(const Iterator&) const = default;

    private:
        const Rows* m_rows;
        int m_position;
    };

    Rows(Columns columns, QList<int> rows);

    /// All the rows of the columns.
    explicit Rows(const Columns& columns);

    int size() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    Record operator[](int position) const { return {m_columns, m_rows[position]}; }
    std::optional<Record> first() const { return isEmpty() ? std::nullopt : std::optional((*this)[0]); }
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, size()}; }

    const Columns& columns() const { return m_columns; }

    /// One column of every row.
    QStringList texts(const QString& column) const;

private:
    Columns m_columns;
    QList<int> m_rows;
};

/// The numbers of all the rows of the columns.
QList<int> allRows(const Columns& columns);

} // namespace velmora::db
