/*
 * Tests the Hebrew calendar's year and month lengths and its conversion to and from the absolute
 * day count. Months are numbered from Nisan as 1, so a year runs from Tishri (7) through Elul (6),
 * and Adar II is month 13 only in leap years. Fixed years cover three kinds of length, fixed days
 * sit on month and year boundaries of 5764 to 5766, and a sweep walks every day from 1583 to 3000.
 */
#include "calendar/hebrew_calendar.h"

#include <gtest/gtest.h>

#include <string>

#include "calendar/gregorian.h"

namespace lumenta {
namespace {

constexpr std::int32_t kHeshvan = 8, kKislev = 9, kTeveth = 10, kShevat = 11, kAdar = 12, kAdarII = 13, kNisan = 1,
                       kElul = 6;

struct YearCase {
    const char* name;
    std::int32_t year;
    bool leap;
    std::int32_t length;
    std::int32_t heshvan;
    std::int32_t kislev;
};

// A year's length follows its Heshvan and Kislev: 5764 has 30 and 30 for 355 days, 5766 has 29 and
// 30 for 354, and leap 5765 has 29 and 29 for 383.
const YearCase kYearCases[] = {
    {"CompleteCommon5764", 5764, false, 355, 30, 30},
    {"DeficientLeap5765", 5765, true, 383, 29, 29},
    {"RegularCommon5766", 5766, false, 354, 29, 30},
};

class HebrewYearTest : public testing::TestWithParam<YearCase> {};

TEST_P(HebrewYearTest, HasItsLengths) {
    const YearCase& c = GetParam();
    EXPECT_EQ(IsHebrewLeapYear(c.year), c.leap);
    EXPECT_EQ(HebrewYearLength(c.year), c.length);
    EXPECT_EQ(HasLongHeshvan(c.year), c.heshvan == 30);
    EXPECT_EQ(HasShortKislev(c.year), c.kislev == 29);
    EXPECT_EQ(HebrewMonthLength(kHeshvan, c.year), c.heshvan);
    EXPECT_EQ(HebrewMonthLength(kKislev, c.year), c.kislev);
}

INSTANTIATE_TEST_SUITE_P(Years, HebrewYearTest, testing::ValuesIn(kYearCases),
                         [](const auto& info) { return std::string(info.param.name); });

// In leap 5765 the first Adar has 30 days and Adar II has 29, while common 5766's single Adar has
// 29.
TEST(HebrewYear, MonthsOf5765) {
    const std::int32_t year = 5765;
    EXPECT_EQ(HebrewMonthLength(kTeveth, year), 29);
    EXPECT_EQ(HebrewMonthLength(kShevat, year), 30);
    EXPECT_EQ(HebrewMonthLength(kAdar, year), 30);
    EXPECT_EQ(HebrewMonthLength(kAdarII, year), 29);
    EXPECT_EQ(HebrewMonthLength(kAdar, 5766), 29);
}

struct DayCase {
    const char* name;
    CalendarDate gregorian;
    CalendarDate hebrew;
};

const DayCase kDayCases[] = {
    {"LastDayOf5764", {9, 15, 2004}, {kElul, 29, 5764}},      {"Tishri1Of5765", {9, 16, 2004}, {7, 1, 5765}},
    {"ShortKislevEnds", {12, 12, 2004}, {kKislev, 29, 5765}}, {"TevethBegins", {12, 13, 2004}, {kTeveth, 1, 5765}},
    {"FirstAdarEnds", {3, 11, 2005}, {kAdar, 30, 5765}},      {"SecondAdarBegins", {3, 12, 2005}, {kAdarII, 1, 5765}},
    {"NisanBegins", {4, 10, 2005}, {kNisan, 1, 5765}},        {"LastDayOf5765", {10, 3, 2005}, {kElul, 29, 5765}},
    {"Tishri1Of5766", {10, 4, 2005}, {7, 1, 5766}},
};

class HebrewDayTest : public testing::TestWithParam<DayCase> {};

TEST_P(HebrewDayTest, ConvertsBothWays) {
    const DayCase& c = GetParam();
    const std::int32_t absolute = AbsoluteFromGregorian(c.gregorian);
    EXPECT_EQ(HebrewFromAbsolute(absolute), c.hebrew);
    EXPECT_EQ(AbsoluteFromHebrew(c.hebrew.month, c.hebrew.day, c.hebrew.year), absolute);
}

INSTANTIATE_TEST_SUITE_P(Days, HebrewDayTest, testing::ValuesIn(kDayCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Pins the epoch on the same count where 1 January of year 1 is day 1; a calendar shifted by whole
// days would still round-trip but fail here.
TEST(HebrewEpoch, Tishri1OfYear1) { EXPECT_EQ(AbsoluteFromHebrew(7, 1, 1), -1373427); }

// Round trip alone would pass a consistent but shifted calendar; each day must also follow
// the day before it, month after month in the year's order.
TEST(HebrewSweep, EveryDayFrom1583To3000) {
    const std::int32_t first = AbsoluteFromGregorian(1, 1, 1583);
    const std::int32_t last = AbsoluteFromGregorian(12, 31, 3000);
    CalendarDate previous = HebrewFromAbsolute(first - 1);
    for (std::int32_t a = first; a <= last; ++a) {
        const CalendarDate h = HebrewFromAbsolute(a);
        const std::int32_t lastMonth = IsHebrewLeapYear(h.year) ? 13 : 12;
        // Month 13 is accepted only in leap years, and each day must fit within its month's
        // length.
        ASSERT_TRUE(h.month >= 1 && h.month <= lastMonth) << a;
        ASSERT_TRUE(h.day >= 1 && h.day <= HebrewMonthLength(h.month, h.year)) << a;
        ASSERT_EQ(AbsoluteFromHebrew(h.month, h.day, h.year), a);

        const bool nextDay = h.year == previous.year && h.month == previous.month && h.day == previous.day + 1;
        // month % lastMonth + 1 wraps the last month to Nisan within the same year (12 to 1 in a
        // common year, 13 to 1 in a leap one). Tishri is excluded on that path because it may only
        // follow Elul, with the year raised by one.
        const bool nextMonth =
            h.day == 1 && previous.day == HebrewMonthLength(previous.month, previous.year) &&
            ((h.year == previous.year && h.month == previous.month % lastMonth + 1 && h.month != 7) ||
             (h.year == previous.year + 1 && h.month == 7 && previous.month == 6));
        ASSERT_TRUE(nextDay || nextMonth) << a << ": " << h.month << '/' << h.day << '/' << h.year << " after "
                                          << previous.month << '/' << previous.day << '/' << previous.year;
        previous = h;
    }
}

}  // namespace
}  // namespace lumenta
