#pragma once

#include "bench/office.h"
#include "db/dataset.h"
#include "support/program.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

struct sqlite3;

namespace velmora::bench {

/// The offices that the figures speak of. Each is made once, into a folder beside the benchmarks, and kept there.
struct Offices {
    static QString empty();    ///< The data file as it ships.
    static QString large();    ///< 100,000 properties and customers, 300,000 follow-ups, 50,000 shares.
    static QString million();  ///< 1,000,000 properties.
    static QString filled();   ///< The large office, its properties and customers filled in every column elsewhere.
    static QString password(); ///< The default database password, with which they are all made.
};

/// One office opened twice: through the program's own connection, and through the engine alone.
class Fixture {
public:
    explicit Fixture(const QString& dataFile);
    ~Fixture();

    static Fixture& large();
    static Fixture& million();
    static Fixture& filled();

    db::Connection connection;

    /// Runs a select through the engine alone, reading every cell once, as cheaply as the engine allows: on a
    /// connection that, as the program's own, is used by one thread and so takes no lock for each cell.
    /// Returns the number of rows.
    int bareRead(const QString& sql, const db::Values& parameters = {});

    /// Steps through the rows of a select through the engine alone, and reads none of their cells.
    int bareStep(const QString& sql);

    /// What the engine plans for a select, one step a line.
    QString plan(const QString& sql);

private:
    sqlite3* m_engine = nullptr;
};

/// The whole program, started on a copy of an office as a user starts it, and driven through its windows.
class Program : public test::ProgramTest {
public:
    explicit Program(const QString& dataFile);
    void TestBody() override { }

    /// The program on the large office, logged in once and kept until release().
    static Program& onLarge();
    static void release();

    using ProgramTest::front;
    using ProgramTest::logIn;
    using ProgramTest::mainForm;
    using ProgramTest::messages;
    using ProgramTest::open;
    using ProgramTest::previews;

    /// The folder of the copy that it runs on.
    os::ProgramFolder folder() const { return office.folder(); }
};

/// The seconds that one run of `work` takes.
template <class Work>
double seconds(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The least of several timings, which is the least disturbed by whatever else the machine is doing.
class Best {
public:
    void add(double value) { m_value = std::min(m_value, value); }
    template <class Work>
    void time(Work&& work)
    {
        add(seconds(std::forward<Work>(work)));
    }
    double operator()() const { return m_value; }
    double ms() const { return m_value * 1000; }

private:
    double m_value = std::numeric_limits<double>::infinity();
};

/// The middle one of several values, or the mean of the middle two: neither a disturbed run nor a lucky one moves it.
double median(std::vector<double> values);

/// Bytes that the heap hands out now.
qint64 heapInUse();

/// How often the process has asked the system to flush a file to disk.
qint64 flushes();

/// How long the process has waited, in all, for the system to flush files to disk.
double flushSeconds();

/// The least time of a piece of work, and how much a count (bytes in use, flushes) grew during its last run.
struct Cost {
    Best time;
    qint64 growth = 0;

    template <class Work>
    void measure(qint64 (*count)(), Work&& work)
    {
        const qint64 before = count();
        time.time(std::forward<Work>(work));
        growth = count() - before;
    }
};

/// Keeps a figure for the table printed at the end, and shows it among the benchmark's counters.
/// `limit` is the bound that the figure must keep: at most, or with `atLeast`, at least.
void figure(benchmark::State& state, const QString& name, double value, double limit, bool atLeast = false);

/// The table of every figure, whether it holds its bound, and how many did not.
int printFigures();

/// The columns of a list among those of a quick search: a list need not hold them all.
QStringList searchable(const db::Dataset& list, const QStringList& columns);

/// What the staff type into a quick search: part of an estate's name, which many rows have.
inline const QString searchText = "花园";

} // namespace velmora::bench
