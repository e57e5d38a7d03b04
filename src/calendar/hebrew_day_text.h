#pragma once
// Hebrew dates written out for a reader, and the days of the edition's year that give a lesson.

#include <cstdint>
#include <string>
#include <vector>

#include "calendar/calendar_date.h"

namespace lumenta {

// The year the edition's schedule was written for.
inline constexpr std::int32_t kEditionYear = 5765;

// "Nisan", ..., "Adar" (in a leap year "Adar I"), "Adar II"; empty outside 1..13.
std::string HebrewMonthName(std::int32_t month, std::int32_t year);

// "1 Nisan 5765".
std::string HebrewDateText(const CalendarDate& hebrew);

// The days of kEditionYear whose schedule entry is `lesson`, in the year's order (Tishri first).
std::vector<CalendarDate> EditionDaysOf(std::uint16_t lesson);

// Those days written short, runs of days joined: "6-8 Nisan", "30 Adar, 1-2 Adar II"; empty
// for a lesson no day of the year gives.
std::string LessonDaysText(std::uint16_t lesson);

}  // namespace lumenta
