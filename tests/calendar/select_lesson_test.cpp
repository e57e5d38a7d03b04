#include "calendar/select_lesson.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/clock.h"

namespace lumenta {
namespace {

constexpr std::uint32_t kOtherFlags = kFlagReverse | 0x1;
constexpr std::uint32_t kChosen = kFlagLessonChosen | kOtherFlags;
constexpr std::uint32_t kOfTheDate = kOtherFlags;

constexpr LocalDateParts kTishri1 = {2004, 9, 16};  // lesson 1
constexpr LocalDateParts kNisan1 = {2005, 4, 10};   // lesson 144

// The part of the application record that lesson selection reads and writes.
struct LessonFields {
    std::uint16_t lesson;
    std::uint16_t lastPosition;
    std::uint32_t flags;
};

struct SelectCase {
    const char* name;
    LessonFields before;
    LocalDateParts today;
    std::uint16_t lesson;
    bool forceToday;
    LessonFields after;
};

const SelectCase kSelectCases[] = {
    {"ChosenLessonStaysWithoutForce", {50, 7, kChosen}, kNisan1, 0, false,
     {50, 7, kChosen}},
    {"ForceReturnsToTheDate", {50, 7, kChosen}, kNisan1, 0, true,
     {144, 0, kOfTheDate}},
    {"SameLessonOfTheDateKeepsPosition", {144, 12, kOfTheDate}, kNisan1, 0, false,
     {144, 12, kOfTheDate}},
    {"ForcedSameLessonKeepsPosition", {144, 12, kChosen}, kNisan1, 0, true,
     {144, 12, kOfTheDate}},
    {"OtherLessonOfTheDateResetsPosition", {144, 12, kOfTheDate}, kTishri1, 0, false,
     {1, 0, kOfTheDate}},
    {"FirstRunTakesTheDate", {0, 0, 0}, kNisan1, 0, false, {144, 0, 0}},
    {"ExplicitSameLessonIsChosenAndKeepsPosition", {144, 9, kOfTheDate}, kNisan1, 144,
     true, {144, 9, kChosen}},
    {"ExplicitOtherLessonResetsPosition", {144, 9, kOfTheDate}, kNisan1, 145, false,
     {145, 0, kChosen}},
    {"ExplicitLessonIgnoresTheDate", {3, 9, kChosen}, kTishri1, 267, true,
     {267, 0, kChosen}},
    {"ChosenLessonZeroIsNoChoice", {0, 7, kChosen}, kNisan1, 0, false,
     {144, 0, kOfTheDate}},
    {"ChosenLessonPastTheLastIsNoChoice", {268, 7, kChosen}, kNisan1, 0, false,
     {144, 0, kOfTheDate}},
    {"ChosenIndexNumberIsNoChoice", {31767, 7, kChosen}, kTishri1, 0, false,
     {1, 0, kOfTheDate}},
    {"ChosenLastLessonStays", {267, 7, kChosen}, kNisan1, 0, false,
     {267, 7, kChosen}},
    {"DateBeforeTheCountFallsBackToFirst", {144, 9, kOfTheDate}, {0, 6, 1}, 0, false,
     {1, 0, kOfTheDate}},
    {"DateBeyondTheCountFallsBackToFirst", {144, 9, kChosen}, {2000000000, 1, 1}, 0, true,
     {1, 0, kOfTheDate}},
};

class SelectLessonTest : public testing::TestWithParam<SelectCase> {
protected:
    void TearDown() override { SetLocalDateOverride(std::nullopt); }
};

TEST_P(SelectLessonTest, SettlesLessonPositionAndChoice) {
    const SelectCase& c = GetParam();
    SetLocalDateOverride(c.today);
    AppState app;
    app.lesson = c.before.lesson;
    app.lastPosition = c.before.lastPosition;
    app.flags = c.before.flags;
    SelectLesson(app, c.lesson, c.forceToday);
    EXPECT_EQ(app.lesson, c.after.lesson);
    EXPECT_EQ(app.lastPosition, c.after.lastPosition);
    EXPECT_EQ(app.flags, c.after.flags);
}

INSTANTIATE_TEST_SUITE_P(Cases, SelectLessonTest, testing::ValuesIn(kSelectCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Start-up and the commands go through the application record of the run.
TEST(SelectLessonOnApp, StartWithTodaySwitchOnAFixedDate) {
    SetLocalDateOverride(kNisan1);
    AppState& app = App();
    app.lesson = 50;
    app.lastPosition = 7;
    app.flags = kChosen;
    app.todaySwitch = true;
    SelectLesson(0, app.todaySwitch);
    EXPECT_EQ(app.lesson, 144);
    EXPECT_EQ(app.lastPosition, 0);
    EXPECT_EQ(app.flags, kOfTheDate);
    app.todaySwitch = false;
    SetLocalDateOverride(std::nullopt);
}

}  // namespace
}  // namespace lumenta
