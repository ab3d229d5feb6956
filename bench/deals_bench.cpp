// The commission summary and the statistics over the large office.

#include "bench/support.h"
#include "customer/record.h"
#include "db/dates.h"
#include "deals/contract.h"
#include "deals/summary.h"
#include "deals/zhtj.h"
#include "property/numbering.h"

#include <QTemporaryDir>

namespace velmora::bench {

namespace {

/// The data module on a copy of the large office, which the summary may write to.
struct Module {
    // The office is copied into the temporary folder, and the data module opens the copy, so each
    // benchmark that makes a Module starts from the office as it was.
    Module()
    {
        const QString copy = folder.filePath("pellin.cld");
        QFile::copy(Offices::large(), copy);
        // QFile::copy carries the permissions of its source over, so a read-only office would give
        // a copy that refuses the writes of the summary.
        QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        dm.mainADOC.open(copy, Offices::password());
    }

    // Both ends of the range are inclusive, so shares made at the very end of a period count too.
    int shares(const ui::Period& period)
    {
        return int(dm.mainADOC
                       .query("select count(*) as n from [签约提成] where [提成时间]>=:time1 and [提成时间]<=:time2",
                              period.SetDayRange())
                       .first()
                       ->number("n"));
    }

    // Declared before dm and so destroyed after it: the database is gone before its folder is
    // removed.
    QTemporaryDir folder;
    TvelmoraDMForm dm;
};

void SummaryRebuild(benchmark::State& state)
{
    Module module;
    // The trailing space matters, as the queries below append "limit" or "desc limit" directly.
    const QString moments = "select [提成时间] from [签约提成] order by [提成时间] ";
    const QDate first = module.dm.mainADOC.query(moments + "limit 1").first()->date("提成时间");
    const QDate last = module.dm.mainADOC.query(moments + "desc limit 1").first()->date("提成时间");
    const int count = int(module.dm.mainADOC.query("select count(*) as n from [签约提成]").first()->number("n"));
    // The row halfway through the sorted times ends the shorter period: of 50,000 shares, offset
    // 25,000 takes the 25,001st.
    const QDate middle
        = module.dm.mainADOC.query(moments + "limit 1 offset " + QString::number(count / 2)).first()->date("提成时间");
    const ui::Period half{first, middle};
    const ui::Period whole{first, last};

    Cost halfCost;
    Cost wholeCost;
    for (auto _ : state) {
        // The pairs hold pointers, so every round measures into the same two costs declared
        // outside the loop.
        for (const auto& [period, cost] : {std::pair{&half, &halfCost}, std::pair{&whole, &wholeCost}}) {
            const ui::Period& over = *period;
            cost->measure(flushes, [&] { rebuildCommissionSummary(module.dm, over); });
        }
    }
    // What one small change costs in flushes, to count the rebuild's in.
    Cost change;
    // Emptying the summary in a transaction of its own gives the flushes of one commit. It comes
    // after the loop, so it does not disturb the timed rebuilds.
    change.measure(flushes, [&] { module.dm.mainADOC.transaction([&] { emptyCommissionSummary(module.dm); }); });
    // At least 1, since the growth is a divisor below.
    const double perChange = double(std::max<qint64>(1, change.growth));

    const int halfShares = module.shares(half);
    const int wholeShares = module.shares(whole);
    state.counters["shares"] = wholeShares;
    state.counters["half_shares"] = halfShares;
    state.counters["half_ms"] = halfCost.time.ms();
    state.counters["whole_ms"] = wholeCost.time.ms();
    state.counters["flushes"] = double(wholeCost.growth);
    // Dividing by the counted shares makes up for halves that are not exact. Time that grows in
    // step with the shares gives 1; time that grows with their square gives about 2.
    figure(state, "7  summary of 50,000 shares: time per share against that of half as many",
           (wholeCost.time() / wholeShares) / (halfCost.time() / halfShares), 1.25);
    figure(state, "7  summary of 50,000 shares: flushes to disk, in commits", double(wholeCost.growth) / perChange, 1);
    if (halfCost.growth != wholeCost.growth)
        state.SkipWithError("the flushes grow with the shares");
}

void StatisticQueries(benchmark::State& state)
{
    Fixture& office = Fixture::large();
    TvelmoraDMForm dm;
    dm.mainADOC.open(Offices::large(), Offices::password());
    const db::Values days = ui::Period{QDate(2000, 1, 1), QDate(2024, 12, 31)}.days();

    std::map<QString, std::pair<Best, Best>> timings;
    for (auto _ : state) {
        for (const Statistic& statistic : Statistics()) {
            // The statistic holds a pointer to a member, which picks the dataset out of this data
            // module.
            db::Dataset& query = dm.*statistic.query;
            auto& [program, bare] = timings[statistic.caption];
            program.time([&] { query.open(days); });
            // Closed outside the timer, so that the next round opens it afresh.
            query.close();
            bare.time([&] { office.bareRead(query.statement(), days); });
        }
    }
    for (const Statistic& statistic : Statistics()) {
        const auto& [program, bare] = timings[statistic.caption];
        figure(state, "7  statistic " + statistic.caption + " / its bare query", program() / bare(), 1.5);
    }
}

} // namespace

/// A new number looks at every table that refers to its series, on the busiest day there is.
void NextNumbers(benchmark::State& state)
{
    Module module;
    const QDate day = module.dm.mainADOC.query("select [登记日期] from [房源信息] order by 1 desc limit 1")
                          .first()
                          ->date("登记日期");
    Best numbering;
    for (auto _ : state) {
        // One timing spans all three numbers, so the figure is their sum. DoNotOptimize keeps the
        // compiler from dropping calls whose results go unused.
        numbering.time([&] {
            benchmark::DoNotOptimize(NewPropertyNumber(module.dm, day));
            benchmark::DoNotOptimize(NewCustomerNumber(module.dm, day));
            benchmark::DoNotOptimize(NewContractNumber(module.dm, day));
        });
    }
    figure(state, "7  next property, customer and contract number of a day, 100,000 + 100,000, ms", numbering.ms(), 5);
}

// UseRealTime reports wall-clock time, which includes waiting for the disk.
BENCHMARK(SummaryRebuild)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(StatisticQueries)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(NextNumbers)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace velmora::bench
