// Find All over the stored edition against Search Again repeated over it, and the context
// words of a match.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "record/app_state.h"
#include "search/find_all.h"
#include "search/search_again.h"
#include "search/search_keyboard.h"
#include "shell/search_command.h"
#include "store/lesson_store.h"
#include "support/message_capture.h"
#include "view/line_layout.h"
#include "view/page_drawing.h"
#include "view/view_fixture.h"

namespace lumenta {
namespace {

// A pattern typed in reading order, as the search box stores it.
std::array<char, 34> Stored(std::u16string_view typed) {
    std::array<char, 34> pattern{};
    // The array starts zeroed, so any byte StoreSearchString does not write stays zero.
    StoreSearchString(SearchInput(typed, 1488), 1488, pattern);
    return pattern;
}

// Letters only: the points are not looked at by the search, and their order may differ.
std::u16string Unpointed(const std::u16string& text) {
    std::u16string out;
    for (char16_t c : text)
        if (c < 0x0591 || c > 0x05C7) out += c;
    return out;
}

struct PatternCase {
    const char* name;
    std::u16string_view typed;
};

class FindAllAgainstSearchAgain : public testing::ViewTest, public ::testing::WithParamInterface<PatternCase> {
protected:
    // Clears the shared application record (its view, lesson and pattern) so no later test
    // inherits this test's view.
    void TearDown() override {
        App().view = nullptr;
        App().lesson = 0;
        App().searchString = {};
        ViewTest::TearDown();
    }
    // Redraws the application's view after each hit and ignores the bookmark mark.
    struct PageReader final : RecordSearchReader {
        void RedrawView() override { DrawPage(App().view.get(), true); }
        void UpdateBookmarkCheck(WindowHandle) override {}
    };
};

// Every hit that Search Again shows, from the end of the last lesson once round the edition.
TEST_P(FindAllAgainstSearchAgain, SameHitsInTheSameOrder) {
    const std::array<char, 34> pattern = Stored(GetParam().typed);
    const std::vector<FoundMatch> found = FindAll(pattern);

    MakeView(300, 200);
    App().view = std::move(ViewTest::view);
    App().lesson = kLessonCount;
    TextView* view = App().view.get();
    ASSERT_EQ(LayoutText(view, LoadRecord(kLessonCount), true), LayoutStatus::Done);
    // The top line at maxTopLine in the last lesson puts the start at the end of the edition, so
    // searching on wraps to its beginning and the hits come in FindAll's order.
    view->topLine = view->maxTopLine;
    testing::MessageCapture boxes;
    PageReader reader;
    std::vector<FoundMatch> shown;
    // Stops when SearchAgain does not return 1, when a hit repeats the first one shown (the round
    // is closed), or after found.size() + 2 hits so a mismatch cannot loop for ever.
    while (shown.size() <= found.size() + 1) {
        if (SearchAgain(reader, pattern, nullptr) != 1) break;
        const FoundMatch hit{App().lesson, App().view->matchStart, App().view->matchEnd, {}};
        if (!shown.empty() && hit.lesson == shown.front().lesson && hit.matchStart == shown.front().matchStart) break;
        shown.push_back(hit);
    }
    EXPECT_EQ(found.empty(), std::string(GetParam().name) == "Nowhere");
    ASSERT_EQ(shown.size(), found.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].lesson, shown[i].lesson) << "hit " << i;
        EXPECT_EQ(found[i].matchStart, shown[i].matchStart) << "hit " << i;
        EXPECT_EQ(found[i].matchEnd, shown[i].matchEnd) << "hit " << i;
        if (HasFailure()) break;
    }
    // Exactly one message box (the not-found one) when nothing matches, none otherwise.
    EXPECT_EQ(boxes.shown.size(), found.empty() ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Patterns, FindAllAgainstSearchAgain,
                         ::testing::Values(PatternCase{"OneWord", u"הספר"}, PatternCase{"PointedWord", u"הַסֵּפֶר"},
                                           PatternCase{"InTheFooter", u"בהצלחה"}, PatternCase{"TwoWords", u"את הדבר"},
                                           PatternCase{"OneLetterWildcard", u"ס?ר"},
                                           PatternCase{"RunWildcard", u"ספר*זה"},
                                           PatternCase{"DigitsAndSigns", u"י\"ב"}, PatternCase{"Nowhere", u"זזז"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FindAll, StepsGiveTheWholeRunLessonByLesson) {
    // Twice in the footer of every lesson, and nowhere else.
    const std::array<char, 34> pattern = Stored(u"השיעורים");
    FindAllRun run(pattern);
    std::vector<FoundMatch> stepped;
    int steps = 0;
    // Each Step(10, …) searches ten more lessons and appends their matches. After step k,
    // LessonsSearched is 10k and the last match lies in lesson 10k.
    while (run.Step(10, stepped)) {
        ++steps;
        EXPECT_EQ(run.LessonsSearched(), 10 * steps);
        EXPECT_EQ(stepped.back().lesson, 10 * steps) << "the footer is in every lesson";
    }
    EXPECT_TRUE(run.Done());
    EXPECT_EQ(run.LessonsSearched(), kLessonCount);
    const std::vector<FoundMatch> whole = FindAll(pattern);
    ASSERT_EQ(stepped.size(), whole.size());
    // Two footer matches per lesson make 2 × kLessonCount in all.
    EXPECT_EQ(whole.size(), 2u * kLessonCount);
}

TEST(FindAll, EmptyPatternFindsNothingAndIsDone) {
    const std::array<char, 34> pattern{};
    FindAllRun run(pattern);
    EXPECT_TRUE(run.Done());
    EXPECT_TRUE(FindAll(pattern).empty());
    // A pattern holding only a qamats point is empty once points are skipped, so it finds nothing.
    EXPECT_TRUE(FindAll(Stored(u"\u05B8")).empty()) << "a point alone";
}

TEST(FindAll, LessonsThatDoNotLoadAreSkipped) {
    const std::array<char, 34> pattern = Stored(u"בהצלחה");
    const std::vector<FoundMatch> found =
        FindAll(pattern, [](int n) { return n % 2 == 0 ? LoadRecord(n) : ParagraphStream{}; });
    ASSERT_FALSE(found.empty());
    for (const FoundMatch& match : found) EXPECT_EQ(match.lesson % 2, 0);
}

struct ContextCase {
    const char* name;
    std::u16string_view typed;
    std::u16string before, match, after;
};

class MatchContextCases : public ::testing::TestWithParam<ContextCase> {};

// The first match in lesson 12: its words in reading order, a few each side.
TEST_P(MatchContextCases, WordsAroundTheMatchInReadingOrder) {
    const std::vector<FoundMatch> found = FindAll(Stored(GetParam().typed));
    const auto in12 = std::find_if(found.begin(), found.end(), [](const FoundMatch& m) { return m.lesson == 12; });
    ASSERT_NE(in12, found.end());
    const ParagraphStream text = LoadRecord(12);
    // The context is up to four words on each side of the match, and none before it when the match
    // opens its paragraph, as the cases below show. It is compared with the points removed.
    const MatchContext context = ContextOfMatch(text.bytes(), *in12);
    EXPECT_EQ(Unpointed(context.before), GetParam().before);
    EXPECT_EQ(Unpointed(context.match), GetParam().match);
    EXPECT_EQ(Unpointed(context.after), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Lesson12, MatchContextCases,
    ::testing::Values(ContextCase{"OpensTheParagraph", u"הספר הזה", u"", u"הספר הזה", u"פתוח לפני כלם, וכל"},
                      ContextCase{"InsideTheParagraph", u"לקרא בו", u"כלם, וכל אחד יכול", u"לקרא בו",
                                  u"כפי כחו. מי ששואל"},
                      ContextCase{"Wildcard", u"יכ?ל", u"לפני כלם, וכל אחד", u"יכול", u"לקרא בו כפי כחו."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumenta
