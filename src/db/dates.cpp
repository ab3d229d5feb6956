/*
 * Writes dates and times in fixed-width forms, largest unit first, so that texts of one form with
 * four-digit years sort in order of time. readDate() and readTime() accept just these forms, while
 * readTypedDate() also takes the shorter ones a person types.
 */
#include "db/dates.h"

#include <QRegularExpression>

namespace velmora::db {

QString dateText(QDate date)
{
    return date.toString(u"yyyy-MM-dd");
}

QString monthText(QDate date)
{
    return date.toString(u"yyyy-MM");
}

QString timeText(QTime time)
{
    return time.toString(u"HH:mm:ss");
}

QString momentText(const QDateTime& moment)
{
    return dateText(moment.date()) + ' ' + timeText(moment.time());
}

// Qt's readers are lenient; a text counts only if writing its value gives it back.

std::optional<QDate> readDate(const QString& text)
{
    const QDate date = QDate::fromString(text, Qt::ISODate);
    return date.isValid() && dateText(date) == text ? std::optional(date) : std::nullopt;
}

std::optional<QTime> readTime(const QString& text)
{
    const QTime time = QTime::fromString(text, Qt::ISODate);
    // "09:05" is read as a valid time but written back as "09:05:00", so it is refused.
    return time.isValid() && timeText(time) == text ? std::optional(time) : std::nullopt;
}

std::optional<QDate> readTypedDate(const QString& text)
{
    static const QRegularExpression form(R"(^([0-9]{4})-([0-9]{1,2})-([0-9]{1,2})$|^([0-9]{4})([0-9]{2})([0-9]{2})$)");
    const QRegularExpressionMatch parts = form.match(text);
    if (!parts.hasMatch())
        return std::nullopt;
    // The compact form fills groups 4 to 6 instead of 1 to 3. "2024-02-30" fits the pattern and is
    // refused by isValid() below.
    const int year = parts.hasCaptured(1) ? 1 : 4;
    const QDate date(parts.captured(year).toInt(), parts.captured(year + 1).toInt(), parts.captured(year + 2).toInt());
    return date.isValid() ? std::optional(date) : std::nullopt;
}

} // namespace velmora::db
