#pragma once

#include <QDateTime>

#include <functional>

namespace velmora::os {

QDateTime now();
QDate today();

/// Puts another clock in the place of the system's; an empty function brings that back.
void setClock(std::function<QDateTime()> clock);

} // namespace velmora::os
