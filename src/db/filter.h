#pragma once

#include "db/value.h"

#include <QStringList>

namespace velmora::db {

/// The text of a condition on a list's rows:
///
///     [出租]<>0 and ([物业名称] like '*花园*' or [物业名称] is null) and [登记日期]>='2024-03-01'
///
/// A literal is compared in the type of its column, Latin letters without regard to case; a null satisfies nothing but
/// "is null". In a pattern, "*" at either end stands for any run of characters, and "[x]" for the character x itself.
///
/// Filters are put together from the functions below, which escape every value. An empty filter is no condition,
/// and drops out of whatever it is joined to.
class Filter {
public:
    Filter() = default;
    static Filter fromText(QString text);

    const QString& text() const { return m_text; }
    bool isEmpty() const { return m_text.isEmpty(); }

    Filter& operator&=(const Filter& other) { return *this = *this & other; }
    Filter& operator|=(const Filter& other) { return *this = *this | other; }
    friend Filter operator&(const Filter& one, const Filter& other);
    friend Filter operator|(const Filter& one, const Filter& other);

private:
    QString m_text;
    bool m_needsParentheses = false;
};

Filter equals(const QString& column, const Value& value);
Filter differs(const QString& column, const Value& value);
Filter atLeast(const QString& column, const Value& value);
Filter atMost(const QString& column, const Value& value);
Filter contains(const QString& column, const Value& value);
Filter startsWith(const QString& column, const Value& value);

/// A yes/no column holds yes.
Filter isSet(const QString& column);

/// A text column is empty or null.
Filter hasNoText(const QString& column);

/// One of the columns contains the trimmed text. A blank text is no condition.
Filter QuickSearchFilter(const QStringList& columns, const QString& text);

} // namespace velmora::db
