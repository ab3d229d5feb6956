#pragma once

#include <QProcess>

namespace velmora::test {

/// Another program that has the data file open, in a process of its own, for the engine's locks belong to a process.
class OtherProgram {
public:
    enum class Holds {
        Nothing,          ///< Open, but in no transaction. Letting go adds the department 98.
        ReadTransaction,  ///< Letting go commits it.
        WriteTransaction, ///< That has stored the department 99, and keeps its journal beside the file.
        HalfABackup,      ///< A backup into a folder, stopped while it writes its draft. Letting go ends the process.
        WriteAheadLog,    ///< The file in write-ahead mode, with 300 calls in its -wal. Letting go adds one call.
        ReadInWriteAheadLog, ///< The same, in a read transaction. Letting go commits it.
        SpilledWrite, ///< 5,000 calls not yet committed, part of them already in the file. Letting go commits them.
        CheckpointedWriteAheadLog, ///< The file in write-ahead mode, its 300 calls moved into the file: an empty
                                   ///< -wal beside it, and its -shm. Letting go adds one call.
    };

    /// Returns once the program holds it.
    OtherProgram(const QString& dataFile, Holds holds, const QString& backupFolder = {});

    /// What another program answers that tries to take hold of the file: "ready", or its failure. It then ends.
    static QString triesToHold(const QString& dataFile, Holds holds);
    ~OtherProgram();
    Q_DISABLE_COPY_MOVE(OtherProgram)

    /// Commits, or ends a backup, and returns what the program answered: "committed", or its failure.
    QString letGo();

    /// Tries to take a file in write-ahead mode back to the rollback journal, and returns the journal mode that it has
    /// then.
    QString leaveWriteAheadLog();

    /// Rolls back a spilled write, and returns what the program answered: "rolled back", or its failure.
    QString rollBack();

private:
    struct Started { };
    OtherProgram(const QString& dataFile, Holds holds, const QString& backupFolder, Started);

    QString tell(const QByteArray& line);
    QString answer();

    QProcess m_process;
};

} // namespace velmora::test
