#pragma once

#include "db/connection.h"
#include "os/error.h"
#include "os/files.h"

namespace velmora::db {

/// Clears a folder of the drafts that backups left there when they were stopped half way, unless a copy of the
/// program is writing a backup into it. No file of any other name is touched.
void clearLeftoverDrafts(const QString& folder);

/// The office's one data file: connecting to it, copying it and replacing it.
///
/// Whatever fails, and wherever the program is stopped, a file that was to be replaced is either wholly the old one
/// or wholly the new one. Every running copy of the program holds a shared lock on the data file's folder while it is
/// connected, and replacing the data file takes that lock exclusively, and the engine's exclusive lock on the file,
/// which keeps out every other program too.
class DataFile : public QObject {
    Q_OBJECT

public:
    DataFile(Connection& connection, QString path, QString password);

    const QString& path() const { return m_path; }

    /// Connects, or throws an error that names the file. Nothing is created or written.
    void ConnectDataFile();

    /// The error that names the file, for a failure to connect or to read what the program reads at start-up.
    Error cannotOpen(const Error& failure) const
    {
        return Error("无法打开数据文件 " + m_path + "\n" + failure.message());
    }

    void disconnect();
    bool isConnected() const { return m_connection.isOpen(); }

    /// Hears which step of a long piece of work is under way, and how far it has come: `done` of `whole`, or of an
    /// unknown whole where `whole` is 0.
    using Progress = std::function<void(const QString& step, qint64 done, qint64 whole)>;

    /// Puts a checked copy of the data file in the place of `target`, and of whatever a crashed program left beside
    /// it. Works whether connected or not; fails at once while another program has the data file open in write-ahead
    /// mode, or `target` open at all.
    void backUpTo(const QString& target, const Progress& progress = {});

    /// Puts a checked copy of `backup`, or a compacted copy of the data file, in the place of the data file.
    /// Both fail at once, and leave the connection as it is, while another program has the data file open in a
    /// transaction, or in write-ahead mode at all, or writes to the backup. Once they hold the file alone they close
    /// the connection, and with it every dataset, and connect again whether they succeed or not.
    /// The backup and everything beside it are only read, also where they may only be read.
    void restoreFrom(const QString& backup, const Progress& progress = {});
    void compact(const Progress& progress = {});

signals:
    /// After every restore or compaction that closed the connection, even a failed one: whoever shows a dataset must
    /// open it again.
    void reconnected();

private:
    /// What a draft is, and so how it is checked before it replaces anything.
    enum class Draft {
        Copy,      ///< A copy of the data file: every page reads back whole.
        Compacted, ///< A copy of the data file, to be compacted: it is rebuilt, and then read back.
        Foreign,   ///< A copy of another file: the engine's full integrity check.
    };

    void replaceDataFile(const QString& source, const QString& draft, Draft kind, const Progress& progress);
    void replace(const QString& target, const QString& source, const QString& draft, Draft kind,
                 const Progress& progress, const std::function<void()>& alone = {});
    void check(const QString& draft, Draft kind, const Progress& progress) const;
    void clearLeftoverReplacements() const;
    void reconnectAfter(const std::exception& failure);
    void reconnect();
    QString folder() const;
    QString compactionDraft() const;
    QString restoreDraft() const;

    Connection& m_connection;
    QString m_path;
    QString m_password;
    std::optional<os::FolderLock> m_lock;
};

} // namespace velmora::db
