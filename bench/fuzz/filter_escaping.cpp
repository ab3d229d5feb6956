// Any typed text as the value of the filters that db/filter.h builds: the filter holds one condition on the one
// column, with the text as its literal, and keeps exactly the rows that a plain comparison keeps.

#include "db/condition.h"
#include "fuzz.h"
#include "os/error.h"

#include <algorithm>
#include <functional>

using namespace velmora;

namespace {

std::string lowered(std::string text)
{
    std::ranges::transform(text, text.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; });
    return text;
}

/// The rows of the text column "t" whose cell passes, by the plainest means.
QList<int> expected(const db::Column& cells, const std::function<bool(const std::string&)>& passes)
{
    QList<int> rows;
    for (int row = 0; row < cells.size(); ++row) {
        if (!cells.isNull(row) && passes(lowered(std::string(cells.bytes(row)))))
            rows << row;
    }
    return rows;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString typed = fuzz::textOf(data, size);
    const QString upper = typed.toUpper();
    const db::Columns columns = fuzz::sampleColumns({{typed}, {"x" + typed + "y"}, {upper}, {typed + typed}});
    const db::Column& cells = columns.first();
    const std::string value = lowered(typed.toStdString());

    const auto check
        = [&](const char* name, const db::Filter& filter, const std::function<bool(const std::string&)>& passes) {
              QList<int> rows;
              try {
                  const db::Condition condition = db::parse(filter, columns);
                  if (condition.kind == db::Condition::Kind::All || condition.kind == db::Condition::Kind::Any
                      || condition.column != 0)
                      fuzz::fail(name, typed);
                  rows = db::rowsThatMeet(condition, columns);
              } catch (const Error& failure) {
                  fuzz::fail(failure.what(), filter.text());
              }
              if (!std::ranges::equal(rows, expected(cells, passes)))
                  fuzz::fail(name, filter.text());
          };
    check("equals", db::equals("t", typed), [&](const std::string& cell) { return cell == value; });
    check("differs", db::differs("t", typed), [&](const std::string& cell) { return cell != value; });
    check("atLeast", db::atLeast("t", typed), [&](const std::string& cell) { return cell >= value; });
    check("atMost", db::atMost("t", typed), [&](const std::string& cell) { return cell <= value; });
    check("contains", db::contains("t", typed),
          [&](const std::string& cell) { return cell.find(value) != std::string::npos; });
    check("startsWith", db::startsWith("t", typed), [&](const std::string& cell) { return cell.starts_with(value); });

    // The quick search trims the text, and a blank one is no condition.
    const QString wanted = db::trimmed(typed);
    const db::Filter search = db::QuickSearchFilter({"t", "物业名称"}, typed);
    if (search.isEmpty() != wanted.isEmpty())
        fuzz::fail("a quick search that is empty for a text that is not blank, or the other way", typed);
    if (!search.isEmpty()) {
        const db::Condition condition = db::parse(search, columns);
        const std::string folded = lowered(wanted.toStdString());
        if (condition.kind != db::Condition::Kind::Any || condition.operands.size() != 2
            || condition.operands[0].text != folded || condition.operands[1].text != folded)
            fuzz::fail("quick search", search.text());
    }

    // In a column of another type the text is a value of that type, or the filter is refused.
    for (const char* column : {"d", "m", "w", "n", "f"}) {
        try {
            const db::Condition condition = db::parse(db::atLeast(column, typed) & db::isSet("f"), columns);
            if (condition.kind != db::Condition::Kind::All || condition.operands.size() != 2)
                fuzz::fail("a typed value split its clause", typed);
        } catch (const Error&) {
        }
    }
    return 0;
}
