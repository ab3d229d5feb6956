#include "db/dates.h"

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
    return time.isValid() && timeText(time) == text ? std::optional(time) : std::nullopt;
}

} // namespace velmora::db
