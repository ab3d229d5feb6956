#include "db/datafile.h"

#include "os/error.h"

#include <QDir>
#include <QRandomGenerator>
#include <QScopeGuard>

namespace velmora::db {

namespace {

void requireTables(Connection& connection)
{
    static const QStringList tables{
        "操作人员",     "工作人员操作权限", "操作权限集合表", "房源信息", "客户信息", "房源跟进", "来电信息",
        "签约信息",     "签约提成",         "员工信息",       "部门信息", "合同样本", "用户信息", "临时配套设施",
        "临时签约提成", "提成汇总",         "房屋来源",       "房源状态", "物业用途", "物业类别", "装修程度",
        "所处区域",     "房屋类型",         "配套设施",       "客户状态", "跟进方式", "付款方式", "分成说明",
    };
    const QStringList present = connection.query("select name from sqlite_master where type='table'").texts("name");
    for (const QString& table : tables) {
        if (!present.contains(table))
            throw Error("文件不是本系统的数据文件（缺少数据表“" + table + "”）。");
    }
}

QString journalOf(const QString& file)
{
    return file + "-journal";
}

/// A backup is written into a draft of its own, of a name that only this program gives. While a copy of the program
/// writes a draft into a folder, it holds a shared lock on the folder.
const QString draftName = "pellin.velmora-%1.draft";

/// Backups that were interrupted leave their drafts behind. They are cleared away when no copy of the program is
/// writing into the folder, and the office's own files, whatever their names, are left alone.
void clearLeftoverDrafts(QDir folder)
{
    try {
        const os::FolderLock alone(folder.path(), os::FolderLock::Kind::Exclusive);
        const QString ours = draftName.arg(QString("[0-9a-f]").repeated(16));
        for (const QString& leftOver : folder.entryList({ours}, QDir::Files | QDir::Hidden | QDir::CaseSensitive))
            folder.remove(leftOver);
    } catch (const Error&) {
        // Another copy is backing up into this folder; what looks left over may be its draft.
    }
}

QString newDraftIn(const QDir& folder)
{
    return folder.filePath(draftName.arg(QRandomGenerator::system()->generate64(), 16, 16, QChar('0')));
}

} // namespace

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
        m_lock.emplace(folder(), os::FolderLock::Kind::Shared);
        m_connection.open(m_path, m_password);
        requireTables(m_connection);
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

void DataFile::backUpTo(const QString& target)
{
    const os::FolderLock lock(folder(), os::FolderLock::Kind::Shared);
    const QDir place = QFileInfo(target).dir();
    clearLeftoverDrafts(place);
    const os::FolderLock writing(place.path(), os::FolderLock::Kind::Shared);
    replace(target, m_path, newDraftIn(place), Compaction::No);
}

void DataFile::restoreFrom(const QString& backup)
{
    replaceDataFile(backup, m_path + ".tmp", Compaction::No);
}

void DataFile::compact()
{
    replaceDataFile(m_path, folder() + "/pellin1.cld", Compaction::Yes);
}

/// A refusal leaves the connection as it was. Once the data file is the program's alone, the connection is closed, and
/// it is opened again whatever happens then, and found whole before the new file counts as in place.
void DataFile::replaceDataFile(const QString& source, const QString& draft, Compaction compaction)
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
        replace(m_path, source, draft, compaction, [&] {
            closed = true;
            m_connection.close();
        });
    } catch (...) {
        if (closed)
            reconnect();
        else if (wasConnected)
            m_lock.emplace(folder(), os::FolderLock::Kind::Shared);
        throw;
    }
    reconnect();
    if (!m_connection.isIntact())
        throw Damaged();
}

void DataFile::reconnect()
{
    ConnectDataFile();
    emit reconnected();
}

/// The one way in which a file replaces another: it is written beside it, opened and checked, flushed, and renamed.
/// Files are read under the engine's shared lock, so that no program writes to them meanwhile. The data file is
/// replaced under its exclusive lock, so that no other program even reads it, from before it is read until after the
/// rename, and none begins a transaction on the file in between; `alone` runs as soon as that lock is held.
void DataFile::replace(const QString& target, const QString& source, const QString& draft, Compaction compaction,
                       const std::function<void()>& alone)
{
    if (os::isSameFile(source, draft) || (compaction == Compaction::No && os::isSameFile(source, target)))
        throw Error(source + " 是本系统正在使用的文件，请选择其它文件。");

    const auto discardDraft = [&] {
        QFile::remove(journalOf(draft));
        QFile::remove(draft);
    };
    discardDraft();
    const auto cleanUp = qScopeGuard(discardDraft);

    // Closing a file drops the engine's locks on it, so `bytes` is opened before them and closed after them. The data
    // file is read through the engine's handle: the program's connection keeps a lock on it all along once another
    // program has put it into write-ahead mode, and a handle of the program's own would drop that lock as it closes.
    const bool readsDataFile = source == m_path;
    const auto bytes = readsDataFile ? nullptr : os::openForReading(source);
    const bool replacesDataFile = target == m_path;
    std::optional<EngineLock> lock;
    std::optional<EngineLock> sourceLock;
    lock.emplace(m_path, m_password, replacesDataFile ? EngineLock::Kind::Exclusive : EngineLock::Kind::Shared);
    if (!readsDataFile)
        sourceLock.emplace(source, m_password, EngineLock::Kind::Shared, EngineLock::Patience::None);
    if (alone)
        alone();
    if (bytes)
        os::copyInto(*bytes, draft);
    else
        lock->copyInto(draft);
    sourceLock.reset();
    if (!replacesDataFile)
        lock.reset();

    check(draft, compaction, readsDataFile ? Damaged().message() : "备份文件已损坏。");
    QFile::setPermissions(draft, QFile::ReadOwner | QFile::WriteOwner);
    if (replacesDataFile)
        discardLeftovers();
    os::renameOver(draft, target);
}

/// `whenDamaged` says which file it is that is damaged: the draft is a copy of it.
void DataFile::check(const QString& draft, Compaction compaction, const QString& whenDamaged) const
try {
    Connection copy;
    copy.open(draft, m_password);
    requireTables(copy);
    if (compaction == Compaction::Yes)
        copy.executeScript("pragma journal_mode = off; vacuum");
    if (!copy.isIntact())
        throw Damaged();
} catch (const Damaged&) {
    throw Error(whenDamaged);
}

/// Under the exclusive lock no program is writing a journal, and none has the file open in write-ahead mode: what is
/// left belongs to a program that crashed. Taking the lock has undone what that program had half written, and taken in
/// what it had committed to the -wal; these files belong to the old file, and would ruin the new one.
void DataFile::discardLeftovers() const
{
    for (const QString& leftOver : {journalOf(m_path), m_path + "-wal", m_path + "-shm"}) {
        if (!QFile::remove(leftOver) && QFile::exists(leftOver))
            throw Error("无法删除 " + leftOver + "。");
    }
}

QString DataFile::folder() const
{
    return QFileInfo(m_path).absolutePath();
}

} // namespace velmora::db
