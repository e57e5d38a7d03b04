#include "calendar/gregorian.h"

namespace lumenta {

bool IsGregorianLeapYear(std::int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

std::int32_t GregorianDayOfYear(std::int32_t month, std::int32_t day, std::int32_t year) {
    std::int32_t n = day + 31 * (month - 1);
    if (month > 2) {
        // Every month after February is short of 31 days by this running amount.
        n -= (4 * month + 23) / 10;
        if (IsGregorianLeapYear(year)) ++n;
    }
    return n;
}

std::int32_t AbsoluteFromGregorian(std::int32_t month, std::int32_t day, std::int32_t year) {
    const std::int32_t prior = year - 1;
    return GregorianDayOfYear(month, day, year) + 365 * prior + prior / 4 - prior / 100 + prior / 400;
}

std::int32_t AbsoluteFromGregorian(CalendarDate date) { return AbsoluteFromGregorian(date.month, date.day, date.year); }

CalendarDate GregorianFromAbsolute(std::int32_t absolute) {
    const std::int32_t d0 = absolute - 1;
    const std::int32_t c400 = d0 / 146097;
    const std::int32_t d1 = d0 % 146097;
    const std::int32_t c100 = d1 / 36524;
    const std::int32_t d2 = d1 % 36524;
    const std::int32_t c4 = d2 / 1461;
    const std::int32_t d3 = d2 % 1461;
    const std::int32_t c1 = d3 / 365;
    std::int32_t r = d3 % 365 + 1;
    const std::int32_t y = 400 * c400 + 100 * c100 + 4 * c4 + c1;

    // A fifth century or a fifth year in its cycle is the extra day that closes a leap year.
    if (c100 == 4 || c1 == 4) return {12, 31, y};

    const std::int32_t year = y + 1;
    const auto& lengths = GregorianMonthLengths[IsGregorianLeapYear(year) ? 1 : 0];
    std::int32_t month = 1;
    while (month < 12 && lengths[month] < r) {
        r -= lengths[month];
        ++month;
    }
    return {month, r, year};
}

}  // namespace lumenta
