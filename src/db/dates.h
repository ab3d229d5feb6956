#pragma once

#include <QDateTime>

#include <optional>

/// Dates and times in the one form in which they are stored, typed and shown.
namespace velmora::db {

QString dateText(QDate date);                ///< "2024-03-15"
QString monthText(QDate date);               ///< "2024-03"
QString timeText(QTime time);                ///< "09:05:00"
QString momentText(const QDateTime& moment); ///< "2024-03-15 09:05:00"

std::optional<QDate> readDate(const QString& text);
std::optional<QTime> readTime(const QString& text);

/// A whole date as a person types it: "2024-03-15", "2024-3-5" or "20240315". Nothing for a day that does not exist.
std::optional<QDate> readTypedDate(const QString& text);

} // namespace velmora::db
