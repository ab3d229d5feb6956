#include "db/datafile.h"

#include "db/schema.h"
#include "os/error.h"

#include <QDir>
#include <QRandomGenerator>
#include <QScopeGuard>

namespace velmora::db {

namespace {

QString journalOf(const QString& file)
{
    return file + "-journal";
}

QString walOf(const QString& file)
{
    return file + "-wal";
}

/// The files beside a database that belong to it: its journal, and its write-ahead log with that log's index.
QStringList besideFilesOf(const QString& file)
{
    return {journalOf(file), walOf(file), file + "-shm"};
}

/// Removes a file together with what lies beside it.
void removeWithItsFiles(const QString& file)
{
    for (const QString& beside : besideFilesOf(file))
        QFile::remove(beside);
    QFile::remove(file);
}

/// What a crashed program left beside a file belongs to the file that it had open, and would ruin one that replaces it.
/// The caller holds the file's exclusive lock, so no program that is still running is writing any of it.
void discardLeftoversOf(const QString& file)
{
    for (const QString& leftOver : besideFilesOf(file)) {
        if (!QFile::remove(leftOver) && QFile::exists(leftOver))
            throw Error("无法删除 " + leftOver + "。");
    }
}

/// Tells that the step begins, and gives what tells how far it has come.
os::Progress stepOf(const DataFile::Progress& progress, const QString& step)
{
    if (!progress)
        return {};
    progress(step, 0, 0);
    return [progress, step](qint64 done, qint64 whole) { progress(step, done, whole); };
}

/// A backup is written into a draft of its own, of a name that only this program gives. A copy of the program marks
/// the folder before it writes a draft there, and until the draft is gone.
const QString draftName = "pellin.velmora-%1.draft";

QString newDraftIn(const QString& folder)
{
    return QDir(folder).filePath(draftName.arg(QRandomGenerator::system()->generate64(), 16, 16, QChar('0')));
}

/// What tells whether a file or its -wal has been written: their sizes, and when each was last written.
QList<std::pair<qint64, QDateTime>> writtenStateOf(const QString& file)
{
    QList<std::pair<qint64, QDateTime>> state;
    for (const QString& written : {file, walOf(file)}) {
        const QFileInfo info(written);
        state.emplace_back(info.exists() ? info.size() : -1, info.lastModified());
    }
    return state;
}

/// Copies a file that is someone else's without writing it or anything beside it. It is read under a lock taken by
/// hand, which rolls nothing back; what a crashed program left half written, or committed only to the file's -wal, is
/// copied beside the draft, so that the engine undoes it or takes it in there, as it would have in the file.
void copyAsCommitted(const QString& source, const QString& draft, const os::Progress& progress)
{
    HandLock lock(source, HandLock::Kind::Shared);
    // A program with the file in write-ahead mode holds the shared lock all along, and keeps its -shm beside it, and
    // may write into its -wal and from there into the file meanwhile: such a file is read only while no program has it
    // open.
    const bool logged = QFileInfo(walOf(source)).size() > 0;
    std::optional<QList<std::pair<qint64, QDateTime>>> unwritten;
    if (logged || QFileInfo::exists(source + "-shm")) {
        if (!lock.isReadOnly())
            lock.raise();
        else {
            // A file that may only be read cannot be locked exclusively. It is read while no program holds it, and
            // the copy is kept only if none holds it afterwards, and none has written to it meanwhile.
            lock.requireNoOtherHolder();
            unwritten = writtenStateOf(source);
        }
    }
    // A program that writes a transaction has not yet touched the file, and its journal is still its own.
    const bool journalled = !lock.isReserved() && QFileInfo::exists(journalOf(source));
    lock.copyInto(draft, progress);
    if (journalled)
        os::copyInto(*os::openForReading(journalOf(source)), journalOf(draft));
    if (logged)
        os::copyInto(*os::openForReading(walOf(source)), walOf(draft));
    if (unwritten) {
        lock.requireNoOtherHolder();
        if (writtenStateOf(source) != *unwritten)
            throw Error(os::openElsewhere);
    }
}

} // namespace

/// A draft that was there before the folder was found unmarked is not one that a copy is writing.
void clearLeftoverDrafts(const QString& folder)
{
    const QDir place(folder);
    const QString ours = draftName.arg(QString("[0-9a-f]").repeated(16));
    const QStringList leftOvers = place.entryList({ours}, QDir::Files | QDir::Hidden | QDir::CaseSensitive);
    if (leftOvers.isEmpty() || os::FolderMark::isMarked(folder) != false)
        return;
    for (const QString& leftOver : leftOvers)
        removeWithItsFiles(place.filePath(leftOver));
}

DataFile::DataFile(Connection& connection, QString path, QString password)
    : m_connection(connection)
    , m_path(std::move(path))
    , m_password(std::move(password))
{
}

void DataFile::ConnectDataFile()
{
    disconnect();
    try {
        clearLeftoverReplacements();
        clearLeftoverDrafts(folder());
        m_lock.emplace(folder(), os::FolderLock::Kind::Shared);
        m_connection.open(m_path, m_password);
        requireSchema(m_connection);
    } catch (const Error& failure) {
        disconnect();
        throw cannotOpen(failure);
    }
}

void DataFile::disconnect()
{
    m_connection.close();
    m_lock.reset();
}

void DataFile::backUpTo(const QString& target, const Progress& progress)
{
    const os::FolderLock lock(folder(), os::FolderLock::Kind::Shared);
    // Once another program has put the file into write-ahead mode, the program's own connection keeps it there, and
    // holds a lock that would keep the copy out.
    if (isConnected())
        m_connection.leaveWriteAheadLog();
    const QString place = QFileInfo(target).absolutePath();
    clearLeftoverDrafts(place);
    const os::FolderMark writing(place);
    replace(target, m_path, newDraftIn(place), Draft::Copy, progress);
}

void DataFile::restoreFrom(const QString& backup, const Progress& progress)
{
    replaceDataFile(backup, restoreDraft(), Draft::Foreign, progress);
}

void DataFile::compact(const Progress& progress)
{
    replaceDataFile(m_path, compactionDraft(), Draft::Compacted, progress);
}

/// A refusal leaves the connection as it was. Once the data file is the program's alone, the connection is closed, and
/// it is opened again whatever happens then; the file in place is the draft that was checked.
void DataFile::replaceDataFile(const QString& source, const QString& draft, Draft kind, const Progress& progress)
{
    const bool wasConnected = isConnected();
    bool closed = false;
    // The program's own shared lock would keep out its exclusive one.
    m_lock.reset();
    try {
        const os::FolderLock alone(folder(), os::FolderLock::Kind::Exclusive);
        // The program's own connection, too, keeps the file in write-ahead mode once another program has put it there.
        if (wasConnected)
            m_connection.leaveWriteAheadLog();
        replace(m_path, source, draft, kind, progress, [&] {
            closed = true;
            m_connection.close();
        });
    } catch (const std::exception& failure) {
        if (closed)
            reconnectAfter(failure);
        else if (wasConnected)
            m_lock.emplace(folder(), os::FolderLock::Kind::Shared);
        throw;
    }
    if (progress)
        progress("正在打开数据文件……", 0, 0);
    reconnect();
}

/// Whoever hears of the failure must also hear that the program is no longer connected.
void DataFile::reconnectAfter(const std::exception& failure)
{
    try {
        reconnect();
    } catch (const Error& alsoFailed) {
        throw Error(QString::fromUtf8(failure.what()) + '\n' + alsoFailed.message());
    }
}

void DataFile::reconnect()
{
    ConnectDataFile();
    emit reconnected();
}

/// The one way in which a file replaces another: it is written beside it, opened and checked, flushed, and renamed.
/// The data file is read under the engine's shared lock, so that no program writes to it meanwhile, and replaced under
/// its exclusive lock, so that no other program even reads it, from before it is read until after the rename, and
/// none begins a transaction on the file in between; `alone` runs as soon as that lock is held. A file of someone
/// else's is only read. Any other file that is replaced is first locked exclusively and cleared of what a crashed
/// program left beside it, so that what is renamed into its place is what every program then reads there.
void DataFile::replace(const QString& target, const QString& source, const QString& draft, Draft kind,
                       const Progress& progress, const std::function<void()>& alone)
{
    if (os::isSameFile(source, draft) || (kind != Draft::Compacted && os::isSameFile(source, target)))
        throw Error(source + " 是本系统正在使用的文件，请选择其它文件。");

    const auto discardDraft = [&] { removeWithItsFiles(draft); };
    discardDraft();
    const auto cleanUp = qScopeGuard(discardDraft);

    // Closing a file drops the engine's locks on it, so every file that is locked is read through the handle that
    // holds the lock. The program's own connection keeps a lock on the data file all along once another program has put
    // it into write-ahead mode, and a handle of the program's own would drop that lock as it closes.
    const bool readsDataFile = source == m_path;
    if (!readsDataFile)
        os::openForReading(source); // says plainly why a file that is missing or no file cannot be read
    const bool replacesDataFile = target == m_path;
    std::optional<EngineLock> lock;
    lock.emplace(m_path, m_password, replacesDataFile ? EngineLock::Kind::Exclusive : EngineLock::Kind::Shared);
    if (alone)
        alone();
    const os::Progress copying = stepOf(progress, readsDataFile ? "正在复制数据文件……" : "正在读取备份文件……");
    if (readsDataFile)
        lock->copyInto(draft, copying);
    else
        copyAsCommitted(source, draft, copying);
    if (!replacesDataFile)
        lock.reset();

    check(draft, kind, progress);
    QFile::setPermissions(draft, QFile::ReadOwner | QFile::WriteOwner);
    std::optional<HandLock> targetLock;
    if (!replacesDataFile && QFileInfo::exists(target))
        targetLock.emplace(target, HandLock::Kind::Exclusive);
    discardLeftoversOf(target);
    os::renameOver(draft, target);
}

/// A draft that is damaged is a copy of a file that is damaged: the message names that one.
void DataFile::check(const QString& draft, Draft kind, const Progress& progress) const
try {
    Connection copy;
    copy.open(draft, m_password);
    requireSchema(copy);
    if (kind == Draft::Compacted) {
        copy.reportTo(stepOf(progress, "正在压缩数据文件……"));
        copy.executeScript("pragma journal_mode = off; vacuum");
    }
    const os::Progress checking
        = stepOf(progress, kind == Draft::Foreign ? "正在检查备份文件……" : "正在检查数据文件……");
    copy.reportTo(checking);
    // A copy of the program's own file needs only to read back whole, and one that the engine has just rebuilt, laid
    // out by the engine itself, only to read back every page of its tables and indexes.
    const bool sound = kind == Draft::Foreign ? copy.isIntact()
                     : kind == Draft::Copy    ? copy.readsBackWhole()
                                              : copy.readsEveryTreeBack(m_password);
    if (!sound)
        throw Damaged();
} catch (const Damaged&) {
    throw Error(kind == Draft::Foreign ? "备份文件已损坏。" : Damaged().message());
}

/// A compaction or restore that was stopped half way leaves its draft in the data file's folder. It is cleared away
/// whenever no other copy of the program holds the folder, for only a copy that replaces the data file writes one.
void DataFile::clearLeftoverReplacements() const
{
    try {
        const os::FolderLock alone(folder(), os::FolderLock::Kind::Exclusive);
        removeWithItsFiles(compactionDraft());
        removeWithItsFiles(restoreDraft());
    } catch (const Error&) {
        // Another copy is running, and may be writing its draft right now.
    }
}

QString DataFile::folder() const
{
    return QFileInfo(m_path).absolutePath();
}

QString DataFile::compactionDraft() const
{
    return folder() + "/pellin1.cld";
}

QString DataFile::restoreDraft() const
{
    return m_path + ".tmp";
}

} // namespace velmora::db
