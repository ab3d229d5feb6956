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

/// Two running copies may back up into one folder at once, and neither must ever rename the other's unfinished draft.
/// So each draft has a name of its own, and those that interrupted backups have left are cleared away.
QString backupDraftIn(QDir folder)
{
    const QString name = "pellin.%1.draft";
    for (const QString& leftOver : folder.entryList({name.arg('*')}, QDir::Files))
        folder.remove(leftOver);
    return folder.filePath(name.arg(QRandomGenerator::system()->generate(), 0, 16));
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
    replace(target, m_path, backupDraftIn(QFileInfo(target).dir()), Compaction::No);
}

void DataFile::restoreFrom(const QString& backup)
{
    whileAlone([&] { replace(m_path, backup, m_path + ".tmp", Compaction::No); });
}

void DataFile::compact()
{
    whileAlone([&] { replace(m_path, m_path, folder() + "/pellin1.cld", Compaction::Yes); });
}

void DataFile::whileAlone(const std::function<void()>& work)
{
    disconnect();
    try {
        const os::FolderLock lock(folder(), os::FolderLock::Kind::Exclusive);
        work();
    } catch (...) {
        reconnect();
        throw;
    }
    reconnect();
}

void DataFile::reconnect()
{
    ConnectDataFile();
    emit reconnected();
}

/// The one way in which a file replaces another: it is written beside it, opened and checked, flushed, and renamed.
void DataFile::replace(const QString& target, const QString& source, const QString& draft, Compaction compaction)
{
    if (os::isSameFile(source, draft) || (compaction == Compaction::No && os::isSameFile(source, target)))
        throw Error(source + " 是本系统正在使用的文件，请选择其它文件。");

    const auto discardDraft = [&] {
        QFile::remove(journalOf(draft));
        QFile::remove(draft);
    };
    discardDraft();
    const auto cleanUp = qScopeGuard(discardDraft);

    copy(source, draft);
    check(draft, compaction);
    QFile::setPermissions(draft, QFile::permissions(m_path) | QFile::ReadOwner | QFile::WriteOwner);
    if (target == m_path)
        discardJournal();
    os::renameOver(draft, target);
}

void DataFile::copy(const QString& source, const QString& draft) const
{
    // Closing a file drops the engine's locks on it, so `bytes` outlives the connection that holds them.
    const auto bytes = os::openForReading(source);
    if (source != m_path)
        return os::copyInto(*bytes, draft);
    Connection reader;
    reader.open(m_path, m_password);
    reader.whileUnchanged([&] { os::copyInto(*bytes, draft); });
}

void DataFile::check(const QString& draft, Compaction compaction) const
{
    Connection copy;
    copy.open(draft, m_password);
    requireTables(copy);
    if (compaction == Compaction::Yes)
        copy.executeScript("pragma journal_mode = off; vacuum");
    if (!copy.isIntact())
        throw Error("数据文件已损坏。");
}

/// A journal left by a program that crashed belongs to the old file, and would ruin the new one.
void DataFile::discardJournal() const
{
    if (!QFile::exists(journalOf(m_path)))
        return;
    try {
        // Opening the old file makes it whole, in case the replacement gets no further than this.
        Connection().open(m_path, m_password);
    } catch (const Error&) {
        // A data file beyond repair is the very reason for a restore.
    }
    if (!QFile::remove(journalOf(m_path)) && QFile::exists(journalOf(m_path)))
        throw Error("无法删除 " + journalOf(m_path) + "。");
}

QString DataFile::folder() const
{
    return QFileInfo(m_path).absolutePath();
}

} // namespace velmora::db
