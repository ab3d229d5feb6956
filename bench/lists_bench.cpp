// The lists of properties and customers: opening, quick search, filters, memory, growth, and matching.

#include "bench/support.h"
#include "customer/matchproperties.h"
#include "shell/lists.h"
#include "shell/matchcustomers.h"
#include "shell/subject.h"

#include <QSortFilterProxyModel>

namespace velmora::bench {

namespace {

// A null becomes an invalid QVariant, which reads as an empty string, 0 or false, so a null area
// or flag fails the predicates below. Other values keep their stored type.
QVariant variantOf(const db::Value& value)
{
    return std::visit(
        [](const auto& stored) -> QVariant {
            if constexpr (std::is_same_v<std::decay_t<decltype(stored)>, std::monostate>)
                return {};
            else
                return QVariant::fromValue(stored);
        },
        value.stored());
}

/// What the dataset replaced: a QVariant for every cell, and a proxy that asks each row whether it passes.
class VariantTable : public QAbstractTableModel {
public:
    // Copies the rows that the list shows at this moment, so the list must be open and unfiltered
    // for a full table.
    explicit VariantTable(const db::Dataset& list)
        : m_columns(list.columnCount())
    {
        m_rows = list.rowCount();
        // Widened before the multiplication, so that the product is not computed as an int.
        m_cells.reserve(qsizetype(m_rows) * m_columns);
        for (int row = 0; row < m_rows; ++row) {
            for (int column = 0; column < m_columns; ++column)
                m_cells << variantOf(list.columns()[column].value(row));
        }
        for (int column = 0; column < m_columns; ++column)
            m_names << list.columns()[column].name();
    }

    // Gives -1 for an unknown name. The predicates look the name up again for each cell they read,
    // which counts in the proxy's time.
    int column(const QString& name) const { return int(m_names.indexOf(name)); }
    int rowCount(const QModelIndex& = {}) const override { return m_rows; }
    int columnCount(const QModelIndex& = {}) const override { return m_columns; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Cells lie row after row: with 7 columns, row 2 and column 3 are at 2 * 7 + 3 = 17. Only
        // the display role is answered, which is the one that QModelIndex::data() asks for by
        // default.
        return role == Qt::DisplayRole ? m_cells[qsizetype(index.row()) * m_columns + index.column()] : QVariant();
    }

private:
    int m_rows = 0;
    int m_columns;
    QList<QVariant> m_cells;
    QStringList m_names;
};

// Filters by a function that is handed the source model and a row number; without a function every
// row passes.
class PredicateProxy : public QSortFilterProxyModel {
public:
    using Predicate = std::function<bool(const QAbstractItemModel& source, int row)>;

    void filterBy(Predicate predicate)
    {
        // Stored before the filter is invalidated, because that may already ask the new predicate
        // about rows.
        m_predicate = std::move(predicate);
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex&) const override
    {
        return !m_predicate || m_predicate(*sourceModel(), row);
    }

private:
    Predicate m_predicate;
};

// One condition in two forms, for the dataset and for the proxy. Both must keep equally many rows,
// or the benchmark reports an error.
struct Comparison {
    db::Filter filter;
    PredicateProxy::Predicate predicate;
};

/// The time that the dataset takes to apply a filter, against the proxy's for the same rows.
double againstProxy(benchmark::State& state, const Comparison& comparison)
{
    Fixture& office = Fixture::large();
    db::Dataset list(office.connection, PropertyListQuery);
    list.open();
    const VariantTable table(list);
    PredicateProxy proxy;
    // The proxy takes a non-const model but only reads this one. The table is declared first, so
    // it outlives the proxy.
    proxy.setSourceModel(const_cast<VariantTable*>(&table));

    Best dataset;
    Best proxied;
    for (auto _ : state) {
        dataset.time([&] {
            list.setFilter(comparison.filter);
            benchmark::DoNotOptimize(list.rowCount());
        });
        // Cleared outside the timer, so that each round filters the full list again.
        list.clearFilter();
        // The proxy maps its rows when it is first asked for them.
        proxied.time([&] {
            proxy.filterBy(comparison.predicate);
            benchmark::DoNotOptimize(proxy.rowCount());
        });
        proxy.filterBy({});
    }
    // The loop leaves both sides unfiltered, so the filters are applied once more to compare the
    // row counts.
    list.setFilter(comparison.filter);
    proxy.filterBy(comparison.predicate);
    if (list.rowCount() != proxy.rowCount())
        state.SkipWithError("the dataset and the proxy list different rows");
    state.counters["rows"] = list.rowCount();
    state.counters["dataset_ms"] = dataset.ms();
    state.counters["proxy_ms"] = proxied.ms();
    // Above 1 the dataset is the faster: 200 ms for the proxy against 20 ms gives 10.
    return proxied() / dataset();
}

void PropertyListOpening(benchmark::State& state)
{
    Fixture& office = Fixture::large();
    Best program;
    Best bare;
    for (auto _ : state) {
        // A new dataset for each round, so no round finds the list already open.
        db::Dataset list(office.connection, PropertyListQuery);
        program.time([&] { list.open(); });
        bare.time([&] { office.bareRead(PropertyListQuery); });
    }
    state.counters["program_ms"] = program.ms();
    state.counters["bare_ms"] = bare.ms();
    figure(state, "2  opening PropertyListQuery, 100,000 rows / bare read", program() / bare(), 1.3);
}

void QuickSearch(benchmark::State& state)
{
    const QStringList columns = properties.terms.searchColumns;
    const double ratio
        = againstProxy(state, {db::QuickSearchFilter(columns, searchText), [&](const auto& table, int row) {
                                   // The cast holds because againstProxy sets a VariantTable as
                                   // the source. The test mirrors the quick search: any one of the
                                   // columns may contain the text, in either case.
                                   const auto& variants = static_cast<const VariantTable&>(table);
                                   return std::ranges::any_of(columns, [&](const QString& column) {
                                       return variants.index(row, variants.column(column))
                                           .data()
                                           .toString()
                                           .contains(searchText, Qt::CaseInsensitive);
                                   });
                               }});
    figure(state, "2  seven-column quick search: proxy / dataset", ratio, 4, true);
}

void FlagFilter(benchmark::State& state)
{
    // The predicate reads a null flag as false, so such rows are left out.
    const double ratio = againstProxy(state, {db::isSet("出租"), [](const auto& table, int row) {
                                                  const auto& variants = static_cast<const VariantTable&>(table);
                                                  return variants.index(row, variants.column("出租")).data().toBool();
                                              }});
    figure(state, "2  check-box filter (出租): proxy / dataset", ratio, 10, true);
}

void RangeFilter(benchmark::State& state)
{
    // Both bounds are inclusive on both sides: areas of exactly 80 and 120 stay in the list.
    const double ratio = againstProxy(
        state, {db::atLeast("建筑面积", 80) & db::atMost("建筑面积", 120), [](const auto& table, int row) {
                    const auto& variants = static_cast<const VariantTable&>(table);
                    const double area = variants.index(row, variants.column("建筑面积")).data().toDouble();
                    return area >= 80 && area <= 120;
                }});
    figure(state, "2  range filter (建筑面积 80-120): proxy / dataset", ratio, 10, true);
}

void PropertyListMemory(benchmark::State& state)
{
    Fixture& office = Fixture::large();
    double megabytes = 0;
    for (auto _ : state) {
        // Taken before the dataset exists and again while it is still open, so the difference
        // covers all that the open list holds on the heap.
        const qint64 before = heapInUse();
        db::Dataset list(office.connection, PropertyListQuery);
        list.open();
        megabytes = double(heapInUse() - before) / 1e6;
    }
    figure(state, "2  the open list of 100,000 properties, MB", megabytes, 50);
}

void MillionRows(benchmark::State& state)
{
    Best million;
    Best large;
    Best bareMillion;
    for (auto _ : state) {
        db::Dataset many(Fixture::million().connection, PropertyListQuery);
        million.time([&] { many.open(); });
        // Closed before the smaller list is timed, so that the two are not open together.
        many.close();
        db::Dataset fewer(Fixture::large().connection, PropertyListQuery);
        large.time([&] { fewer.open(); });
        bareMillion.time([] { Fixture::million().bareRead(PropertyListQuery); });
    }
    state.counters["bare_million_ms"] = bareMillion.ms();
    state.counters["million_ms"] = million.ms();
    state.counters["large_ms"] = large.ms();
    // Opening time in step with the rows would give 10, so 12 leaves a fifth for costs that grow
    // faster.
    figure(state, "2  opening 1,000,000 rows / opening 100,000", million() / large(), 12);
}

/// A match against the time of a quick search over the same list.
void Matching(benchmark::State& state, const QString& name, const QString& statement, const Subject& listed,
              const QString& other, void (*match)(db::Dataset&, const db::Record&))
{
    Fixture& office = Fixture::large();
    db::Dataset list(office.connection, statement);
    list.open();
    // A record from the middle of the office, the first there that has some matches.
    const db::Rows candidates = office.connection.query("select * from [" + other + "] limit 200 offset 50000");
    // Stays the record if none of the candidates has a match.
    db::Record record = candidates[0];
    for (const db::Record& candidate : candidates) {
        match(list, candidate);
        if (!list.isEmpty()) {
            record = candidate;
            break;
        }
    }
    // The search for a record leaves its last match applied to the list.
    list.clearFilter();
    const db::Filter search = db::QuickSearchFilter(searchable(list, listed.terms.searchColumns), searchText);
    Best matching;
    Best searching;
    for (auto _ : state) {
        matching.time([&] { match(list, record); });
        // Each match and search narrows the same list, so it is cleared between them, outside the
        // timers, to let both start from all rows.
        list.clearFilter();
        searching.time([&] { list.setFilter(search); });
        list.clearFilter();
    }
    // Matched once more, because the loop ends with a cleared list and the count would otherwise
    // be that of all rows.
    match(list, record);
    state.counters["matches"] = list.rowCount();
    state.counters["match_ms"] = matching.ms();
    state.counters["search_ms"] = searching.ms();
    // A match that takes as long as a quick search gives 1: 30 ms against 40 ms would be 0.75.
    figure(state, name, matching() / searching(), 1);
}

void MatchingProperties(benchmark::State& state)
{
    // The list holds properties while the records to match come from the customers' table;
    // MatchingCustomers swaps the two.
    Matching(state, "6  one customer against 100,000 properties / quick search", PropertyMatchQuery, properties,
             "客户信息", MatchProperties);
}

void MatchingCustomers(benchmark::State& state)
{
    Matching(state, "6  one property against 100,000 customers / quick search", CustomerMatchQuery, customers,
             "房源信息", MatchCustomers);
}

} // namespace

BENCHMARK(PropertyListOpening)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(QuickSearch)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FlagFilter)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RangeFilter)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();
// One round is enough, since this figure is memory and not time; with more rounds the last one
// would overwrite the others.
BENCHMARK(PropertyListMemory)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(MillionRows)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(MatchingProperties)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(MatchingCustomers)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace velmora::bench
