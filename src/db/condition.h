#pragma once

#include "db/filter.h"
#include "db/rows.h"

namespace velmora::db {

/// A filter, parsed for the columns of one result.
struct Condition {
    enum class Kind {
        All, ///< Every one of `operands`.
        Any, ///< At least one of `operands`.
        IsNull,
        Equal,
        NotEqual,
        Less,
        LessOrEqual,
        Greater,
        GreaterOrEqual,
        StartsWith,
        EndsWith,
        Contains
    };

    Kind kind = Kind::All;
    std::vector<Condition> operands;
    int column = 0;
    double number = 0; ///< The literal, for a column of numbers.
    std::string text;  ///< The literal for any other column: in its stored form, in UTF-8 and in lower case.
};

/// Throws if the filter is malformed, names an unknown column, or holds a literal that is no value of its column.
Condition parse(const Filter& filter, const Columns& columns);

/// The numbers of the rows that meet the condition, ascending.
QList<int> rowsThatMeet(const Condition& condition, const Columns& columns);

} // namespace velmora::db
