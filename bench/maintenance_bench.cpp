// The maintenance of the large office through its windows: backup, the backup at exit, compaction and restore, each
// against what the engine alone takes for the same file.

#include "bench/support.h"
#include "os/files.h"

#include <QDir>

namespace velmora::bench {

namespace {

constexpr int rounds = 5;

/// The engine alone, on a file of the office's.
void engineRuns(const QString& file, const QByteArray& script)
{
    db::Connection connection;
    connection.open(file, Offices::password());
    connection.executeScript(script);
}

/// Copies a file as the shell would.
void copyFile(const QString& from, const QString& to)
{
    QFile::remove(to);
    if (!QFile::copy(from, to))
        throw Error("cannot copy " + from);
}

/// Takes a maintenance step through its window on a fresh copy of the large office, and its reference on the same
/// file, in turn, and returns the median of their ratios.
template <class Step, class Reference>
double ratioOf(benchmark::State& state, const QString& name, Step&& step, Reference&& reference,
               const std::function<void(Program&)>& prepare = {})
{
    // Each round starts a program of its own, which the one that other figures keep running would be in the way of.
    Program::release();
    std::vector<double> steps;
    std::vector<double> references;
    std::vector<double> figures;
    std::vector<double> diskWaits; ///< of the step, the time that it waited for the disk to flush
    for (auto _ : state) {
        for (int round = 0; round < rounds; ++round) {
            Program program(Offices::large());
            program.logIn();
            if (prepare)
                prepare(program);
            const double flushedBefore = flushSeconds();
            const double took = seconds([&] { step(program); });
            diskWaits.push_back(flushSeconds() - flushedBefore);
            program.messages();
            const double engine = seconds([&] { reference(program); });
            steps.push_back(took);
            references.push_back(engine);
            figures.push_back(took / engine);
        }
    }
    state.counters[(name + "_ms").toStdString()] = median(steps) * 1000;
    state.counters["flush_ms"] = median(diskWaits) * 1000;
    state.counters["engine_ms"] = median(references) * 1000;
    return median(figures);
}

QString dataFileOf(Program& program)
{
    return program.folder().dataFile();
}

/// Opens the window of the entry, fills in the file if there is one, and starts the work.
std::function<void(Program&)> startIn(const QString& entry, const std::function<QString(Program&)>& file = {})
{
    return [entry, file](Program& program) {
        const test::Window window = program.open(entry);
        if (file)
            window.paste("Edit1", file(program));
        window.click("BitBtn1");
    };
}

/// What a backup is measured against: the engine reading back every page of the data file that it uses.
void quickCheck(Program& program)
{
    engineRuns(dataFileOf(program), "pragma quick_check");
}

void Backup(benchmark::State& state)
{
    const double ratio = ratioOf(state, "backup", startIn("N27"), quickCheck);
    figure(state, "25 backup of the large office / the engine's quick check of it", ratio, 2);
}

void BackupAtExit(benchmark::State& state)
{
    const double ratio = ratioOf(
        state, "exit", [](Program& program) { program.mainForm().click("ToolButton10"); }, quickCheck);
    figure(state, "25 leaving the program with its backup / the engine's quick check of the file", ratio, 2);
}

void Compaction(benchmark::State& state)
{
    const double ratio = ratioOf(state, "compaction", startIn("N29"), [](Program& program) {
        const QString copy = program.folder().path() + "/vacuumed.cld";
        copyFile(dataFileOf(program), copy);
        engineRuns(copy, "pragma journal_mode = off; vacuum");
    });
    figure(state, "25 compaction of the large office / copying it and vacuuming the copy", ratio, 1.5);
}

void Restore(benchmark::State& state)
{
    const auto backupOf = [](Program& program) { return program.folder().path() + "/outside.clb"; };
    const double ratio = ratioOf(
        state, "restore", startIn("N28", backupOf),
        [&](Program& program) { engineRuns(backupOf(program), "pragma integrity_check"); },
        [&](Program& program) { copyFile(Offices::large(), backupOf(program)); });
    figure(state, "25 restore of a file from outside / the engine's integrity check of it", ratio, 2);
}

} // namespace

BENCHMARK(Backup)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BackupAtExit)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Compaction)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Restore)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace velmora::bench
