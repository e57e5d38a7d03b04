/*
 * Checks LessonsOfDays, which turns an inclusive range of calendar dates into the lessons read on
 * those days, each given once and in the order of the days. Each case holds first and last dates
 * as month, day and year, and the expected list. Neighbouring days that share one lesson give it
 * once, and a last date before the first gives an empty list.
 */
#include "shell/lesson_printout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumenta {
namespace {

struct DaysCase {
    const char* name;
    CalendarDate first, last;
    std::vector<int> lessons;
};

class PrintedDays : public ::testing::TestWithParam<DaysCase> {};

TEST_P(PrintedDays, GiveEachDaysLessonOnceInTheOrderOfTheDays) {
    EXPECT_EQ(LessonsOfDays(GetParam().first, GetParam().last), GetParam().lessons);
}

// 10 March 2005 is Adar I 29 (lesson 123); 11 March Adar I 30 and 12 March Adar II 1 share 124;
// 9 May is Nisan 30 (164), 10 May Iyyar 1 (165).
INSTANTIATE_TEST_SUITE_P(Ranges, PrintedDays,
                         ::testing::Values(DaysCase{"OneDay", {3, 10, 2005}, {3, 10, 2005}, {123}},
                                           DaysCase{"AdarIIntoAdarII", {3, 10, 2005}, {3, 12, 2005}, {123, 124}},
                                           DaysCase{"AcrossAMonthsEnd", {5, 9, 2005}, {5, 10, 2005}, {164, 165}},
                                           DaysCase{"LastBeforeFirst", {3, 12, 2005}, {3, 10, 2005}, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumenta
