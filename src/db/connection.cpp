#include "db/connection.h"

#include "db/statement.h"
#include "os/error.h"
#include "os/files.h"

#include <QFileInfo>

#include <atomic>
#include <cmath>
#include <future>
#include <thread>

#include <sqlite3.h>

namespace velmora::db {

namespace {

constexpr int busyTimeoutMs = 5000;
constexpr int pageSize = 4096;

/// The engine's own sum() gathers binary residue with every amount; this one carries the lost digits along.
struct CompensatedSum {
    double sum;
    double lost;

    static void add(sqlite3_context* context, int, sqlite3_value** arguments)
    {
        if (sqlite3_value_type(*arguments) == SQLITE_NULL)
            return;
        auto* state = static_cast<CompensatedSum*>(sqlite3_aggregate_context(context, sizeof(CompensatedSum)));
        if (!state)
            return sqlite3_result_error_nomem(context);
        const double term = sqlite3_value_double(*arguments);
        const double sum = state->sum + term;
        state->lost += std::abs(state->sum) >= std::abs(term) ? (state->sum - sum) + term : (term - sum) + state->sum;
        state->sum = sum;
    }

    static void finish(sqlite3_context* context)
    {
        if (const auto* state = static_cast<CompensatedSum*>(sqlite3_aggregate_context(context, 0)))
            sqlite3_result_double(context, state->sum + state->lost);
    }
};

} // namespace

Connection::~Connection()
{
    close();
}

void Connection::open(const QString& file, const QString& password)
{
    connectTo(file, password, SQLITE_OPEN_READWRITE);
}

void Connection::create(const QString& file, const QString& password)
{
    connectTo(file, password, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

void Connection::connectTo(const QString& file, const QString& password, int mode)
{
    close();
    try {
        attach(file, password, mode);
        executeScript("select count(*) from sqlite_master");
        // The engine finds a file cut off between pages, but reads a last page that is cut short as if it were whole.
        if (QFileInfo(file).size() % pageSize != 0)
            throw Damaged();

        // With a rollback journal, the closed file alone is the whole database.
        executeScript("pragma journal_mode = delete; pragma synchronous = full");
        sqlite3_create_function(m_engine, "sum", 1, SQLITE_UTF8, nullptr, nullptr, CompensatedSum::add,
                                CompensatedSum::finish);
    } catch (...) {
        close();
        throw;
    }
}

/// Opens the file and gives the engine the key, but reads nothing yet.
void Connection::attach(const QString& file, const QString& password, int mode)
{
    const QByteArray path = QFileInfo(file).absoluteFilePath().toUtf8();
    if (sqlite3_open_v2(path.constData(), &m_engine, mode | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
        failWithEngineError(m_engine);
    sqlite3_busy_timeout(m_engine, busyTimeoutMs);

    // In this order, and only in this, SQLCipher 3 and 4 read and write the same file format.
    executeScript("pragma key = '" + password.toUtf8().replace('\'', "''") + "'");
    executeScript("pragma cipher_compatibility = 3");
    executeScript("pragma cipher_page_size = " + QByteArray::number(pageSize));
}

void Connection::close()
{
    if (!isOpen())
        return;
    emit closing();
    sqlite3_close(std::exchange(m_engine, nullptr));
}

Rows Connection::query(const QString& sql, const Values& parameters)
{
    return Rows(Statement(engine(), sql, parameters).run());
}

int Connection::execute(const QString& sql, const Values& parameters)
{
    Statement(engine(), sql, parameters).run();
    return sqlite3_changes(m_engine);
}

void Connection::executeScript(const QByteArray& script)
{
    if (sqlite3_exec(engine(), script.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        failWithEngineError(m_engine);
}

qint64 Connection::lastInsertedRowId() const
{
    return sqlite3_last_insert_rowid(engine());
}

namespace {

/// The statements that together read every page of every table and index, each table in parts of about equal size so
/// that several connections share the work evenly.
QStringList walksOf(Connection& connection)
{
    const auto quoted = [](QString name) { return '"' + name.replace('"', "\"\"") + '"'; };
    constexpr qint64 parts = 16;
    QStringList walks;
    for (const Record& tree : connection.query("select [type], [tbl_name], [name] from sqlite_master "
                                               "where [type] in ('table', 'index') and [rootpage] > 0")) {
        const QString table = quoted(tree.text("tbl_name"));
        if (tree.text("type") != "table") {
            walks << "select count(*) from " + table + " indexed by " + quoted(tree.text("name"));
            continue;
        }
        // A count alone would walk the smallest index instead; a range of row numbers walks the table itself.
        // Asked apart, either end is found without reading the table.
        const qint64 low = connection.texts("select min(rowid) as low from " + table, "low").value(0).toLongLong();
        const qint64 high = connection.texts("select max(rowid) as high from " + table, "high").value(0).toLongLong();
        const qint64 step = (high - low) / parts + 1;
        for (qint64 first = low; first <= high; first += step) {
            walks << QString("select count(*) from %1 where rowid between %2 and %3")
                         .arg(table)
                         .arg(first)
                         .arg(first + step - 1);
        }
    }
    return walks;
}

bool passes(sqlite3* engine, const char* check)
{
    bool passed = false;
    const auto readVerdict = [](void* result, int, char** cells, char**) {
        *static_cast<bool*>(result) = qstrcmp(*cells, "ok") == 0;
        return 0;
    };
    return sqlite3_exec(engine, check, readVerdict, &passed, nullptr) == SQLITE_OK && passed;
}

} // namespace

bool Connection::isIntact()
{
    return passes(engine(), "pragma integrity_check(1)");
}

bool Connection::readsBackWhole()
{
    return passes(engine(), "pragma quick_check(1)");
}

bool Connection::readsEveryTreeBack(const QString& password)
{
    const QStringList walks = walksOf(*this);
    const QString file = QString::fromUtf8(sqlite3_db_filename(engine(), "main"));
    std::atomic<qsizetype> next = 0;
    std::atomic<bool> whole = true;
    const auto read = [&](Connection& connection) {
        for (qsizetype walk = next++; walk < walks.size() && whole; walk = next++) {
            connection.executeScript(walks[walk].toUtf8());
            if (m_progress && &connection == this)
                m_progress(walk, walks.size());
        }
    };
    // The others take a moment to open, for the key is derived anew for each; meanwhile this one reads.
    const auto readElsewhere = [&] {
        try {
            Connection other;
            other.open(file, password);
            read(other);
        } catch (const std::exception&) {
            whole = false;
        }
    };
    std::vector<std::future<void>> others;
    for (int started = 1; started < std::clamp(int(std::thread::hardware_concurrency()), 1, 8); ++started)
        others.push_back(std::async(std::launch::async, readElsewhere));
    try {
        read(*this);
    } catch (const std::exception&) {
        whole = false;
    }
    for (std::future<void>& running : others)
        running.wait();
    return whole;
}

void Connection::reportTo(os::Progress progress)
{
    m_progress = std::move(progress);
    m_steps = 0;
    const auto tell = [](void* connection) {
        auto* self = static_cast<Connection*>(connection);
        self->m_progress(++self->m_steps, 0);
        return 0;
    };
    // About a hundred times a second.
    constexpr int instructions = 200'000;
    sqlite3_progress_handler(engine(), m_progress ? instructions : 0, m_progress ? +tell : nullptr, this);
}

/// In write-ahead mode what other programs committed lies partly in the file's -wal, and every program that has the
/// file open holds the engine's shared lock on it, whether in a transaction or not. So the file can go back to the
/// rollback journal, and take in what the -wal holds, only while no other program has it open.
void Connection::leaveWriteAheadLog()
{
    if (journalMode() != "wal")
        return;
    sqlite3_busy_timeout(engine(), 0);
    const int result = sqlite3_exec(m_engine, "pragma journal_mode = delete", nullptr, nullptr, nullptr);
    sqlite3_busy_timeout(m_engine, busyTimeoutMs);
    if (result == SQLITE_BUSY || result == SQLITE_LOCKED)
        throw Error(os::openElsewhere);
    if (result != SQLITE_OK)
        failWithEngineError(m_engine);
    if (journalMode() == "wal")
        throw Error(os::openElsewhere);
}

/// Read as the engine gives it: the pragma's column has no declared type, and a dataset would take it for a number.
QString Connection::journalMode()
{
    QString mode;
    const auto readMode = [](void* result, int, char** cells, char**) {
        *static_cast<QString*>(result) = QString::fromUtf8(*cells);
        return 0;
    };
    if (sqlite3_exec(engine(), "pragma journal_mode", readMode, &mode, nullptr) != SQLITE_OK)
        failWithEngineError(m_engine);
    return mode;
}

void Connection::transaction(const std::function<void()>& work)
{
    enclose("begin immediate", work);
}

void Connection::enclose(const char* begin, const std::function<void()>& work)
{
    if (sqlite3_get_autocommit(engine()) == 0)
        return work();
    try {
        executeScript(begin);
        work();
        executeScript("commit");
    } catch (...) {
        // After some failures the engine has rolled back by itself, and then this one fails harmlessly.
        sqlite3_exec(m_engine, "rollback", nullptr, nullptr, nullptr);
        emit rolledBack();
        throw;
    }
    emit committed();
}

sqlite3* Connection::engine() const
{
    if (!isOpen())
        throw Error("数据文件没有打开。");
    return m_engine;
}

namespace {

sqlite3_file* mainFileOf(sqlite3* engine)
{
    sqlite3_file* handle = nullptr;
    sqlite3_file_control(engine, "main", SQLITE_FCNTL_FILE_POINTER, &handle);
    return handle && handle->pMethods ? handle : nullptr;
}

/// Locks the file as the engine locks it, without reading anything.
int lockAsTheEngineDoes(sqlite3* engine, EngineLock::Kind kind, int failure)
{
    sqlite3_file* handle = mainFileOf(engine);
    if (!handle)
        return failure;
    int result = handle->pMethods->xLock(handle, SQLITE_LOCK_SHARED);
    if (result == SQLITE_OK && kind == EngineLock::Kind::Exclusive)
        result = handle->pMethods->xLock(handle, SQLITE_LOCK_EXCLUSIVE);
    return result;
}

void unlockByHand(sqlite3* engine)
{
    if (sqlite3_file* handle = mainFileOf(engine))
        handle->pMethods->xUnlock(handle, SQLITE_LOCK_NONE);
}

/// Reads the file through the engine's own handle, which keeps the engine's locks on it whatever else is closed.
void copyThroughEngine(sqlite3* engine, const QString& target, const os::Progress& progress)
{
    sqlite3_file* handle = mainFileOf(engine);
    sqlite3_int64 size = 0;
    const bool readable = handle && handle->pMethods->xFileSize(handle, &size) == SQLITE_OK;
    sqlite3_int64 offset = 0;
    os::copyInto(
        [&](QByteArray& block) -> qint64 {
            const int length = int(std::min<sqlite3_int64>(block.size(), size - offset));
            if (!readable || (length > 0 && handle->pMethods->xRead(handle, block.data(), length, offset) != SQLITE_OK))
                return -1;
            offset += length;
            return length;
        },
        size, QString::fromUtf8(sqlite3_db_filename(engine, "main")), target, progress);
}

} // namespace

EngineLock::EngineLock(const QString& file, const QString& password, Kind kind, Patience patience)
{
    m_holder.attach(file, password, SQLITE_OPEN_READWRITE);
    sqlite3* engine = m_holder.m_engine;
    const int waitMs = patience == Patience::Moment && kind == Kind::Shared ? busyTimeoutMs : 0;
    sqlite3_busy_timeout(engine, waitMs);

    int result = SQLITE_OK;
    if (kind == Kind::Exclusive) {
        // Whoever has the file open in write-ahead mode holds its shared lock all along. This finds out before the
        // engine reads the file, and with it the -wal and -shm that the other program keeps beside it.
        result = lockAsTheEngineDoes(engine, kind, SQLITE_OK);
        unlockByHand(engine);
    }
    // The engine learns the file's journal mode as it first reads it.
    if (result == SQLITE_OK)
        result = sqlite3_exec(engine, "select count(*) from sqlite_master", nullptr, nullptr, nullptr);
    if (result == SQLITE_OK) {
        // In write-ahead mode the file alone is not the database, and a lock on it keeps no other program out.
        m_holder.leaveWriteAheadLog();
        sqlite3_busy_timeout(engine, waitMs);
        result = sqlite3_exec(engine,
                              kind == Kind::Shared ? "begin; select count(*) from sqlite_master" : "begin exclusive",
                              nullptr, nullptr, nullptr);
        // A program that put the file into write-ahead mode just now would have had to wait for the lock.
        if (result == SQLITE_OK && m_holder.journalMode() == "wal")
            result = SQLITE_BUSY;
    } else if (result != SQLITE_BUSY && result != SQLITE_LOCKED) {
        // A file that the engine cannot read, it cannot lock by itself either; so it is locked as the engine locks it.
        result = lockAsTheEngineDoes(engine, kind, result);
    }
    if (result == SQLITE_BUSY || result == SQLITE_LOCKED)
        throw Error(os::openElsewhere);
    if (result != SQLITE_OK)
        failWithEngineError(engine);
}

void EngineLock::copyInto(const QString& target, const os::Progress& progress) const
{
    copyThroughEngine(m_holder.m_engine, target, progress);
}

HandLock::HandLock(const QString& file, Kind kind)
{
    const QByteArray path = QFileInfo(file).absoluteFilePath().toUtf8();
    // Opening reads nothing; a file that may not be written is opened to be read only, and can then be shared alone.
    const int opened
        = sqlite3_open_v2(path.constData(), &m_engine, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    try {
        if (opened != SQLITE_OK)
            failWithEngineError(m_engine);
        lock(kind);
    } catch (...) {
        sqlite3_close(m_engine);
        throw;
    }
}

HandLock::~HandLock()
{
    unlockByHand(m_engine);
    sqlite3_close(m_engine);
}

void HandLock::raise()
{
    lock(Kind::Exclusive);
}

void HandLock::lock(Kind kind) const
{
    const int result = lockAsTheEngineDoes(m_engine, kind, SQLITE_CANTOPEN);
    if (result == SQLITE_CANTOPEN)
        throw Error("文件不存在或无法访问。");
    if (result == SQLITE_BUSY || result == SQLITE_LOCKED)
        throw Error(os::openElsewhere);
    if (result != SQLITE_OK)
        throw Error("读写数据文件失败，请检查磁盘。");
}

bool HandLock::isReadOnly() const
{
    return sqlite3_db_readonly(m_engine, "main") == 1;
}

void HandLock::requireNoOtherHolder()
{
    // The engine locks a file by the pending byte at 1 GiB, the reserved byte after it and the 510 shared ones after
    // that.
    constexpr qint64 lockBytes = qint64(1) << 30;
    constexpr qint64 lockByteCount = 512;
    if (!m_probe)
        m_probe.emplace(QString::fromUtf8(sqlite3_db_filename(m_engine, "main")));
    const std::optional<bool> held = m_probe->isHeldElsewhere(lockBytes, lockByteCount);
    if (!held)
        throw Error("无法得知其它程序是否打开了此文件。请退出其它程序，或把文件复制到可以写入的文件夹后再试。");
    if (*held)
        throw Error(os::openElsewhere);
}

bool HandLock::isReserved() const
{
    sqlite3_file* handle = mainFileOf(m_engine);
    int reserved = 0;
    return handle && handle->pMethods->xCheckReservedLock(handle, &reserved) == SQLITE_OK && reserved != 0;
}

void HandLock::copyInto(const QString& target, const os::Progress& progress) const
{
    copyThroughEngine(m_engine, target, progress);
}

} // namespace velmora::db
