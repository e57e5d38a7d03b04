#include "platform/clock.h"

#include <ctime>

namespace lumenta {

LocalDateParts SystemClock::LocalDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

LocalDateParts LocalDate() {
    if (Clock* clock = InstalledRole<Clock>::Get()) return clock->LocalDate();
    SystemClock system;
    return system.LocalDate();
}

}  // namespace lumenta
