#pragma once

#include <QString>

namespace velmora::os {

/// The folder of the program file, and everything that has its place in it.
class ProgramFolder {
public:
    explicit ProgramFolder(QString path);
    static ProgramFolder ofRunningProgram();

    QString path() const { return m_path; }
    QString dataFile() const { return m_path + "/data/pellin.cld"; }
    QString settingsFile() const { return m_path + "/velmora.INI"; }
    QString helpPage() const { return m_path + "/readme.htm"; }
    QString backupFolder() const { return m_path + "/backup"; }
    QString contractFolder() const { return m_path + "/contract"; }
    QString templateFolder() const { return m_path + "/demo"; }
    QString fontFolder() const { return m_path + "/fonts"; }

private:
    QString m_path;
};

/// Where the backup of every orderly exit goes: outside the program folder, so that it outlives it.
QString autoBackupFolder();

/// The user's "我的文档", whether or not it is there: a file dialog opens at the nearest folder that is.
QString documentsFolder();

/// The folder itself if it is there, otherwise the nearest of the folders above it that is; a file dialog given a
/// folder that is not there would open above it, with the folder's name as the file's.
QString nearestFolder(const QString& path);

/// A folder in which an office may keep its backups.
struct Place {
    enum class Kind { Home, Drive, Computer };

    Kind kind;
    QString path;
    QString name = {}; ///< A drive's own, or the name of its folder.
};

/// The user's home folder, the drives that the system has mounted for writing in the places it keeps for them (a USB
/// stick, a second disk), and the whole file system, in this order.
QList<Place> backupPlaces();

/// Whether the folder is one in which the system shows its own workings, and which holds no files of a user.
bool isSystemFolder(const QString& path);

} // namespace velmora::os
