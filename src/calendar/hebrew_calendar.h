#pragma once
// The arithmetic Hebrew calendar against the absolute day count. Months are numbered from
// Nisan (1) to Adar II (13); a year begins with Tishri (7). Defined for absolute days and
// Hebrew years of 1 and above.

#include <array>
#include <cstdint>

#include "calendar/calendar_date.h"

namespace lumenta {

inline constexpr std::int32_t kTishri = 7;

// Where the month search starts, by Gregorian month - 1: never later than the true month.
inline constexpr std::array<std::int32_t, 12> FirstHebrewMonthGuess{9, 10, 11, 12, 1, 2, 3, 4, 7, 7, 7, 8};

bool IsHebrewLeapYear(std::int32_t year);

// Days from absolute day -1373428 (a Sunday) to Tishri 1 of `year`.
std::int32_t HebrewElapsedDays(std::int32_t year);

// 353, 354, 355, 383, 384 or 385.
std::int32_t HebrewYearLength(std::int32_t year);
bool HasLongHeshvan(std::int32_t year);
bool HasShortKislev(std::int32_t year);

// 29 or 30.
std::int32_t HebrewMonthLength(std::int32_t month, std::int32_t year);

std::int32_t AbsoluteFromHebrew(std::int32_t month, std::int32_t day, std::int32_t year);
CalendarDate HebrewFromAbsolute(std::int32_t absolute);

}  // namespace lumenta
