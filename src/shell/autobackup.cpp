/*
 * Makes the day's backup and then deletes the outdated ones. AutoBackupOnExit() gathers the
 * creation times and removes the files, while expiredBackups() only decides, without touching the
 * disk. The result of backUp() links the two steps: after a failed copy the newest older backup is
 * spared.
 */
#include "shell/autobackup.h"

#include "os/clock.h"
#include "os/error.h"
#include "os/files.h"
#include "ui/messages.h"

#include <QDir>

namespace velmora {

namespace {

constexpr int daysKept = 15;

// Turns an Error into a message and false, so that pruning still follows a failed copy.
bool backUp(db::DataFile& dataFile, const QString& target, ui::ProgressWindow& progress)
{
    try {
        progress.showDuring("自动备份", "正在备份，请稍候......",
                            [&](const db::DataFile::Progress& steps) { dataFile.backUpTo(target, steps); });
        return true;
    } catch (const Error& failure) {
        ui::showError("自动备份失败，没有生成备份文件 " + target + '\n' + failure.message());
        return false;
    }
}

} // namespace

// The limit itself still counts as kept: on the 20th, a backup of the 5th stays and one of the 4th
// is due. Without backups `newest` is the end iterator, which is never dereferenced.
QStringList expiredBackups(const QMap<QString, QDateTime>& backups, QDate today, bool madeToday)
{
    const auto newest = std::max_element(backups.begin(), backups.end());
    QStringList expired;
    for (auto backup = backups.begin(); backup != backups.end(); ++backup) {
        if (backup->date() < today.addDays(-daysKept) && (madeToday || backup != newest))
            expired << backup.key();
    }
    return expired;
}

void AutoBackupOnExit(db::DataFile& dataFile, const QString& folder, ui::ProgressWindow& progress)
{
    dataFile.disconnect();
    if (!os::makePrivateFolder(folder))
        return;
    const QDir place(folder);
    // The name holds only the day, so a second run on the same day has the same target.
    const QString todays = place.filePath("pellin" + os::today().toString(u"yyMMdd") + ".clb");
    const bool madeToday = backUp(dataFile, todays, progress);

    // Every .clb file in the folder counts as a backup, whatever its name, hidden ones included.
    QMap<QString, QDateTime> backups;
    for (const QFileInfo& file : place.entryInfoList({"*.clb"}, QDir::Files | QDir::Hidden | QDir::System))
        backups[file.filePath()] = os::creationTime(file.filePath());
    for (const QString& file : expiredBackups(backups, os::today(), madeToday)) {
        // A file server whose clock is behind must not cost the backup just made.
        if (file != todays)
            QFile::remove(file);
    }
}

} // namespace velmora
