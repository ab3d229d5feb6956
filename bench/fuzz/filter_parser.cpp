// Any text as a filter: it is parsed and run, or refused with an error; nothing else may happen. A filter that
// passes keeps its meaning when it is joined to another.

#include "db/condition.h"
#include "fuzz.h"
#include "os/error.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const db::Columns columns = fuzz::sampleColumns();
    const QString text = fuzz::textOf(data, size);
    const db::Filter filter = db::Filter::fromText(text);
    QList<int> rows;
    try {
        rows = db::rowsThatMeet(db::parse(filter, columns), columns);
    } catch (const Error&) {
        return 0; // A malformed filter, an unknown column or a literal that is no value of its column.
    }
    if (!std::ranges::is_sorted(rows) || std::ranges::adjacent_find(rows) != rows.end()
        || (!rows.isEmpty() && (rows.front() < 0 || rows.back() >= columns.first().size())))
        fuzz::fail("rows out of order or out of range", text);
    if (filter.isEmpty())
        return 0; // No condition, which drops out of whatever it is joined to.

    const db::Filter other = db::equals("t", "abc");
    const QList<int> others = db::rowsThatMeet(db::parse(other, columns), columns);
    QList<int> both;
    QList<int> either;
    std::ranges::set_intersection(rows, others, std::back_inserter(both));
    std::ranges::set_union(rows, others, std::back_inserter(either));
    try {
        if (!std::ranges::equal(db::rowsThatMeet(db::parse(filter & other, columns), columns), both))
            fuzz::fail("\"and\" is not what both sides keep", text);
        if (!std::ranges::equal(db::rowsThatMeet(db::parse(other | filter, columns), columns), either))
            fuzz::fail("\"or\" is not what either side keeps", text);
    } catch (const Error&) {
        fuzz::fail("a filter that parses alone fails when joined", text);
    }
    return 0;
}
