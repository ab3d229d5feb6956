/*
 * Finds the rows that meet a parsed condition. rowsThatMeet() starts from all rows, and narrow()
 * walks the condition tree, handing comparisons to the number or the text variant. Rows are
 * dropped through keepIf(), which only shortens the list, so its order survives. Text literals
 * must arrive in lower case, for only the cells are folded here.
 */
#include "db/condition.h"

#include <algorithm>
#include <cmath>

// A condition narrows a list of row numbers, one clause at a time: each clause is one tight loop over one column,
// and looks only at the rows that are still undecided.

namespace velmora::db {

namespace {

using enum Condition::Kind;
using RowList = QList<int>;

// Compacts the list in place: each row is written at the next free position, which moves on only
// if the test passes. With rows 2, 5, 9 and a test that rejects 5, the 9 overwrites it and two
// rows remain.
template <class Test>
void keepIf(RowList& rows, Test test)
{
    // data() detaches the list from copies that share its storage, so the writes below do not
    // reach the list it was copied from.
    int* kept = rows.data();
    for (const int row : std::as_const(rows)) {
        *kept = row;
        kept += test(row) ? 1 : 0;
    }
    rows.resize(kept - rows.constData());
}

unsigned char lower(unsigned char byte)
{
    // In UTF-8 the bytes of characters beyond ASCII are 128 or more, so they pass unchanged.
    return byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte;
}

/// Compares a cell with a text that is in lower case already.
std::strong_ordering compare(std::string_view cell, std::string_view text)
{
    for (size_t i = 0, common = std::min(cell.size(), text.size()); i < common; ++i) {
        // Compared unsigned, so that bytes from 128 up sort after ASCII even where char is signed.
        if (const auto order = lower(cell[i]) <=> static_cast<unsigned char>(text[i]); std::is_neq(order))
            return order;
    }
    return cell.size() <=> text.size();
}

bool same(std::string_view cell, std::string_view text)
{
    return cell.size() == text.size() && (cell == text || std::is_eq(compare(cell, text)));
}

bool holds(std::string_view cell, std::string_view text)
{
    if (text.empty())
        return true;
    // In UTF-8 the last byte of a character tells more than the first.
    const auto last = static_cast<unsigned char>(text.back());
    for (size_t end = text.size(); end <= cell.size(); ++end) {
        if (lower(cell[end - 1]) == last && same(cell.substr(end - text.size(), text.size()), text))
            return true;
    }
    return false;
}

void narrowByNumber(RowList& rows, const Condition& condition, std::span<const double> cells)
{
    // A null is NaN, which is neither less than, equal to nor greater than anything.
    const auto keep = [&, number = condition.number](auto relation) {
        keepIf(rows, [=](int row) { return relation(cells[row], number); });
    };
    switch (condition.kind) {
    case Equal:
        return keep(std::equal_to());
    case NotEqual:
        // not_equal_to would hold for NaN and let nulls through.
        return keep([](double one, double other) { return std::islessgreater(one, other); });
    case Less:
        return keep(std::less());
    case LessOrEqual:
        return keep(std::less_equal());
    case Greater:
        return keep(std::greater());
    default:
        return keep(std::greater_equal());
    }
}

void narrowByText(RowList& rows, const Condition& condition, const Column& cells)
{
    const std::string_view text = condition.text;
    const auto keep = [&](auto test) {
        keepIf(rows, [&](int row) {
            const std::string_view cell = cells.bytes(row);
            // A null's bytes are empty, so only an empty cell needs the null lookup. Without it,
            // NotEqual would accept nulls.
            return test(cell) && !(cell.empty() && cells.isNull(row));
        });
    };
    switch (condition.kind) {
    case Equal:
        return keep([=](auto cell) { return same(cell, text); });
    case NotEqual:
        return keep([=](auto cell) { return !same(cell, text); });
    case Less:
        return keep([=](auto cell) { return std::is_lt(compare(cell, text)); });
    case LessOrEqual:
        return keep([=](auto cell) { return std::is_lteq(compare(cell, text)); });
    case Greater:
        return keep([=](auto cell) { return std::is_gt(compare(cell, text)); });
    case GreaterOrEqual:
        return keep([=](auto cell) { return std::is_gteq(compare(cell, text)); });
    case StartsWith:
        return keep([=](auto cell) { return same(cell.substr(0, text.size()), text); });
    case EndsWith:
        // The minimum keeps the start from wrapping below zero; a cell shorter than the text then
        // fails on its size in same().
        return keep(
            [=](auto cell) { return same(cell.substr(cell.size() - std::min(cell.size(), text.size())), text); });
    default:
        return keep([=](auto cell) { return holds(cell, text); });
    }
}

void narrow(RowList& rows, const Condition& condition, const Columns& columns);

void narrowByAlternatives(RowList& rows, const Condition& condition, const Columns& columns)
{
    // Indexed by row number, so it spans the whole column and not just `rows`.
    std::vector<char> accepted(columns.first().size());
    RowList undecided = rows;
    for (const Condition& alternative : condition.operands) {
        // With rows 0 to 3, if the first alternative hits 1 and 3, the second tests only 0 and 2.
        RowList hits = undecided;
        narrow(hits, alternative, columns);
        for (const int row : std::as_const(hits))
            accepted[row] = 1;
        if (!hits.isEmpty())
            keepIf(undecided, [&](int row) { return accepted[row] == 0; });
    }
    keepIf(rows, [&](int row) { return accepted[row] != 0; });
}

void narrow(RowList& rows, const Condition& condition, const Columns& columns)
{
    // Without operands this keeps each row, which is how an empty filter works.
    if (condition.kind == All) {
        for (const Condition& operand : condition.operands)
            narrow(rows, operand, columns);
    } else if (condition.kind == Any) {
        narrowByAlternatives(rows, condition, columns);
    } else if (const Column& cells = columns[condition.column]; condition.kind == IsNull) {
        // Tested ahead of the comparisons, because those reject nulls whatever the literal.
        keepIf(rows, [&](int row) { return cells.isNull(row); });
    } else if (cells.holdsNumbers()) {
        narrowByNumber(rows, condition, cells.numbers());
    } else {
        narrowByText(rows, condition, cells);
    }
}

} // namespace

QList<int> rowsThatMeet(const Condition& condition, const Columns& columns)
{
    RowList rows = allRows(columns);
    narrow(rows, condition, columns);
    return rows;
}

} // namespace velmora::db
