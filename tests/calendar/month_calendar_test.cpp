// Calendar pages: each civil day with its Hebrew date and lesson, across leap and common
// years, and the lessons a Hebrew year never reaches.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/gregorian.h"
#include "calendar/hebrew_date_text.h"
#include "calendar/month_calendar.h"

namespace lumenta {
namespace {

// One civil day to look up: the year and month whose page holds it, the expected Hebrew date text
// and the expected lesson.
struct DayCase {
    const char* name;
    int year, month, day;
    std::string hebrew;
    std::uint16_t lesson;
};

class CalendarDays : public ::testing::TestWithParam<DayCase> {};

TEST_P(CalendarDays, HebrewDateAndLessonOnTheMonthsPage) {
    const DayCase& c = GetParam();
    const MonthPage page = MakeMonthPage(c.year, c.month);
    // Guards the index below: the day's entry is at day - 1, so a page too short for the day fails
    // here instead of reading past the vector.
    ASSERT_GE(page.days.size(), static_cast<std::size_t>(c.day));
    const CalendarDay& day = page.days[static_cast<std::size_t>(c.day - 1)];
    EXPECT_EQ(day.civil, (CalendarDate{c.month, c.day, c.year}));
    EXPECT_EQ(HebrewDateText(day.hebrew), c.hebrew);
    EXPECT_EQ(day.lesson, c.lesson);
}

INSTANTIATE_TEST_SUITE_P(Days, CalendarDays,
                         ::testing::Values(DayCase{"Nisan1In5765", 2005, 4, 10, "1 Nisan 5765", 144},
                                           DayCase{"Adar1Day30In5765", 2005, 3, 11, "30 Adar I 5765", 124},
                                           DayCase{"AdarII1In5765", 2005, 3, 12, "1 Adar II 5765", 124},
                                           DayCase{"AdarII3In5765", 2005, 3, 14, "3 Adar II 5765", 125},
                                           DayCase{"ShortKislevEnds5765", 2004, 12, 12, "29 Kislev 5765", 59},
                                           DayCase{"TevethAfterShortKislev", 2004, 12, 13, "1 Teveth 5765", 60},
                                           DayCase{"NewYear5786", 2025, 9, 23, "1 Tishri 5786", 1},
                                           DayCase{"ShortHeshvanEnds5786", 2025, 11, 20, "29 Heshvan 5786", 39},
                                           DayCase{"KislevAfterShortHeshvan", 2025, 11, 21, "1 Kislev 5786", 39},
                                           DayCase{"Kislev30In5786", 2025, 12, 20, "30 Kislev 5786", 60},
                                           DayCase{"AdarInACommonYear", 2026, 2, 18, "1 Adar 5786", 103},
                                           DayCase{"LastOfAdarInACommonYear", 2026, 3, 18, "29 Adar 5786", 123},
                                           DayCase{"Nisan1In5786", 2026, 3, 19, "1 Nisan 5786", 144},
                                           DayCase{"Heshvan30In5787", 2026, 11, 10, "30 Heshvan 5787", 39},
                                           DayCase{"Kislev30In5787", 2026, 12, 10, "30 Kislev 5787", 60},
                                           DayCase{"Adar1Day30In5787", 2027, 3, 9, "30 Adar I 5787", 124},
                                           DayCase{"AdarII1In5787", 2027, 3, 10, "1 Adar II 5787", 124},
                                           DayCase{"Nisan1In5787", 2027, 4, 8, "1 Nisan 5787", 144}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MonthPage, WeekdayOfTheFirstAndTheLengthOfTheMonth) {
    const MonthPage april = MakeMonthPage(2005, 4);
    // firstWeekday counts 0 as Sunday, so 5 is Friday.
    EXPECT_EQ(april.firstWeekday, 5) << "1 April 2005 was a Friday";
    EXPECT_EQ(april.days.size(), 30u);
    // February follows the Gregorian leap rule: 2004 and 2000 have 29 days, while 1900, a century
    // not divisible by 400, has 28.
    EXPECT_EQ(MakeMonthPage(2004, 2).days.size(), 29u);
    EXPECT_EQ(MakeMonthPage(1900, 2).days.size(), 28u);
    EXPECT_EQ(MakeMonthPage(2000, 2).days.size(), 29u);
}

TEST(MonthPage, YearsAndMonthsOutsideTheRangeAreClamped) {
    // Year 1000 and month 0 fall below the range and become kFirstCalendarYear and January. 99999
    // and 13 become kLastCalendarYear and December, whose last day is 31 December 2239.
    const MonthPage early = MakeMonthPage(1000, 0);
    EXPECT_EQ(early.year, kFirstCalendarYear);
    EXPECT_EQ(early.month, 1);
    const MonthPage late = MakeMonthPage(99999, 13);
    EXPECT_EQ(late.year, kLastCalendarYear);
    EXPECT_EQ(late.month, 12);
    EXPECT_EQ(late.days.back().civil, (CalendarDate{12, 31, 2239}));
    EXPECT_GE(late.days.back().lesson, 1);
}

std::vector<std::uint16_t> Range(std::uint16_t first, std::uint16_t last) {
    std::vector<std::uint16_t> out;
    // Both bounds are included, so Range(124, 143) holds 20 lessons.
    for (std::uint16_t n = first; n <= last; ++n) out.push_back(n);
    return out;
}

// Leap years such as 5765 and 5787 reach every lesson; common years 5786 and 5766 miss the 20
// lessons from 124 to 143.
TEST(UnreachedLessons, NoneInALeapYearAdarIIsAndItsEveInACommonOne) {
    EXPECT_TRUE(UnreachedLessons(5765).empty());
    EXPECT_TRUE(UnreachedLessons(5787).empty());
    // Adar's 30th day and Adar II are missing: 124 (30 Adar, 1-2 Adar II) to 143.
    EXPECT_EQ(UnreachedLessons(5786), Range(124, 143));
    EXPECT_EQ(UnreachedLessons(5766), Range(124, 143));
}

}  // namespace
}  // namespace lumenta
