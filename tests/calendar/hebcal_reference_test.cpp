// Compares the calendar with dates computed by an independent program (see
// make_reference.sh beside this file).

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/gregorian.h"
#include "calendar/hebrew_calendar.h"

namespace lumenta {
namespace {

struct ReferenceDay {
    CalendarDate gregorian;
    CalendarDate hebrew;
    std::int32_t weekday;
    int line;
};

std::vector<ReferenceDay> ReadReference() {
    std::vector<ReferenceDay> days;
    std::ifstream in(LUMENTA_HEBCAL_REFERENCE);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        if (text.empty() || text[0] == '#') continue;
        std::istringstream fields(text);
        ReferenceDay day{};
        day.line = line;
        fields >> day.gregorian.year >> day.gregorian.month >> day.gregorian.day >> day.hebrew.month >>
            day.hebrew.day >> day.hebrew.year >> day.weekday;
        EXPECT_FALSE(fields.fail()) << "line " << line << ": " << text;
        if (!fields.fail()) days.push_back(day);
    }
    return days;
}

class HebcalReference : public testing::Test {
protected:
    void SetUp() override {
        // A short or missing file would let every comparison below pass vacuously.
        ASSERT_GE(days_.size(), 300u) << "cannot read " << LUMENTA_HEBCAL_REFERENCE;
    }

    const std::vector<ReferenceDay> days_ = ReadReference();
};

TEST_F(HebcalReference, EveryDateConvertsAlike) {
    for (const ReferenceDay& d : days_) {
        SCOPED_TRACE("line " + std::to_string(d.line));
        const std::int32_t absolute = AbsoluteFromGregorian(d.gregorian);
        EXPECT_EQ(GregorianFromAbsolute(absolute), d.gregorian);
        EXPECT_EQ(HebrewFromAbsolute(absolute), d.hebrew);
        EXPECT_EQ(AbsoluteFromHebrew(d.hebrew.month, d.hebrew.day, d.hebrew.year), absolute);
        EXPECT_EQ(absolute % 7, d.weekday);
    }
}

// The table holds the last day of each month beside the first of the next, and the first and
// last day of each listed year, so lengths can be read from it directly.
TEST_F(HebcalReference, MonthAndYearLengthsAgree) {
    std::map<std::int32_t, CalendarDate> byAbsolute;
    for (const ReferenceDay& d : days_) byAbsolute[AbsoluteFromGregorian(d.gregorian)] = d.hebrew;

    std::map<std::int32_t, std::int32_t> newYear, yearEnd;
    for (const auto& [absolute, hebrew] : byAbsolute) {
        if (hebrew.month == 7 && hebrew.day == 1) newYear[hebrew.year] = absolute;
        if (hebrew.month == 6 && hebrew.day == 29) yearEnd[hebrew.year] = absolute;
        const auto before = byAbsolute.find(absolute - 1);
        if (hebrew.day == 1 && before != byAbsolute.end()) {
            const CalendarDate& last = before->second;
            EXPECT_EQ(HebrewMonthLength(last.month, last.year), last.day) << last.month << '/' << last.year;
        }
    }

    std::set<std::int32_t> lengths;
    for (const auto& [year, start] : newYear) {
        const auto end = yearEnd.find(year);
        if (end == yearEnd.end()) continue;
        const std::int32_t length = end->second - start + 1;
        EXPECT_EQ(HebrewYearLength(year), length) << year;
        lengths.insert(length);
    }
    EXPECT_EQ(lengths, (std::set<std::int32_t>{353, 354, 355, 383, 384, 385}));
}

}  // namespace
}  // namespace lumenta
