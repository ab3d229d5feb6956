#include "os/folders.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace velmora::os {

ProgramFolder::ProgramFolder(QString path)
    : m_path(std::move(path))
{
}

ProgramFolder ProgramFolder::ofRunningProgram()
{
    return ProgramFolder(QCoreApplication::applicationDirPath());
}

QString autoBackupFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/velmora/ccbak";
}

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace velmora::os
