#pragma once
// Which lesson belongs to a Hebrew month and day, and the local date it is looked up for.

#include <array>
#include <cstdint>

#include "calendar/calendar_date.h"

namespace lumenta {

inline constexpr std::int32_t kScheduleMonths = 13;
inline constexpr std::int32_t kScheduleDays = 30;

// Lesson numbers 1..267, at 30 * (Hebrew month - 1) + (day - 1). Written for 5765, a leap year
// of 383 days; other years take the entry of the same month and day.
extern const std::array<std::uint16_t, kScheduleMonths * kScheduleDays> LessonSchedule;

// The last absolute day the lookup accepts (31 December 9999); later days and days before 1
// have no lesson.
inline constexpr std::int32_t kLastScheduledDay = 3652059;

// The lesson for the Hebrew month and day of `absolute`, or 0 outside 1..kLastScheduledDay.
std::uint16_t LessonForDay(std::int32_t absolute);

// The local Gregorian date, from the platform clock (or its stand-in); from the chosen evening
// hour on, when the reader has one (SetNewDayBegins), the next date.
CalendarDate LocalToday();

}  // namespace lumenta
