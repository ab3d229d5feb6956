#pragma once

#include <QDate>
#include <QStringList>

namespace velmora {

/// In the order of reminderTypeNames.
enum class ReminderType { Once, Daily, Monthly, Yearly };

inline const QStringList reminderTypeNames{"当次提醒", "每天提醒", "每月提醒", "每年提醒"};

/// When a reminder falls due, as far as its type says.
struct ReminderDay {
    ReminderType type;
    QDate date = {}; ///< Of one that falls due once.
    int month = 1;   ///< Of a yearly one.
    int day = 1;     ///< Of a monthly or yearly one.
};

/// The text of 提醒日期. What the type leaves open is taken from today; the day need not exist in its month.
QString ReminderDateText(const ReminderDay& when, QDate today);

} // namespace velmora
