#pragma once

#include "db/datafile.h"
#include "ui/progress.h"

#include <QMap>

namespace velmora {

/// Which of the backups, given with the moments of their creation, are due for deletion: those created more than
/// 15 days before today. Unless today's backup was made the newest stays, however old.
QStringList expiredBackups(const QMap<QString, QDateTime>& backups, QDate today, bool madeToday);

/// Closes the connection, copies the data file into the folder under the name of the day, and prunes the folder.
/// A failed copy is reported; a folder that cannot be made is not. The copy is shown in `progress`.
void AutoBackupOnExit(db::DataFile& dataFile, const QString& folder, ui::ProgressWindow& progress);

} // namespace velmora
