// Hit testing, toggling sections, revealing the current lesson and carrying the expansion
// over a relayout, on the fixed-width test surface.

#include "index/index_fixture.h"

namespace lumenta {
namespace {

using testing::Entry;
using testing::IndexViewTest;
using testing::kHeading;
using testing::kLink;
using testing::kOpenHeading;
using testing::kShownLink;
using testing::MakeIndex;

constexpr std::uint16_t kFirstHeading = 0xBFFE;
constexpr std::uint16_t kSecondHeading = 0xBFFB;

class IndexSections : public IndexViewTest {
protected:
    // Replaces view_ on each call, so a reference from an earlier call no longer points at a live
    // view.
    IndexView& LayOut(const std::vector<Entry>& entries, int width = 200, int height = 200) {
        view_ = MakeView(width, height);
        EXPECT_EQ(IndexViewLayout(view_.get(), MakeIndex(entries), false), IndexStatus::Done);
        return *view_;
    }
    // Held by the fixture so the reference LayOut returns stays valid for the whole test.
    IndexViewOwner view_;
};

// Lines of TwoSections at width 200: headings "abc" at x 157..187 (25 high), links at
// 154..174 (20 high).
struct TapCase {
    const char* name;
    bool expandFirst;
    int height;
    int x, y;
    // A heading answers -(key - 0x8000), for 0xBFFE -0x3FFE; a link answers key - 0x4000, its
    // lesson; 0 means nothing was hit.
    int result;
    int visibleAfter;
};

class IndexTaps : public IndexSections, public ::testing::WithParamInterface<TapCase> {};

TEST_P(IndexTaps, AnswerAsTheTapFalls) {
    const TapCase& c = GetParam();
    IndexView& view = LayOut(testing::TwoSections(), 200, c.height);
    if (c.expandFirst) IndexViewToggle(&view, 0);
    EXPECT_EQ(IndexViewHitTest(&view, c.x, c.y), c.result);
    EXPECT_EQ(view.visibleCount, c.visibleAfter);
}

// Traced on the layout above: collapsed, heading 1 covers y 0 to 25 and heading 2 follows, with y
// 25 still on the first; its text, the space right of it and its marker up to x 200 toggle it and
// show four lines, but x 150 is left of the text and x 201 outside the view. Expanded, the links
// fill y 25 to 45 and 45 to 65, so y 30 is link 1 and y 50 link 2; a link's marker takes x 185 but
// not x 190, and at height 60 the second link is cut, so y 55 misses.
INSTANTIATE_TEST_SUITE_P(Cases, IndexTaps,
                         ::testing::Values(TapCase{"OnAHeadingToggles", false, 200, 170, 10, -0x3FFE, 4},
                                           TapCase{"OnAHeadingsMarkerToggles", false, 200, 195, 10, -0x3FFE, 4},
                                           TapCase{"RightOfAHeadingToTheEdgeToggles", false, 200, 200, 10, -0x3FFE, 4},
                                           TapCase{"LeftOfAHeadingDoesNothing", false, 200, 150, 10, 0, 2},
                                           TapCase{"OnTheLinesLowerEdgeHitsIt", false, 200, 170, 25, -0x3FFE, 4},
                                           TapCase{"OnTheSecondHeading", false, 200, 170, 26, -0x3FFB, 4},
                                           TapCase{"BelowTheLastLine", false, 200, 170, 60, kIndexMissedLine, 2},
                                           TapCase{"OutsideTheView", false, 200, 201, 10, 0, 2},
                                           TapCase{"OnALinkChoosesItsLesson", true, 200, 160, 30, 1, 4},
                                           TapCase{"OnALinksMarkerChoosesItsLesson", true, 200, 185, 50, 2, 4},
                                           TapCase{"RightOfALinksMarkerDoesNothing", true, 200, 190, 30, 0, 4},
                                           TapCase{"LeftOfALinkDoesNothing", true, 200, 100, 30, 0, 4},
                                           TapCase{"OnALineThatFitsOnlyInPart", true, 60, 160, 55, kIndexMissedLine,
                                                   4}),
                         [](const ::testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

TEST_F(IndexSections, HitTestWithoutAViewOrStreamIsZero) {
    EXPECT_EQ(IndexViewHitTest(nullptr, 1, 1), 0);
    // A view that was created but never laid out has no lines to hit.
    auto view = MakeView(100, 100);
    EXPECT_EQ(IndexViewHitTest(view.get(), 1, 1), 0);
}

TEST_F(IndexSections, ExpandShowsOneLevelAndCollapseHidesTheSection) {
    IndexView& view = LayOut(testing::TwoSections());
    EXPECT_EQ(IndexViewToggle(&view, 3), -0x3FFB);
    EXPECT_EQ(ShownKeys(view), (std::vector<std::uint16_t>{kFirstHeading, kSecondHeading, 0x4003, 0x4004}));
    EXPECT_TRUE(view.lines[3].flags & kIndexExpanded);
    IndexViewToggle(&view, 3);
    EXPECT_EQ(ShownKeys(view), (std::vector<std::uint16_t>{kFirstHeading, kSecondHeading}));
    EXPECT_FALSE(view.lines[3].flags & kIndexExpanded);
}

TEST_F(IndexSections, NestedHeadingsKeepTheirOwnState) {
    IndexView& view = LayOut({{0xBFFE, kHeading, 1, "ab"},
                              {0xBFFD, 0x4C, 2, "cd"},  // a nested heading, expanded but hidden
                              {0x4001, kLink, 3, "ef"},
                              {0x4002, kLink, 2, "gh"},
                              {0xBFFA, kHeading, 1, "ij"}});
    // Expanding the outer heading shows only its indent-2 children; 0x4001 at indent 3 stays
    // hidden though its parent's expanded bit is set.
    IndexViewToggle(&view, 0);
    EXPECT_EQ(ShownKeys(view), (std::vector<std::uint16_t>{0xBFFE, 0xBFFD, 0x4002, 0xBFFA}));
    EXPECT_TRUE(view.lines[1].flags & kIndexExpanded) << "shown with its own expanded bit";
    // Collapsing the outer heading hides both levels again.
    IndexViewToggle(&view, 0);
    EXPECT_EQ(ShownKeys(view), (std::vector<std::uint16_t>{0xBFFE, 0xBFFA}));
}

TEST_F(IndexSections, AHeadingWithNothingUnderItChangesOnlyItself) {
    // The bookmarks heading when none of its lessons is in the index, then the index itself.
    IndexView& view = LayOut({{0x8877, kOpenHeading, 1, "bkmk"},
                              {0xBFFE, kHeading, 1, "abc"},
                              {0x4001, kLink, 2, "de"},
                              {0xBFFB, kHeading, 1, "hij"},
                              {0x4003, kLink, 2, "kl"}});
    // The next entry is a heading at the same indent 1, so the bookmarks heading has no children:
    // only its expanded bit clears, and the second toggle leaves the shown lines as they were.
    IndexViewToggle(&view, 0);
    EXPECT_EQ(ShownKeys(view), (std::vector<std::uint16_t>{0x8877, 0xBFFE, 0xBFFB}));
    EXPECT_FALSE(view.lines[0].flags & kIndexExpanded);
    IndexViewToggle(&view, 0);
    EXPECT_EQ(ShownKeys(view), (std::vector<std::uint16_t>{0x8877, 0xBFFE, 0xBFFB}));
    EXPECT_EQ(view.visibleCount, 3);
}

TEST_F(IndexSections, AWrappedHeadingIsOneEntryWhicheverLineIsTapped) {
    // Width 80: the heading "abcdef ghijkl" takes two lines, both 25 high.
    IndexView& view =
        LayOut({{0xBFFE, kHeading, 1, "abcdef ghijkl"}, {0x4001, kLink, 2, "de"}, {0xBFFB, kHeading, 1, "hij"}}, 80);
    // Width 80 leaves 67 pixels, six glyphs, so "ghijkl" after the space forms lines[0] and
    // "abcdef" lines[1]; both carry the heading's key.
    ASSERT_EQ(view.lines[0].key, view.lines[1].key);
    // y 30 falls on lines[1], which spans 25 to 50 below the first 25-pixel line.
    EXPECT_EQ(IndexViewHitTest(&view, 70, 30), -0x3FFE) << "the heading's second line";
    EXPECT_TRUE(view.lines[0].flags & kIndexExpanded) << "the box is drawn from the first line";
    EXPECT_TRUE(view.lines[1].flags & kIndexExpanded);
    EXPECT_EQ(ShownKeys(view), (std::vector<std::uint16_t>{0xBFFE, 0xBFFE, 0x4001, 0xBFFB}));
    IndexViewToggle(&view, 0);
    EXPECT_EQ(ShownKeys(view), (std::vector<std::uint16_t>{0xBFFE, 0xBFFE, 0xBFFB})) << "the heading stays whole";
    EXPECT_FALSE(view.lines[1].flags & kIndexExpanded);
}

TEST_F(IndexSections, ACollapseNearTheEndLeavesTheTopLineOnTheLastPage) {
    std::vector<Entry> entries{{0xBFFE, kHeading, 1, "ab"}};
    for (int i = 1; i <= 8; ++i) entries.push_back({static_cast<std::uint16_t>(0x4000 + i), kLink, 2, "cd"});
    IndexView& view = LayOut(entries, 200, 50);
    IndexViewToggle(&view, 0);
    ASSERT_EQ(view.visibleCount, 9);
    view.topLine = view.maxTopLine;
    ASSERT_EQ(view.topLine, 7);
    // Cleared first, so only the redraw done by the collapse is counted.
    surface.drawn.clear();
    IndexViewToggle(&view, 0);
    EXPECT_EQ(view.visibleCount, 1);
    // One shown line leaves maxTopLine 0, and the top line is pulled back to it.
    EXPECT_EQ(view.topLine, 0);
    EXPECT_LE(view.topLine, view.maxTopLine);
    ASSERT_EQ(surface.drawn.size(), 1u) << "the heading is drawn at the top";
    EXPECT_EQ(surface.drawn[0].box.top, 0);
}

// The stored index in small: three sections of three lessons, the last lesson of each
// section's entry followed by the next heading.
std::vector<Entry> ThreeSections(bool withBookmarks) {
    // Lessons 5 and 2 stand under the open bookmarks heading, so with withBookmarks each of their
    // keys appears twice in the stream.
    std::vector<Entry> entries;
    if (withBookmarks) {
        entries.push_back({0x8877, kOpenHeading, 1, "bkmk"});
        entries.push_back({0x4005, kShownLink, 2, "e5"});
        entries.push_back({0x4002, kShownLink, 2, "b2"});
    }
    std::uint16_t lesson = 1;
    for (std::uint16_t h : {0xBFFE, 0xBFFA, 0xBFF6}) {
        entries.push_back({h, kHeading, 1, "head"});
        for (int i = 0; i < 3; ++i, ++lesson)
            entries.push_back({static_cast<std::uint16_t>(0x4000 + lesson), kLink, 2, "l" + std::to_string(lesson)});
    }
    return entries;
}

TEST_F(IndexSections, RevealShowsTheLessonAndTheEntryAfterItUnderItsCollapsedHeading) {
    IndexView& view = LayOut(ThreeSections(false));
    // Lesson 5 is the middle lesson of the second section (4, 5, 6), so 0x4005 and the following
    // 0x4006 are shown while 0xBFFA at lines[4] stays collapsed.
    IndexViewReveal(&view, 5);
    EXPECT_EQ(ShownKeys(view), (std::vector<std::uint16_t>{0xBFFE, 0xBFFA, 0x4005, 0x4006, 0xBFF6}));
    EXPECT_FALSE(view.lines[4].flags & kIndexExpanded) << "the heading keeps its plus box";
}

TEST_F(IndexSections, RevealingTheLastLessonOfASectionShowsOnlyItself) {
    IndexView& view = LayOut(ThreeSections(false));
    // Lesson 9 is the last line of the stream, so no entry after it is shown.
    IndexViewReveal(&view, 9);
    EXPECT_EQ(ShownKeys(view), (std::vector<std::uint16_t>{0xBFFE, 0xBFFA, 0xBFF6, 0x4009}));
}

TEST_F(IndexSections, RevealingABookmarkedLessonChangesNothing) {
    IndexView& view = LayOut(ThreeSections(true));
    const auto before = ShownKeys(view);
    // Lesson 5 already stands shown under the bookmarks heading, so nothing changes; lessons 0 and
    // 300 have no line at all.
    IndexViewReveal(&view, 5);
    EXPECT_EQ(ShownKeys(view), before);
    IndexViewReveal(&view, 0);
    EXPECT_EQ(ShownKeys(view), before);
    IndexViewReveal(&view, 300);
    EXPECT_EQ(ShownKeys(view), before);
}

TEST_F(IndexSections, SaveAndRestoreCarryTheExpansionOverAResize) {
    IndexView& view = LayOut(ThreeSections(true));
    IndexViewToggle(&view, 0);  // collapse the bookmarks
    IndexViewToggle(&view, 3);  // expand the first section
    IndexViewReveal(&view, 8);
    // The saved list pairs each shown line's key with its 0x40 bit, the expanded bit in
    // kOpenHeading: 0xBFFE is open, the bookmarks heading now closed, and 0x4008 and 0x4009 come
    // from the reveal.
    const std::vector<std::uint16_t> saved = IndexViewSaveExpansion(&view);
    EXPECT_EQ(saved, (std::vector<std::uint16_t>{0x8877, 0, 0xBFFE, 0x40, 0x4001, 0, 0x4002, 0, 0x4003, 0, 0xBFFA, 0,
                                                 0xBFF6, 0, 0x4008, 0, 0x4009, 0}));
    const auto shown = ShownKeys(view);
    // The resize lays the whole stream out again, so the toggles and the reveal are gone until the
    // saved list is applied.
    ASSERT_EQ(IndexViewResize(&view, 300, 300), IndexStatus::Done);
    // Restore only sets bits, so the saved 0 for 0x8877 cannot close the heading the relayout
    // opened.
    EXPECT_EQ(IndexViewRestoreExpansion(&view, saved), IndexStatus::Done);
    // The bookmarks heading comes back expanded with its lessons, as its stream says.
    std::vector<std::uint16_t> expected{0x8877, 0x4005, 0x4002};
    expected.insert(expected.end(), shown.begin() + 1, shown.end());
    EXPECT_EQ(ShownKeys(view), expected);
    // lines[3] is 0xBFFE, after the bookmarks heading and its two lessons.
    EXPECT_TRUE(view.lines[3].flags & kIndexExpanded);
    EXPECT_EQ(view.visibleCount, expected.size());
}

TEST_F(IndexSections, RestoreMatchesTheSameKeyTwiceInOrder) {
    // Lesson 2 is bookmarked: its key stands in the bookmarks section and in its section.
    IndexView& view = LayOut(ThreeSections(true));
    // Expands the first section, whose 0x4002 stands at lines[5], after the bookmarks' own 0x4002
    // at lines[2].
    IndexViewToggle(&view, 3);
    auto saved = IndexViewSaveExpansion(&view);
    ASSERT_EQ(std::count(saved.begin(), saved.end(), 0x4002), 2);
    ASSERT_EQ(IndexViewResize(&view, 250, 300), IndexStatus::Done);
    // The first saved 0x4002 matches lines[2], and the second must go on to lines[5].
    IndexViewRestoreExpansion(&view, saved);
    EXPECT_TRUE(view.lines[2].flags & kIndexShown);
    EXPECT_TRUE(view.lines[5].flags & kIndexShown) << "the section's own entry of lesson 2";
}

TEST_F(IndexSections, RestoreOnlySetsBitsAndStopsAtAKeyItCannotFind) {
    IndexView& view = LayOut(ThreeSections(false));
    // 0x4006 is found and shown; 0x9999 is in no line, so the walk ends there and the later 0x4001
    // stays hidden, yet the call still answers Done.
    EXPECT_EQ(IndexViewRestoreExpansion(&view, {0x4006, 0, 0x9999, 0x40, 0x4001, 0}), IndexStatus::Done);
    EXPECT_EQ(ShownKeys(view), (std::vector<std::uint16_t>{0xBFFE, 0xBFFA, 0x4006, 0xBFF6}));
    EXPECT_EQ(IndexViewRestoreExpansion(nullptr, {}), IndexStatus::Missing);
    EXPECT_TRUE(IndexViewSaveExpansion(nullptr).empty());
}

}  // namespace
}  // namespace lumenta
