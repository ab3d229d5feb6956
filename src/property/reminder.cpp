/*
 * Turns a reminder's type and day into the text of its date, filling the parts that the type
 * leaves open from today.
 */
#include "property/reminder.h"

#include "db/dates.h"

namespace velmora {

QString ReminderDateText(const ReminderDay& when, QDate today)
{
    if (when.type == ReminderType::Once)
        return db::dateText(when.date);
    if (when.type == ReminderType::Daily)
        return db::dateText(today);
    const int month = when.type == ReminderType::Monthly ? today.month() : when.month;
    // The text is put together without a QDate, which could not hold such a day: monthly on the
    // 31st, seen in February 2025, gives "2025-02-31".
    return QString::asprintf("%d-%02d-%02d", today.year(), month, when.day);
}

} // namespace velmora
