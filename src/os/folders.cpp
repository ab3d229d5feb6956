/*
 * Works out the folders the program reads and writes: its own folder, the automatic backup folder,
 * the documents folder, and the places offered for a backup. The functions only compute or look up
 * paths; none creates a folder or keeps state.
 */
#include "os/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

#include <algorithm>

namespace velmora::os {

ProgramFolder::ProgramFolder(QString path)
    : m_path(std::move(path))
{
}

// Needs the QCoreApplication object to exist already, because Qt takes the path from it.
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

QString nearestFolder(const QString& path)
{
    // An absolute path without a trailing slash lets each step below drop exactly one name. With
    // only /home/a there, /home/a/x/y becomes /home/a/x and then /home/a.
    QString folder = QDir::cleanPath(QDir(path).absolutePath());
    // The root test ends the loop even where no folder on the way up exists.
    while (!QFileInfo(folder).isDir() && !QDir(folder).isRoot())
        folder = QFileInfo(folder).path();
    return folder;
}

namespace {

/// Where drives are mounted: a USB stick under /media/<user> or /run/media/<user>, another disk at or under /mnt.
bool isDriveFolder(const QString& path)
{
    // The closing slashes keep a neighbour such as /mntold from matching, and leave out /media
    // itself.
    static const QStringList parents{"/media/", "/run/media/", "/mnt/"};
    return path == "/mnt"
        || std::ranges::any_of(parents, [&](const QString& parent) { return path.startsWith(parent); });
}

} // namespace

QList<Place> backupPlaces()
{
    QList<Place> drives;
    for (const QStorageInfo& drive : QStorageInfo::mountedVolumes()) {
        if (drive.isReady() && !drive.isReadOnly() && isDriveFolder(drive.rootPath())) {
            // A volume without a label goes by its mount folder: /media/ann/STICK is shown as
            // STICK.
            const QString name = drive.name().isEmpty() ? QFileInfo(drive.rootPath()).fileName() : drive.name();
            drives.push_back({Place::Kind::Drive, drive.rootPath(), name});
        }
    }
    // Only the drives are sorted, by path, so home stays first and the root last.
    std::ranges::sort(drives, {}, &Place::path);
    return QList<Place>{{Place::Kind::Home, QDir::homePath()}} + drives
         + QList<Place>{{Place::Kind::Computer, QDir::rootPath()}};
}

bool isSystemFolder(const QString& path)
{
    static const QStringList folders{"/proc", "/sys", "/dev", "/run"};
    // Only the folders themselves match: /proc/ is cleaned to /proc and found, while
    // /run/media/ann is not, so drives mounted there are not ruled out.
    return folders.contains(QDir::cleanPath(path));
}

} // namespace velmora::os
