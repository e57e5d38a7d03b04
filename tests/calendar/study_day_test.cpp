// The day that begins in the evening: from the chosen time on, today's lesson is the next
// civil day's.

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "calendar/gregorian.h"
#include "calendar/lesson_schedule.h"
#include "calendar/study_day.h"
#include "platform/role.h"
#include "support/fake_platform.h"

namespace lumenta {
namespace {

constexpr int At(int hour, int minute) { return hour * 60 + minute; }

struct EveningCase {
    const char* name;
    LocalDateParts date;
    int minute;                       // the local time of day
    std::optional<int> newDayMinute;  // none: the option is off
    LocalDateParts studyDate;
    std::uint16_t lesson;
};

class EveningDay : public ::testing::TestWithParam<EveningCase> {
protected:
    void TearDown() override { SetNewDayBegins(std::nullopt); }
};

TEST_P(EveningDay, TakesTheNextDaysLessonFromTheChosenTime) {
    const EveningCase& c = GetParam();
    testing::FakeClock clock(c.date, c.minute);
    const ScopedRole<Clock> installed(&clock);
    SetNewDayBegins(c.newDayMinute);
    const CalendarDate today = LocalToday();
    EXPECT_EQ(today, (CalendarDate{c.studyDate.month, c.studyDate.day, c.studyDate.year}));
    EXPECT_EQ(LessonForDay(AbsoluteFromGregorian(today)), c.lesson);
}

// 10 March 2005 is Adar I 29 of 5765 (lesson 123), 11 March Adar I 30 (124), 12 March Adar II 1
// (124); 9 May 2005 is Nisan 30 (164), 10 May Iyyar 1 (165); 1 April 2005 is Adar II 21 (139),
// 1 January 2005 Teveth 20 (74), 29 February 2004 Adar 7 of 5764 (107).
INSTANTIATE_TEST_SUITE_P(
    Times, EveningDay,
    ::testing::Values(EveningCase{"OffAtNight", {2005, 3, 10}, At(23, 59), std::nullopt, {2005, 3, 10}, 123},
                      EveningCase{"MinuteBefore", {2005, 3, 10}, At(19, 59), At(20, 0), {2005, 3, 10}, 123},
                      EveningCase{"OnTheMinute", {2005, 3, 10}, At(20, 0), At(20, 0), {2005, 3, 11}, 124},
                      EveningCase{"MinuteAfter", {2005, 3, 10}, At(20, 1), At(20, 0), {2005, 3, 11}, 124},
                      EveningCase{"AdarIIntoAdarII", {2005, 3, 11}, At(20, 1), At(20, 0), {2005, 3, 12}, 124},
                      EveningCase{"MorningAfterAdarI", {2005, 3, 12}, At(8, 0), At(20, 0), {2005, 3, 12}, 124},
                      EveningCase{"HebrewMonthEndBefore", {2005, 5, 9}, At(19, 59), At(20, 0), {2005, 5, 9}, 164},
                      EveningCase{"HebrewMonthEndAfter", {2005, 5, 9}, At(20, 1), At(20, 0), {2005, 5, 10}, 165},
                      EveningCase{"CivilMonthEnd", {2005, 3, 31}, At(20, 1), At(20, 0), {2005, 4, 1}, 139},
                      EveningCase{"CivilYearEnd", {2004, 12, 31}, At(21, 30), At(21, 30), {2005, 1, 1}, 74},
                      EveningCase{"LeapDay", {2004, 2, 28}, At(18, 0), At(17, 45), {2004, 2, 29}, 107},
                      EveningCase{"MidnightIsTheCivilDay", {2005, 3, 10}, At(0, 0), At(0, 0), {2005, 3, 10}, 123},
                      EveningCase{"OutOfRangeIsOff", {2005, 3, 10}, At(23, 59), 24 * 60, {2005, 3, 10}, 123}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumenta
