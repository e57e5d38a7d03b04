#pragma once
// A civil month laid out as a calendar page, each day with its Hebrew date and the lesson the
// schedule gives it, and the lessons that no day of a Hebrew year reaches.

#include <array>
#include <cstdint>
#include <vector>

#include "calendar/calendar_date.h"

namespace lumenta {

inline constexpr std::int32_t kFirstCalendarYear = 1900;
inline constexpr std::int32_t kLastCalendarYear = 2239;

struct CalendarDay {
    std::int32_t absolute = 0;
    CalendarDate civil;
    CalendarDate hebrew;
    std::uint16_t lesson = 0;
};

struct MonthPage {
    std::int32_t year = 0;
    std::int32_t month = 0;         // 1..12
    std::int32_t firstWeekday = 0;  // of day 1: 0 Sunday .. 6 Saturday
    std::vector<CalendarDay> days;  // day 1 first
};

// The page of `month` of `year`, both clamped to kFirstCalendarYear..kLastCalendarYear and
// 1..12.
MonthPage MakeMonthPage(std::int32_t year, std::int32_t month);

// The day `absolute` as the calendar shows it.
CalendarDay CalendarDayOf(std::int32_t absolute);

// The lessons 1..267 that no day of Hebrew year `year` is given, in number order: in a
// common year those of Adar II and of the 30th days it lacks.
std::vector<std::uint16_t> UnreachedLessons(std::int32_t hebrewYear);

}  // namespace lumenta
