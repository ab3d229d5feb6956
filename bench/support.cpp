/*
 * Provides the encrypted data files that benchmarks run on, opens them both through the program's
 * connection and through bare SQLite, and judges measured figures against their bounds. An office
 * is made on first request and found on disk by later runs; fixtures and the logged-in program are
 * built on it and shared within the process. The process's fsync and fdatasync are replaced here
 * so that flushes can be counted and timed. Figures pile up in one list until printFigures reports
 * them, so it has to run after the benchmarks.
 */
#include "bench/support.h"

#include "db/dates.h"
#include "os/error.h"
#include "os/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <sqlite3.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Atomic, because a flush may come from whichever thread is writing. Both only grow, so the cost
// of a piece of work is the difference of two readings.
std::atomic<qint64> flushCount = 0;
std::atomic<qint64> flushNanoseconds = 0;

/// Counts a flush, and the time that the system took for it.
int flushed(long call, int file)
{
    ++flushCount;
    const auto start = std::chrono::steady_clock::now();
    // The raw system call is needed: calling fsync by name would lead back into this function
    // without end. On failure it gives -1 and sets errno, as callers of fsync expect.
    const int result = int(syscall(call, file));
    flushNanoseconds
        += std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
    return result;
}

} // namespace

// The program and the engine flush through these; counting them here tells how often a change went to disk, and how
// long the disk took to take it.
// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name): the system's header has names of its own.
extern "C" int fsync(int file)
{
    return flushed(SYS_fsync, file);
}

extern "C" int fdatasync(int file)
{
    return flushed(SYS_fdatasync, file);
}
// NOLINTEND(readability-inconsistent-declaration-parameter-name)

namespace velmora::bench {

namespace {

/// The day that the harness's clock shows, so that the offices' latest records are those of "today".
const QDate lastDay(2024, 3, 15);

// Returns the data file of a named office, making it if there is none. The folder's name carries
// four sizes, as in large-100000p-100000c-300000f-25000k, so changing one of them makes a new
// office beside the old. The other sizes, the seed and the last day are not in the name: after
// changing those, delete the folder to have the office made anew.
QString madeOffice(const QString& name, OfficeSize size)
{
    // Replaces the default of the current day, so that the rows do not depend on when the office
    // is made.
    size.until = lastDay;
    const QString folder = QString(VELMORA_OFFICES "/%1-%2p-%3c-%4f-%5k")
                               .arg(name)
                               .arg(size.properties)
                               .arg(size.customers)
                               .arg(size.propertyFollowUps)
                               .arg(size.contracts);
    const os::ProgramFolder office(folder);
    if (!QFile::exists(office.dataFile())) {
        std::fprintf(stderr, "Making the office %s once; it is kept for later runs.\n", qPrintable(folder));
        QDir(folder).removeRecursively();
        makeOffice(office, VELMORA_DATA_FILE, size);
    }
    return office.dataFile();
}

/// Opens a data file through the engine alone, with the key and the settings of the program's own connection.
sqlite3* openEngine(const QString& dataFile, int mode)
{
    sqlite3* engine = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(dataFile).constData(), &engine, mode, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it has to be closed;
        // closing null does nothing.
        sqlite3_close(engine);
        throw Error("cannot open " + dataFile);
    }
    // The key has to come before anything reads the file, and the cipher settings before the first
    // page is decrypted. The select is that first read: setting a key checks nothing, so a wrong
    // one shows only here.
    const QByteArray keying = "pragma key = '" + Offices::password().toUtf8()
                            + "'; pragma cipher_compatibility = 3; pragma cipher_page_size = 4096;"
                              " select count(*) from sqlite_master;";
    if (sqlite3_exec(engine, keying.constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(engine);
        throw Error("cannot read " + dataFile);
    }
    return engine;
}

void run(sqlite3* engine, const QString& sql)
{
    char* failure = nullptr;
    if (sqlite3_exec(engine, sql.toUtf8().constData(), nullptr, nullptr, &failure) != SQLITE_OK) {
        // The message belongs to SQLite's allocator, so it is copied, then released with
        // sqlite3_free before the throw.
        const QString reason = QString::fromUtf8(failure);
        sqlite3_free(failure);
        throw Error(reason);
    }
}

/// What another program leaves in a file whose rows it wrote: every text of the properties and customers filled,
/// also those that the program's windows leave empty, each row with texts of its own.
void fillEveryText(const QString& dataFile)
{
    sqlite3* engine = openEngine(dataFile, SQLITE_OPEN_READWRITE);
    try {
        // One transaction spans both tables. If an update throws, closing the engine rolls
        // everything back.
        run(engine, "begin");
        for (const char* table : {"房源信息", "客户信息"}) {
            sqlite3_stmt* columns = nullptr;
            sqlite3_prepare_v2(engine, QString("pragma table_info([%1])").arg(table).toUtf8().constData(), -1, &columns,
                               nullptr);
            QStringList texts;
            while (sqlite3_step(columns) == SQLITE_ROW) {
                // In the rows of table_info, column 1 is the name and column 2 the declared type.
                if (qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(columns, 2)), "text") == 0)
                    texts << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(columns, 1)));
            }
            sqlite3_finalize(columns);
            for (const QString& column : texts) {
                // Row 1000 gets the column's name followed by 3, the remainder of 1000 by 997.
                // QString reads %99 as a place marker too; it survives because the lower markers
                // %1 and %2 take both arguments, so a third argument would break the SQL. Null
                // needs its own test, as it never equals ''.
                run(engine, QString("update [%1] set [%2]='%2'||(_rowid_%997) where [%2]='' or [%2] is null")
                                .arg(table, column));
            }
        }
        run(engine, "commit");
    } catch (...) {
        sqlite3_close(engine);
        throw;
    }
    sqlite3_close(engine);
}

// One measurement and its bound. A value equal to the limit holds in either direction; NaN holds
// in neither.
struct Figure {
    QString name;
    double value;
    double limit;
    bool atLeast;

    bool holds() const { return atLeast ? value >= limit : value <= limit; }
};

QList<Figure>& figures()
{
    static QList<Figure> all;
    return all;
}

// Binds by name: SQLite reports a parameter with its prefix, as ":bmbh", and mid(1) strips that to
// get the key. Positions count from 1, and each value is bound as text, numbers too.
void bind(sqlite3_stmt* statement, const db::Values& parameters)
{
    for (int position = 1; position <= sqlite3_bind_parameter_count(statement); ++position) {
        const db::Value& value
            = parameters.at(QString::fromUtf8(sqlite3_bind_parameter_name(statement, position)).mid(1));
        const QByteArray text = value.text().toUtf8();
        // The bytes die at the end of each turn, so SQLITE_TRANSIENT has the engine copy them.
        sqlite3_bind_text(statement, position, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
}

} // namespace

QString Offices::empty()
{
    return VELMORA_DATA_FILE;
}

QString Offices::large()
{
    // Made at most once in a process. If the making throws, the static stays unset and the next
    // call tries again.
    static const QString file = madeOffice("large", {
                                                        .employees = 30,
                                                        .properties = 100'000,
                                                        .customers = 100'000,
                                                        .propertyFollowUps = 300'000,
                                                        .customerFollowUps = 100'000,
                                                        .calls = 20'000,
                                                        .contracts = 25'000,
                                                        .reminders = 200,
                                                    });
    return file;
}

QString Offices::million()
{
    // The zeros are needed, since a field left out keeps its default from OfficeSize, such as 9000
    // property follow-ups.
    static const QString file = madeOffice("million", {
                                                          .employees = 60,
                                                          .properties = 1'000'000,
                                                          .customers = 1000,
                                                          .propertyFollowUps = 0,
                                                          .customerFollowUps = 0,
                                                          .calls = 0,
                                                          .contracts = 0,
                                                          .reminders = 0,
                                                          .days = 3650,
                                                      });
    return file;
}

QString Offices::filled()
{
    static const QString file = [] {
        const os::ProgramFolder office(VELMORA_OFFICES "/filled-100000p-100000c");
        if (!QFile::exists(office.dataFile())) {
            std::fprintf(stderr, "Making the office %s once; it is kept for later runs.\n", qPrintable(office.path()));
            QDir(office.path()).removeRecursively();
            QDir().mkpath(QFileInfo(office.dataFile()).path());
            // The presence of the data file marks the office as made, so the filling happens under
            // another name and the rename comes last. A run broken off midway leaves only the
            // draft, which the next run clears away.
            const QString draft = office.dataFile() + ".draft";
            if (!QFile::copy(large(), draft))
                throw Error("cannot copy " + large());
            // A copy takes on the permissions of its source, which might not allow writing.
            QFile(draft).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
            fillEveryText(draft);
            QFile::rename(draft, office.dataFile());
        }
        return office.dataFile();
    }();
    return file;
}

QString Offices::password()
{
    return os::Settings::defaultDatabasePassword;
}

// The bare handle is read-only, so selects timed through it cannot alter the kept office.
// SQLITE_OPEN_NOMUTEX drops the engine's locking, so only one thread at a time may use the handle.
Fixture::Fixture(const QString& dataFile)
    : m_engine(openEngine(dataFile, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX))
{
    connection.open(dataFile, Offices::password());
}

Fixture::~Fixture()
{
    sqlite3_close(m_engine);
}

Fixture& Fixture::large()
{
    static Fixture fixture(Offices::large());
    return fixture;
}

Fixture& Fixture::million()
{
    static Fixture fixture(Offices::million());
    return fixture;
}

Fixture& Fixture::filled()
{
    static Fixture fixture(Offices::filled());
    return fixture;
}

int Fixture::bareRead(const QString& sql, const db::Values& parameters)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_engine, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
        throw Error(sqlite3_errmsg(m_engine));
    bind(statement, parameters);
    int rows = 0;
    size_t bytes = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        ++rows;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            // For text only the length is asked for, which makes the engine fetch the cell without
            // a copy being made here. Other cells are read as doubles, a null as 0.
            if (sqlite3_column_type(statement, column) == SQLITE_TEXT)
                bytes += size_t(sqlite3_column_bytes(statement, column));
            else
                benchmark::DoNotOptimize(sqlite3_column_double(statement, column));
        }
    }
    sqlite3_finalize(statement);
    benchmark::DoNotOptimize(bytes);
    return rows;
}

// Against bareRead on the same select, the difference is the cost of fetching the cells.
int Fixture::bareStep(const QString& sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_engine, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
        throw Error(sqlite3_errmsg(m_engine));
    int rows = 0;
    while (sqlite3_step(statement) == SQLITE_ROW)
        ++rows;
    sqlite3_finalize(statement);
    return rows;
}

QString Fixture::plan(const QString& sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_engine, ("explain query plan " + sql).toUtf8().constData(), -1, &statement, nullptr)
        != SQLITE_OK)
        throw Error(sqlite3_errmsg(m_engine));
    // The select is explained, not run, so it needs no real values. A literal outlives the
    // statement, hence SQLITE_STATIC here.
    for (int position = 1; position <= sqlite3_bind_parameter_count(statement); ++position)
        sqlite3_bind_text(statement, position, "", 0, SQLITE_STATIC);
    QStringList steps;
    // Column 3 of a plan's row is its readable description.
    while (sqlite3_step(statement) == SQLITE_ROW)
        steps << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 3)));
    sqlite3_finalize(statement);
    return steps.join('\n');
}

Program::Program(const QString& dataFile)
{
    const QString target = office.folder().dataFile();
    // QFile::copy refuses to overwrite, so the file already in the folder goes first.
    QFile::remove(target);
    if (!QFile::copy(dataFile, target))
        throw Error("cannot copy " + dataFile);
    QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

namespace {

// Held by a pointer, unlike the fixtures' static locals, so that release() can end the program
// before the process exits. The next onLarge() then starts on a fresh copy.
std::unique_ptr<Program> largeProgram;

} // namespace

Program& Program::onLarge()
{
    if (!largeProgram) {
        largeProgram = std::make_unique<Program>(Offices::large());
        largeProgram->logIn();
    }
    return *largeProgram;
}

void Program::release()
{
    largeProgram.reset();
}

// Sorts its own copy, leaving the caller's order alone. {4, 1, 3} gives 3, and {4, 1, 3, 2} gives
// (2 + 3) / 2 = 2.5. Needs at least one value.
double median(std::vector<double> values)
{
    std::ranges::sort(values);
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

qint64 heapInUse()
{
    // uordblks leaves out the large blocks that malloc maps separately; hblkhd adds them. The sum
    // is signed, so memory given back shows as negative growth in Cost.
    const struct mallinfo2 heap = mallinfo2();
    return qint64(heap.uordblks) + qint64(heap.hblkhd);
}

qint64 flushes()
{
    return flushCount;
}

// Waits of threads that flush at the same time add up, so this can exceed the time on the clock.
double flushSeconds()
{
    return double(flushNanoseconds) / 1e9;
}

// Each call adds a row to the final table, also under a name already used, while the counters keep
// the last value.
void figure(benchmark::State& state, const QString& name, double value, double limit, bool atLeast)
{
    state.counters["figure"] = value;
    state.counters["bound"] = limit;
    figures() << Figure{name, value, limit, atLeast};
}

int printFigures()
{
    int missed = 0;
    std::printf("\n%-80s %10s %10s\n", "figure", "measured", "bound");
    for (const Figure& each : figures()) {
        missed += !each.holds();
        std::printf("%-80s %10.2f %3s%7.2f  %s\n", qPrintable(each.name), each.value,
                    each.atLeast ? ">=" : "<=", each.limit, each.holds() ? "holds" : "MISSED");
    }
    std::printf("%lld figures, %d missed\n", qlonglong(figures().size()), missed);
    return missed;
}

// Keeps the order of `columns`, not that of the list; the result is empty if none is present.
QStringList searchable(const db::Dataset& list, const QStringList& columns)
{
    QStringList present;
    for (const QString& column : columns) {
        if (std::ranges::any_of(list.columns(), [&](const db::Column& each) { return each.name() == column; }))
            present << column;
    }
    return present;
}

} // namespace velmora::bench
