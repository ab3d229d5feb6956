#pragma once

#include "db/statement.h"
#include "os/files.h"

#include <QObject>

#include <functional>

struct sqlite3;

namespace velmora::db {

/// A connection to an encrypted data file. Every failure is an Error.
class Connection : public QObject {
    Q_OBJECT

public:
    Connection() = default;
    ~Connection() override;

    /// Opens an existing file and tests the password. It never creates or writes anything.
    void open(const QString& file, const QString& password);

    /// Makes a new file. The program itself never does.
    void create(const QString& file, const QString& password);

    void close();
    bool isOpen() const { return m_engine != nullptr; }

    Rows query(const QString& sql, const Values& parameters = {});

    /// Runs an insert, update or delete, and returns how many rows it changed.
    int execute(const QString& sql, const Values& parameters = {});

    /// A statement to run many times with other values, as a long import does.
    Statement prepare(const QString& sql) { return {engine(), sql}; }

    /// One column of what `sql` returns, as the engine gives it, for pragmas whose columns have no declared type.
    QStringList texts(const QString& sql, const char* column) { return textsOf(engine(), sql, column); }

    /// Runs several statements without parameters.
    void executeScript(const QByteArray& script);

    qint64 lastInsertedRowId() const;

    /// Whether the file passes the engine's integrity check, which reads all of it and checks every index against its
    /// table.
    bool isIntact();

    /// Whether every page that the file uses reads back whole: the engine's quick check, which is enough for a copy of
    /// a file that was sound.
    bool readsBackWhole();

    /// Whether every page of every table and index reads back whole, read by this connection and, at once, by others
    /// that it opens with the password, without the quick check's tests of how the engine laid the pages out: for a
    /// file that the engine has just rebuilt. Long texts that spill onto pages of their own are not read.
    bool readsEveryTreeBack(const QString& password);

    /// Has long statements tell `progress` now and then that they go on; an empty one ends that.
    void reportTo(os::Progress progress);

    /// Where another program has put the file into write-ahead mode, takes in what it committed there and goes back to
    /// the rollback journal. Fails at once while another program has the file open in that mode.
    void leaveWriteAheadLog();

    /// Stores all that `work` does, or none of it if it throws. Inside another transaction it is part of that one.
    /// No other program writes meanwhile.
    void transaction(const std::function<void()>& work);

signals:
    void closing();
    void committed();
    void rolledBack();

private:
    friend class EngineLock;

    void connectTo(const QString& file, const QString& password, int mode);
    void attach(const QString& file, const QString& password, int mode);
    QString journalMode();
    void enclose(const char* begin, const std::function<void()>& work);
    sqlite3* engine() const;

    sqlite3* m_engine = nullptr;
    os::Progress m_progress;
    qint64 m_steps = 0;
};

/// The engine's own lock on a file, which every program that reaches the file through the engine honours, for as long
/// as the object lives.
///
/// The engine's locks belong to the process, and closing any handle on the file drops them all. So whatever else reads
/// the file meanwhile must have opened it before the lock was taken, and close it only after the lock has ended; and a
/// file that a connection of this program keeps locked all along, as one in write-ahead mode does, is read only
/// through the engine's own handle, by `copyInto`.
class EngineLock {
public:
    enum class Kind {
        Shared,   ///< No program writes to the file.
        Exclusive ///< No other program reads or writes the file. Fails at once if another holds a lock on it.
    };
    enum class Patience {
        Moment, ///< A shared lock waits a moment for a program that is writing.
        None    ///< Fails at once.
    };

    /// Taking the lock undoes first what a program that crashed had left half written. In either kind the file is in
    /// the rollback journal's mode, and the file alone is the whole database, for as long as the lock lasts; a file
    /// that another program has open in write-ahead mode cannot be locked.
    EngineLock(const QString& file, const QString& password, Kind kind, Patience patience = Patience::Moment);

    /// Writes the locked file as it lies on the disk into the new file `target`.
    void copyInto(const QString& target, const os::Progress& progress = {}) const;

private:
    Connection m_holder;
};

/// The engine's lock on a file, taken by hand as the engine takes it, but without reading the file: nothing is rolled
/// back, taken out of write-ahead mode or otherwise written. It is for a file that belongs to someone else, and for
/// one that is about to be replaced. Like the engine's own, it ends with the object, and with any handle on the file
/// that this program closes meanwhile.
class HandLock {
public:
    /// As the engine's own, but a shared lock too fails at once while a program writes to the file; an exclusive one
    /// also keeps out every program that has the file open in write-ahead mode.
    using Kind = EngineLock::Kind;

    /// Fails at once, with the refusal that names another program, where another program holds the file.
    HandLock(const QString& file, Kind kind);
    ~HandLock();
    Q_DISABLE_COPY_MOVE(HandLock)

    /// Raises a shared lock to an exclusive one, or fails as the constructor does.
    void raise();

    /// Whether the file may only be read, so that the lock cannot be raised.
    bool isReadOnly() const;

    /// Finds, without taking a lock, that no other program holds one on the file now: where the lock cannot be raised.
    /// Fails as the constructor does, or where the file system cannot tell, with a refusal that says so.
    void requireNoOtherHolder();

    /// Whether a program is writing a transaction that has not yet reached the file itself.
    bool isReserved() const;

    /// Writes the locked file as it lies on the disk into the new file `target`.
    void copyInto(const QString& target, const os::Progress& progress = {}) const;

private:
    void lock(Kind kind) const;

    sqlite3* m_engine = nullptr;
    /// Opened once it is needed, and closed only after the engine's handle has let go of its lock.
    std::optional<os::LockProbe> m_probe;
};

} // namespace velmora::db
