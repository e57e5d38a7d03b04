// The current lesson as the record keeps it: the other Flags bits stay, and a lesson the view
// cannot take leaves the reader where it was.

#include "shell/lesson_choice.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "platform/clock.h"
#include "support/fake_platform.h"
#include "view/view_fixture.h"

namespace lumenta {
namespace {

// The fake clock reads this date, so a choice that follows the clock lands on the lesson named
// beside it, which is the number the date-following ChooseLesson call expects.
constexpr LocalDateParts kNisan1 = {2005, 4, 10};  // lesson 144
// An unnamed low bit is mixed in with the named ones, so the flag comparisons fail if any bit
// other than kFlagLessonChosen is lost.
constexpr std::uint32_t kOtherFlags = kFlagReverse | kFlagShowScrollBar | 0x1;

class LessonOnRecord : public testing::ViewTest {
protected:
    // The record starts as a user's own choice: lesson 50, read down to position 7, with the
    // chosen bit set among the other bits.
    void SetUp() override {
        ViewTest::SetUp();
        app.lesson = 50;
        app.lastPosition = 7;
        app.flags = kOtherFlags | kFlagLessonChosen;
    }
    AppState app;
    testing::FakeClock clock{kNisan1};
    ScopedRole<Clock> clockInstalled{&clock};
};

TEST_F(LessonOnRecord, ChoosingChangesOnlyTheChosenBitOfTheFlags) {
    // The trace: with lesson 0 and false the user's choice is kept; with true the clock's lesson
    // 144 replaces it from position 0 and the chosen bit drops; lesson 30 with false is then taken
    // as a new user choice from position 0, setting the bit back.
    ChooseLesson(app, 0, false);
    EXPECT_EQ(LessonChoiceOf(app), (LessonChoice{50, 7, true})) << "the user's choice stands";
    ChooseLesson(app, 0, true);
    EXPECT_EQ(LessonChoiceOf(app), (LessonChoice{144, 0, false}));
    EXPECT_EQ(app.flags, kOtherFlags);
    ChooseLesson(app, 30, false);
    EXPECT_EQ(LessonChoiceOf(app), (LessonChoice{30, 0, true}));
    EXPECT_EQ(app.flags, kOtherFlags | kFlagLessonChosen);
}

TEST_F(LessonOnRecord, ShowingALessonMakesItTheChoiceFromItsTop) {
    MakeView(400, 100);
    app.flags = kOtherFlags;
    app.view = std::move(view);
    ASSERT_EQ(LayoutText(app.view.get(), testing::MakeStream({{testing::kRtlRight, 0, "abc"}}), true),
              LayoutStatus::Done);
    app.view->topLine = 1;
    EXPECT_TRUE(ShowLesson(app, 60, testing::MakeStream({{testing::kRtlRight, 0, "def"}})));
    EXPECT_EQ(LessonChoiceOf(app), (LessonChoice{60, 0, true}));
    EXPECT_EQ(app.view->topLine, 0);
}

struct RefusedCase {
    const char* name;
    bool withView;
    bool withText;  // a stream the view refuses otherwise
};
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class LessonNotShown : public LessonOnRecord, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(LessonNotShown, LeavesTheChoiceAsItWas) {
    const RefusedCase& c = GetParam();
    if (c.withView) {
        MakeView(400, 100);
        app.view = std::move(view);
    }
    // The refused text is a stream of one empty run; without text it is a default-built
    // ParagraphStream.
    ParagraphStream text = c.withText ? testing::MakeStream({{testing::kRtlRight, 0, ""}}) : ParagraphStream{};
    EXPECT_FALSE(ShowLesson(app, 60, std::move(text)));
    // A refused lesson must leave lesson, position and flags exactly as SetUp set them.
    EXPECT_EQ(LessonChoiceOf(app), (LessonChoice{50, 7, true}));
    EXPECT_EQ(app.flags, kOtherFlags | kFlagLessonChosen);
}

INSTANTIATE_TEST_SUITE_P(Cases, LessonNotShown,
                         ::testing::Values(RefusedCase{"NoText", true, false}, RefusedCase{"NoView", false, true},
                                           RefusedCase{"TextTheViewRefuses", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumenta
