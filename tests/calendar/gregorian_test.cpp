/*
 * Checks the Gregorian conversions at fixed dates on the boundaries of the leap rules, then over
 * every day from 1583 to 3000. The fixed cases tie together day of year, absolute day count and
 * weekday. The sweep requires consecutive counts to give consecutive calendar days, which a round
 * trip alone would not catch.
 */
#include "calendar/gregorian.h"

#include <gtest/gtest.h>

#include <string>

namespace lumenta {
namespace {

struct GregorianCase {
    const char* name;
    CalendarDate date;
    std::int32_t absolute;
    std::int32_t dayOfYear;
    std::int32_t weekday;  // 0 = Sunday
};

// Day 1 is 1 January of year 1. Day of year 60 for 1 March 1700 means a 28-day February (31 + 28 +
// 1), while 29 February 2000 is day 60 because 2000 keeps its leap day.
const GregorianCase kGregorianCases[] = {
    {"FirstDayOfTheCount", {1, 1, 1}, 1, 1, 1},
    {"EndOfFourHundredYearCycle", {12, 31, 1600}, 584388, 366, 0},
    {"MarchOfCommonCentury", {3, 1, 1700}, 620607, 60, 1},
    {"LastFebruaryDayOfCommonCentury", {2, 28, 1900}, 693654, 59, 3},
    {"MarchAfterCommonCentury", {3, 1, 1900}, 693655, 60, 4},
    {"LeapDayOfLeapCentury", {2, 29, 2000}, 730179, 60, 2},
    {"CenturyCycleBranch", {12, 31, 2000}, 730485, 366, 0},
    {"HebrewNewYear5765", {9, 16, 2004}, 731840, 260, 4},
    {"FourYearCycleBranch", {12, 31, 2004}, 731946, 366, 5},
    {"DayAfterFourYearCycle", {1, 1, 2005}, 731947, 1, 6},
    {"EndOfSweep", {12, 31, 3000}, 1095727, 365, 3},
};

class GregorianTest : public testing::TestWithParam<GregorianCase> {};

TEST_P(GregorianTest, ConvertsBothWays) {
    const GregorianCase& c = GetParam();
    EXPECT_EQ(GregorianDayOfYear(c.date.month, c.date.day, c.date.year), c.dayOfYear);
    EXPECT_EQ(AbsoluteFromGregorian(c.date), c.absolute);
    EXPECT_EQ(GregorianFromAbsolute(c.absolute), c.date);
    // The weekday is the count mod 7 with 0 as Sunday: 730179 leaves 2, a Tuesday.
    EXPECT_EQ(c.absolute % 7, c.weekday);
}

INSTANTIATE_TEST_SUITE_P(Dates, GregorianTest, testing::ValuesIn(kGregorianCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each day of the sweep must follow the one before it in the calendar, not merely convert back.
TEST(GregorianSweep, ConsecutiveDaysFollowEachOther) {
    const std::int32_t first = AbsoluteFromGregorian(1, 1, 1583);
    const std::int32_t last = AbsoluteFromGregorian(12, 31, 3000);
    // Day first - 1 must be 31 December 1582, so the loop's first comparison starts from a known
    // date.
    CalendarDate previous = GregorianFromAbsolute(first - 1);
    ASSERT_EQ(previous, (CalendarDate{12, 31, 1582}));
    for (std::int32_t a = first; a <= last; ++a) {
        const CalendarDate date = GregorianFromAbsolute(a);
        const bool nextDay = date.month == previous.month && date.year == previous.year && date.day == previous.day + 1;
        const bool nextMonth = date.day == 1 && previous.year == date.year && date.month == previous.month + 1;
        const bool nextYear = date.day == 1 && date.month == 1 && previous.month == 12 && previous.day == 31 &&
                              date.year == previous.year + 1;
        ASSERT_TRUE(nextDay || nextMonth || nextYear) << a << ": " << date.year << '-' << date.month << '-' << date.day;
        ASSERT_EQ(AbsoluteFromGregorian(date), a);
        previous = date;
    }
}

}  // namespace
}  // namespace lumenta
