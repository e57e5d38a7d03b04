// Search Again through the real main window, over the stored edition.

#include "shell/main_window_fixture.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "shell/command_ids.h"
#include "store/lesson_store.h"

namespace lumenta {
namespace {

class SearchWindow : public testing::MainWindowTest {
protected:
    // The lesson, the chosen flag and the pattern are set before Open so the window starts on
    // them.
    void OpenOn(std::uint16_t lesson, const std::string& pattern) {
        App().lesson = lesson;
        App().flags |= kFlagLessonChosen;
        std::copy(pattern.begin(), pattern.end(), App().searchString.begin());
        Open();
        ASSERT_NE(App().view, nullptr);
    }
    // The view's text bytes from matchStart up to matchEnd, the part the search highlighted.
    std::string Highlighted() {
        const TextView& view = View();
        return {reinterpret_cast<const char*>(view.text.data()) + view.matchStart,
                static_cast<std::size_t>(view.matchEnd - view.matchStart)};
    }
    // Counts pixels of exactly that colour, inside the page rectangle only.
    int CountOnPage(Rgb colour) {
        const Surface& surface = *WindowSurface(window);
        int count = 0;
        for (int y = View().pageTop; y < View().pageTop + View().pageHeight; ++y)
            for (int x = View().pageLeft; x < View().pageLeft + View().pageWidth; ++x)
                count += surface.PixelAt(x, y) == colour;
        return count;
    }
};

// Lesson 31's own number in its subtitle, in display order: alef, gershayim, lamed.
const std::string kThirtyFirst = "a\"m";

TEST_F(SearchWindow, EnterFindsTheNextLessonWithTheHitAndShowsItHighlighted) {
    OpenOn(30, kThirtyFirst);
    // There is no yellow before the search, so what is counted afterwards comes from it.
    ASSERT_EQ(CountOnPage(kYellow), 0);
    // Enter in the main window searches on from lesson 30 with the stored pattern.
    EXPECT_EQ(SendWindowMessage(window, KeyMessage(kKeyEnter)), 0);
    EXPECT_EQ(App().lesson, 31);
    EXPECT_EQ(Highlighted(), kThirtyFirst);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_GT(CountOnPage(kYellow), 100) << "the highlight and the banner";
    EXPECT_GT(CountOnPage(kRed), 20) << "the banner's frame and its title";
}

TEST_F(SearchWindow, SearchAgainHighlightsAHitInTheSameLesson) {
    OpenOn(30, "30.14");
    const ParagraphStream* shown = &View().text;
    const std::uint8_t* before = shown->data();
    EXPECT_EQ(SendWindowMessage(window, CommandMessage(kCommandSearchAgain)), 0);
    EXPECT_EQ(App().lesson, 30);
    // The same buffer pointer shows the view kept lesson 30's text instead of loading it again.
    EXPECT_EQ(View().text.data(), before) << "the lesson was not loaded again";
    EXPECT_EQ(Highlighted(), "30.14");
    EXPECT_GT(View().topLine, 0);
}

TEST_F(SearchWindow, APatternFoundNowhereSaysSoOverTheMainWindow) {
    OpenOn(30, "zzzzzzzzzz");
    const std::uint16_t top = View().topLine;
    EXPECT_EQ(SendWindowMessage(window, CommandMessage(kCommandSearchAgain)), 0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Not Found!");
    // Here the Not Found! box belongs to the main window, as no dialog is open.
    EXPECT_EQ(boxes.shown[0].owner, window);
    EXPECT_EQ(App().lesson, 30);
    EXPECT_EQ(View().topLine, top);
}

// The footer is part of every lesson: past its hit in the current lesson, the next one is the
// same words in the next lesson's footer.
TEST_F(SearchWindow, AFooterHitIsFoundAgainInTheNextLesson) {
    const std::string words = "Lower Riverbank";
    OpenOn(30, words);
    EXPECT_EQ(SendWindowMessage(window, CommandMessage(kCommandSearchAgain)), 0);
    EXPECT_EQ(App().lesson, 30);
    EXPECT_EQ(Highlighted(), words);
    const std::uint16_t inThirty = View().matchStart;
    // The second Search Again starts past the first hit, so it lands in lesson 31.
    EXPECT_EQ(SendWindowMessage(window, CommandMessage(kCommandSearchAgain)), 0);
    EXPECT_EQ(App().lesson, 31);
    EXPECT_EQ(Highlighted(), words);
    // A start within the last 1200 bytes of the text counts as the footer.
    EXPECT_GT(View().matchStart, View().text.size() - 1200) << "in the footer, not " << inThirty;
    EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
}  // namespace lumenta
