/*
 * Tests how a civil day maps to its lesson: through an installed clock for today, over whole
 * Hebrew years, and at the ends of the day count. A leap year reaches every lesson. A common year,
 * lacking Adar's 30th and Adar II, skips a block of them.
 */
#include "calendar/lesson_schedule.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "calendar/gregorian.h"
#include "calendar/hebrew_calendar.h"
#include "platform/clock.h"
#include "store/lesson_store.h"
#include "support/fake_platform.h"

namespace lumenta {
namespace {

struct TodayCase {
    const char* name;
    LocalDateParts local;
    std::uint16_t lesson;
};

const TodayCase kTodayCases[] = {
    {"Tishri1Of5765", {2004, 9, 16}, 1},  {"Elul29Of5764", {2004, 9, 15}, 267},
    {"Nisan1Of5765", {2005, 4, 10}, 144}, {"AdarII1Of5765", {2005, 3, 12}, 124},
    {"Elul29Of5765", {2005, 10, 3}, 267}, {"Av14ComesBackTo231", {2005, 8, 19}, 231},
};

class LessonForTodayTest : public ::testing::TestWithParam<TodayCase> {};

TEST_P(LessonForTodayTest, FollowsTheLocalDate) {
    const TodayCase& c = GetParam();
    testing::FakeClock clock(c.local);
    // LocalToday is expected to return the fake clock's date. The field orders differ:
    // LocalDateParts is year, month, day, while CalendarDate is month, day, year.
    const ScopedRole<Clock> installed(&clock);
    const CalendarDate today = LocalToday();
    EXPECT_EQ(today, (CalendarDate{c.local.month, c.local.day, c.local.year}));
    EXPECT_EQ(LessonForDay(AbsoluteFromGregorian(today)), c.lesson);
}

INSTANTIATE_TEST_SUITE_P(Dates, LessonForTodayTest, ::testing::ValuesIn(kTodayCases),
                         [](const auto& info) { return std::string(info.param.name); });

std::set<std::uint16_t> LessonsOfHebrewYear(std::int32_t year) {
    std::set<std::uint16_t> lessons;
    const std::int32_t first = AbsoluteFromHebrew(7, 1, year);
    // The year runs to the day before the next Tishri 1, so its length of 353 to 385 days comes
    // from the calendar rather than from a fixed count.
    const std::int32_t last = AbsoluteFromHebrew(7, 1, year + 1) - 1;
    for (std::int32_t a = first; a <= last; ++a) lessons.insert(LessonForDay(a));
    return lessons;
}

TEST(LessonSchedule, The5765YearReachesEveryLesson) {
    const std::set<std::uint16_t> lessons = LessonsOfHebrewYear(5765);
    ASSERT_FALSE(lessons.empty());
    EXPECT_EQ(*lessons.begin(), 1);
    EXPECT_EQ(*lessons.rbegin(), kLessonCount);
    EXPECT_EQ(lessons.size(), static_cast<std::size_t>(kLessonCount));
}

// Without Adar 30 and Adar II, a common year goes from lesson 123 on Adar 29 to 144 on Nisan 1.
TEST(LessonSchedule, CommonYearSkipsTheSecondAdarLessons) {
    for (const std::int32_t year : {5764, 5766}) {
        const std::set<std::uint16_t> lessons = LessonsOfHebrewYear(year);
        EXPECT_EQ(lessons.count(0), 0u) << year;
        // Equal bounds mean the set holds no lesson from 124 to 143.
        EXPECT_EQ(lessons.lower_bound(124), lessons.upper_bound(143)) << year;
        EXPECT_EQ(LessonForDay(AbsoluteFromHebrew(12, 29, year)), 123) << year;
        EXPECT_EQ(LessonForDay(AbsoluteFromHebrew(12, 29, year) + 1), 144) << year;
    }
}

TEST(LessonSchedule, DaysOutsideTheCountHaveNoLesson) {
    // Day 0 and earlier come before the count's first day, and kLastScheduledDay, 31 December
    // 9999, is its last.
    for (const std::int32_t absolute : {-400, 0, kLastScheduledDay + 1}) {
        EXPECT_EQ(LessonForDay(absolute), 0) << absolute;
    }
    EXPECT_EQ(GregorianFromAbsolute(kLastScheduledDay), (CalendarDate{12, 31, 9999}));
    EXPECT_NE(LessonForDay(1), 0);
    EXPECT_NE(LessonForDay(kLastScheduledDay), 0);
}

}  // namespace
}  // namespace lumenta
