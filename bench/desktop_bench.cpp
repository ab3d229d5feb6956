// The windows over the large office: start-up, the desktop's row click and preview, the follow-ups and the
// management window.

#include "bench/support.h"
#include "shell/lists.h"
#include "shell/subject.h"

namespace velmora::bench {

namespace {

/// The dataset's quick search over the desktop's list, which the clicks are measured against.
double quickSearch()
{
    db::Dataset list(Fixture::large().connection, PropertyListQuery);
    list.open();
    const db::Filter search = db::QuickSearchFilter(properties.terms.searchColumns, searchText);
    Best searching;
    for (int round = 0; round < 5; ++round) {
        searching.time([&] { list.setFilter(search); });
        list.clearFilter();
    }
    return searching();
}

double bareDesktopLists()
{
    Best bare;
    for (int round = 0; round < 3; ++round) {
        bare.time([] {
            Fixture::large().bareRead(PropertyListQuery);
            Fixture::large().bareRead(CustomerMatchQuery);
        });
    }
    return bare();
}

/// The program started on a copy of an office, from the splash through the login to the filled desktop.
Cost startUp(const QString& office)
{
    Program program(office);
    Cost cost;
    cost.measure(heapInUse, [&] { program.logIn(); });
    return cost;
}

/// The start-up on an office against the empty one, over a read of the same two lists through the engine alone.
struct StartUpFigure {
    std::vector<double> empties;
    std::vector<double> starts;
    std::vector<double> reads;
    std::vector<double> steps;
    std::vector<double> figures;
    qint64 growth = 0;
};

/// Each round takes the parts of the figure in turn, so that whatever else the machine is doing weighs on all of them
/// alike, and makes a figure of its own. The first round only fills the system's caches.
StartUpFigure startUpRounds(benchmark::State& state, const QString& office, Fixture& fixture)
{
    constexpr int rounds = 9;
    StartUpFigure taken;
    for (auto _ : state) {
        for (int round = 0; round <= rounds; ++round) {
            const Cost empty = startUp(Offices::empty());
            const Cost start = startUp(office);
            const double read = seconds([&] {
                fixture.bareRead(PropertyListQuery);
                fixture.bareRead(CustomerMatchQuery);
            });
            const double step = seconds([&] {
                fixture.bareStep(PropertyListQuery);
                fixture.bareStep(CustomerMatchQuery);
            });
            if (round == 0)
                continue;
            taken.empties.push_back(empty.time());
            taken.starts.push_back(start.time());
            taken.reads.push_back(read);
            taken.steps.push_back(step);
            taken.figures.push_back((start.time() - empty.time()) / read);
            taken.growth = start.growth - empty.growth;
        }
    }
    state.counters["empty_ms"] = median(taken.empties) * 1000;
    state.counters["start_ms"] = median(taken.starts) * 1000;
    state.counters["bare_ms"] = median(taken.reads) * 1000;
    state.counters["step_ms"] = median(taken.steps) * 1000;
    state.counters["least"] = *std::ranges::min_element(taken.figures);
    state.counters["most"] = *std::ranges::max_element(taken.figures);
    return taken;
}

void StartUp(benchmark::State& state)
{
    const StartUpFigure taken = startUpRounds(state, Offices::large(), Fixture::large());
    figure(state, "3  start-up, 100,000 + 100,000 less empty / bare read of both lists", median(taken.figures), 1.5);
    figure(state, "3  start-up, 100,000 + 100,000 less empty, MB", double(taken.growth) / 1e6, 100);
}

/// The same on rows that another program wrote, with a text in every column.
void StartUpOnFilledRows(benchmark::State& state)
{
    const StartUpFigure taken = startUpRounds(state, Offices::filled(), Fixture::filled());
    std::vector<double> overSteps;
    for (size_t round = 0; round < taken.figures.size(); ++round)
        overSteps.push_back((taken.starts[round] - taken.empties[round]) / taken.steps[round]);
    state.counters["over_steps"] = median(overSteps);
    figure(state, "3  start-up, every column filled, less empty / bare read of both lists", median(taken.figures), 1.5);
}

/// Clicks on rows of a grid in turn, and returns the least time of one click.
double clicks(benchmark::State& state, const test::Window& window, const QString& grid)
{
    Best clicking;
    int row = 0;
    for (auto _ : state)
        clicking.time([&] { window.clickRow(grid, ++row % 20); });
    return clicking();
}

void DesktopRowClick(benchmark::State& state)
{
    const double click = clicks(state, Program::onLarge().mainForm(), "DBGrid1");
    const double search = quickSearch();
    state.counters["click_ms"] = click * 1000;
    state.counters["search_ms"] = search * 1000;
    figure(state, "3  desktop row click (details, matching) / quick search", click / search, 2);
}

void PreviewFirstPage(benchmark::State& state)
{
    Program& program = Program::onLarge();
    Best preview;
    for (auto _ : state) {
        preview.time([&] {
            program.mainForm().click("BitBtn4");
            program.previews().first().widget().grab();
        });
        program.previews().first().close();
    }
    Best opening;
    for (int round = 0; round < 3; ++round) {
        db::Dataset list(Fixture::large().connection, PropertyListQuery);
        opening.time([&] { list.open(); });
    }
    state.counters["preview_ms"] = preview.ms();
    state.counters["open_ms"] = opening.ms();
    figure(state, "3  first page of a 100,000-row preview / opening the list", preview() / opening(), 1);
}

void FollowUpRowClick(benchmark::State& state)
{
    Program& program = Program::onLarge();
    const test::Window desk = program.open("N10");
    const double click = clicks(state, desk, "DBGrid1");
    desk.close();
    const double search = quickSearch();
    const QString plan = Fixture::large().plan(TvelmoraDMForm().ADOQ_fygj.statement());
    state.counters["click_ms"] = click * 1000;
    state.counters["search_ms"] = search * 1000;
    state.SetLabel(plan.toStdString());
    figure(state, "5  follow-ups reloaded by an index (1 yes, 0 no)", plan.contains("USING INDEX") ? 1 : 0, 1, true);
    figure(state, "5  follow-up window row click, 300,000 follow-ups / quick search", click / search, 2);
}

void ManagementWindowOpening(benchmark::State& state)
{
    Program& program = Program::onLarge();
    Best opening;
    for (auto _ : state) {
        opening.time([&] { program.open("N8"); });
        program.front().close();
    }
    const double bare = bareDesktopLists();
    state.counters["open_ms"] = opening.ms();
    state.counters["bare_ms"] = bare * 1000;
    figure(state, "5  opening the property management window / bare read of its two lists", opening() / bare, 1.5);
}

} // namespace

BENCHMARK(StartUp)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(StartUpOnFilledRows)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DesktopRowClick)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PreviewFirstPage)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FollowUpRowClick)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ManagementWindowOpening)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace velmora::bench
