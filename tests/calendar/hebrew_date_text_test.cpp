#include "calendar/hebrew_date_text.h"

#include <gtest/gtest.h>

#include "calendar/gregorian.h"
#include "calendar/hebrew_calendar.h"
#include "calendar/lesson_schedule.h"

namespace lumenta {
namespace {

TEST(HebrewDateText, NamesTheMonthOfItsYear) {
    struct Case {
        CalendarDate civil;
        const char* text;
    } const cases[] = {
        {{12, 13, 2026}, "3 Teveth 5787"}, {{3, 12, 2005}, "1 Adar II 5765"}, {{2, 20, 2005}, "11 Adar I 5765"},
        {{3, 3, 2026}, "14 Adar 5786"},    {{9, 16, 2004}, "1 Tishri 5765"},  {{11, 1, 2005}, "29 Tishri 5766"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HebrewDateText(HebrewFromAbsolute(AbsoluteFromGregorian(c.civil))), c.text) << c.text;
}

TEST(LessonDaysText, JoinsRunsOfDaysAcrossMonths) {
    struct Case {
        std::uint16_t lesson;
        const char* text;
    } const cases[] = {
        {1, "1\u20134 Tishri"},  // Elul 30, which no year has, is left out
        {186, "1 Sivan"},        // and not Iyyar 30
        {149, "6\u20138 Nisan"},
        {124, "30 Adar I, 1\u20132 Adar II"},
        {144, "28\u201329 Adar II, 1 Nisan"},  // Adar II 30 is never a date
        {231, "14\u201315 Av"},
        {267, "29 Elul"},
        {0, ""},
        {268, ""},
    };
    // Lessons 0 and 268 lie outside 1 to 267 and give empty text.
    for (const Case& c : cases) EXPECT_EQ(LessonDaysText(c.lesson), c.text) << c.lesson;
}

TEST(LessonDays, EveryScheduledDayBelongsToExactlyOneLesson) {
    int days = 0;
    for (std::uint16_t lesson = 1; lesson <= 267; ++lesson) {
        const auto list = LessonDays(lesson);
        EXPECT_FALSE(list.empty()) << lesson;
        for (const ScheduleDay& d : list)
            EXPECT_EQ(LessonSchedule[static_cast<std::size_t>(30 * (d.month - 1) + d.day - 1)], lesson);
        days += static_cast<int>(list.size());
    }
    EXPECT_EQ(days, 13 * 30 - 5) << "Iyyar, Tammuz, Elul, Teveth and Adar II have no 30th";
}

}  // namespace
}  // namespace lumenta
