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
    };

    /// Returns once the program holds it.
    OtherProgram(const QString& dataFile, Holds holds, const QString& backupFolder = {});
    ~OtherProgram();
    Q_DISABLE_COPY_MOVE(OtherProgram)

    /// Commits, or ends a backup, and returns what the program answered: "committed", or its failure.
    QString letGo();

private:
    QString answer();

    QProcess m_process;
};

} // namespace velmora::test
