/*
 * Checks SelectLesson against a table of cases. Each case installs a fake clock at a fixed date
 * and passes a prior choice, an explicit lesson (0 for none) and a force flag. It then compares
 * the resulting lesson, lastPosition and chosen flag with the expected choice. The table expects a
 * chosen lesson from 1 to 267 to stay unless forced, and 0 or anything past 267 to fall back to
 * the date's lesson. An explicit lesson is expected to become the chosen one whatever the date.
 */
#include "calendar/select_lesson.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/clock.h"
#include "support/fake_platform.h"

namespace lumenta {
namespace {

// Readable names for the chosen field in the table: true marks a lesson the user picked, false one
// taken from the date.
constexpr bool kChosen = true;
constexpr bool kOfTheDate = false;

constexpr LocalDateParts kTishri1 = {2004, 9, 16};  // lesson 1
constexpr LocalDateParts kNisan1 = {2005, 4, 10};   // lesson 144

// One row: the choice held before, the fake date, the explicit lesson argument, the force flag,
// and the choice expected after.
struct SelectCase {
    const char* name;
    LessonChoice before;
    LocalDateParts today;
    std::uint16_t lesson;
    bool forceToday;
    LessonChoice after;
};

// Position survives only when the resulting lesson equals the one before; otherwise it is reset to
// 0. A date outside the lesson count, as in the last two rows, yields lesson 1.
const SelectCase kSelectCases[] = {
    {"ChosenLessonStaysWithoutForce", {50, 7, kChosen}, kNisan1, 0, false, {50, 7, kChosen}},
    {"ForceReturnsToTheDate", {50, 7, kChosen}, kNisan1, 0, true, {144, 0, kOfTheDate}},
    {"SameLessonOfTheDateKeepsPosition", {144, 12, kOfTheDate}, kNisan1, 0, false, {144, 12, kOfTheDate}},
    {"ForcedSameLessonKeepsPosition", {144, 12, kChosen}, kNisan1, 0, true, {144, 12, kOfTheDate}},
    {"OtherLessonOfTheDateResetsPosition", {144, 12, kOfTheDate}, kTishri1, 0, false, {1, 0, kOfTheDate}},
    {"FirstRunTakesTheDate", {0, 0, false}, kNisan1, 0, false, {144, 0, false}},
    {"ExplicitSameLessonIsChosenAndKeepsPosition", {144, 9, kOfTheDate}, kNisan1, 144, true, {144, 9, kChosen}},
    {"ExplicitOtherLessonResetsPosition", {144, 9, kOfTheDate}, kNisan1, 145, false, {145, 0, kChosen}},
    {"ExplicitLessonIgnoresTheDate", {3, 9, kChosen}, kTishri1, 267, true, {267, 0, kChosen}},
    {"ChosenLessonZeroIsNoChoice", {0, 7, kChosen}, kNisan1, 0, false, {144, 0, kOfTheDate}},
    {"ChosenLessonPastTheLastIsNoChoice", {268, 7, kChosen}, kNisan1, 0, false, {144, 0, kOfTheDate}},
    {"ChosenIndexNumberIsNoChoice", {31767, 7, kChosen}, kTishri1, 0, false, {1, 0, kOfTheDate}},
    {"ChosenLastLessonStays", {267, 7, kChosen}, kNisan1, 0, false, {267, 7, kChosen}},
    {"DateBeforeTheCountFallsBackToFirst", {144, 9, kOfTheDate}, {0, 6, 1}, 0, false, {1, 0, kOfTheDate}},
    {"DateBeyondTheCountFallsBackToFirst", {144, 9, kChosen}, {2000000000, 1, 1}, 0, true, {1, 0, kOfTheDate}},
};

class SelectLessonTest : public ::testing::TestWithParam<SelectCase> {};

TEST_P(SelectLessonTest, SettlesLessonPositionAndChoice) {
    const SelectCase& c = GetParam();
    testing::FakeClock clock(c.today);
    // Installs the fake clock as the Clock role for this scope, and SelectLesson reads today
    // through it. The clock is declared first, so it outlives the role.
    const ScopedRole<Clock> installed(&clock);
    const LessonChoice after = SelectLesson(c.before, c.lesson, c.forceToday);
    EXPECT_EQ(after.lesson, c.after.lesson);
    EXPECT_EQ(after.lastPosition, c.after.lastPosition);
    EXPECT_EQ(after.chosen, c.after.chosen);
}

INSTANTIATE_TEST_SUITE_P(Cases, SelectLessonTest, ::testing::ValuesIn(kSelectCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumenta
