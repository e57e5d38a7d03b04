/*
 * Gives the local date and time of day from the installed Clock, or from the C library's clock
 * while none is installed.
 */
#include "platform/clock.h"

#include <ctime>

namespace lumenta {

LocalDateParts SystemClock::LocalDate() { return LocalTime().date; }

LocalTimeParts SystemClock::LocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0; at 14:35 local time the minute is 14*60+35 =
    // 875.
    return {{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday}, local.tm_hour * 60 + local.tm_min};
}

LocalDateParts LocalDate() {
    if (Clock* clock = InstalledRole<Clock>::Get()) return clock->LocalDate();
    SystemClock system;
    return system.LocalDate();
}

LocalTimeParts LocalTime() {
    if (Clock* clock = InstalledRole<Clock>::Get()) return clock->LocalTime();
    SystemClock system;
    return system.LocalTime();
}

}  // namespace lumenta
