/*
 * Gives the time and the date from one source, the system's clock unless setClock() has replaced
 * it.
 */
#include "os/clock.h"

namespace velmora::os {

namespace {
std::function<QDateTime()> otherClock;
}

QDateTime now()
{
    return otherClock ? otherClock() : QDateTime::currentDateTime();
}

QDate today()
{
    return now().date();
}

void setClock(std::function<QDateTime()> clock)
{
    otherClock = std::move(clock);
}

} // namespace velmora::os
