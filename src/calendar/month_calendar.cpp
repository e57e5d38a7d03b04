/*
 * Builds a Gregorian month page and finds the lessons a Hebrew year leaves out, from the calendar
 * conversions. Each day of a page carries its absolute number, Gregorian and Hebrew dates and
 * lesson.
 */
#include "calendar/month_calendar.h"

#include <algorithm>

#include "calendar/gregorian.h"
#include "calendar/hebrew_calendar.h"
#include "calendar/lesson_schedule.h"
#include "store/lesson_store.h"

namespace lumenta {

CalendarDay CalendarDayOf(std::int32_t absolute) {
    CalendarDay day;
    day.absolute = absolute;
    day.civil = GregorianFromAbsolute(absolute);
    day.hebrew = HebrewFromAbsolute(absolute);
    day.lesson = LessonForDay(absolute);
    return day;
}

MonthPage MakeMonthPage(std::int32_t year, std::int32_t month) {
    MonthPage page;
    // Out-of-range years and months are clamped, not refused, so the page's year and month may
    // differ from those asked for.
    page.year = std::clamp(year, kFirstCalendarYear, kLastCalendarYear);
    page.month = std::clamp(month, 1, 12);
    const std::int32_t first = AbsoluteFromGregorian(page.month, 1, page.year);
    // Absolute day 1 is a Monday, so 0 is Sunday and 6 is Saturday here.
    page.firstWeekday = first % 7;
    const std::int32_t length = GregorianMonthLengths[IsGregorianLeapYear(page.year) ? 1 : 0][page.month];
    for (std::int32_t d = 0; d < length; ++d) page.days.push_back(CalendarDayOf(first + d));
    return page;
}

std::vector<std::uint16_t> UnreachedLessons(std::int32_t hebrewYear) {
    std::array<bool, kLessonCount + 1> reached{};
    const std::int32_t first = AbsoluteFromHebrew(kTishri, 1, hebrewYear);
    const std::int32_t length = HebrewYearLength(hebrewYear);
    for (std::int32_t a = first; a < first + length; ++a) {
        const std::uint16_t lesson = LessonForDay(a);
        // Zero and numbers above kLessonCount are not counted, which also keeps the index inside
        // reached.
        if (lesson >= 1 && lesson <= kLessonCount) reached[lesson] = true;
    }
    std::vector<std::uint16_t> unreached;
    for (int n = 1; n <= kLessonCount; ++n)
        if (!reached[static_cast<std::size_t>(n)]) unreached.push_back(static_cast<std::uint16_t>(n));
    return unreached;
}

}  // namespace lumenta
