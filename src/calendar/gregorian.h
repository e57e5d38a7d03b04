#pragma once
// The proleptic Gregorian calendar against the absolute day count (day 1 is Monday,
// 1 January of year 1). Defined for absolute days and years of 1 and above.

#include <array>
#include <cstdint>

#include "calendar/calendar_date.h"

namespace lumenta {

// Days per month, row 0 for common years and row 1 for leap years; index 0 is unused.
inline constexpr std::array<std::array<std::int32_t, 13>, 2> GregorianMonthLengths{{
    {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
    {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
}};

bool IsGregorianLeapYear(std::int32_t year);

// 1..366.
std::int32_t GregorianDayOfYear(std::int32_t month, std::int32_t day, std::int32_t year);

std::int32_t AbsoluteFromGregorian(std::int32_t month, std::int32_t day, std::int32_t year);
std::int32_t AbsoluteFromGregorian(CalendarDate date);

CalendarDate GregorianFromAbsolute(std::int32_t absolute);

}  // namespace lumenta
