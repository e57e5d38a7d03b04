// Keys, scroll-bar requests and taps on the main window, sent as the window system sends them.

#include "shell/main_window_fixture.h"

#include <algorithm>

#include "shell/command_ids.h"

namespace lumenta {
namespace {

using testing::MainWindowTest;

// Fixture for the paging tests. Each test opens lesson 12, then reads `shown` and `last` from the
// view, so every expected top line is worked out from the real page size and not from fixed
// numbers.
class Paging : public MainWindowTest {
protected:
    // A lesson long enough for a few pages, opened at `top`.
    void OpenAt(int top) {
        // Lesson 12 is marked as chosen and its stored position is set to `top` before Open. The
        // assert on topLine below checks that the view really starts there.
        App().lesson = 12;
        App().flags |= kFlagLessonChosen;
        App().lastPosition = static_cast<std::uint16_t>(top);
        Open();
        ASSERT_NE(App().view, nullptr);
        shown = View().linesShown;
        last = View().maxTopLine;
        // With more than four lines on a page, a page less one line (s - 1) differs from half a
        // page (s / 2). For example, s = 5 gives 4 against 2.
        ASSERT_GT(shown, 4);
        // Cases start as far down as 2 * shown and then move forward by up to shown - 1. Needing
        // last > 3 * shown keeps that move below maxTopLine, so it is never cut short. For
        // example, shown 10 and start 20 reach 29, and last is at least 31.
        ASSERT_GT(last, 3 * shown) << "the lesson must be several pages long";
        ASSERT_EQ(View().topLine, top);
    }
    int Top() { return View().topLine; }
    // The scroll bar's thumb position. The tests check that it matches topLine after each move.
    int ScrollPosition() { return ScrollBar(window).position; }

    // Both stay 0 until OpenAt fills them in. Tests that call Open directly never set them.
    int shown = 0;
    int last = 0;
};

// Where the page starts and the expected top line, from the lines a page shows and maxTopLine.
struct KeyCase {
    const char* name;
    KeyCode key;
    unsigned keyPageMode;
    // Function pointers rather than ints, because `shown` and `last` are only known once the
    // lesson is open.
    int (*start)(int shown, int last);
    int (*expected)(int shown, int last);
};
// Lets gtest print a case by its name in failure messages.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class Keys : public Paging, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(Keys, MoveThePageAndTheScrollBar) {
    const KeyCase& c = GetParam();
    // Clears the key page mode bits and sets the case's mode at bit 20 before the window opens.
    // That way the mode is in force while the keys are handled.
    App().flags = (App().flags & ~kFlagKeyPageMode) | (c.keyPageMode << 20);
    OpenAt(0);
    const int start = c.start(shown, last);
    // Only the view's top line is moved here; the scroll bar is not updated. The check at the end
    // therefore shows that handling the key resyncs the bar.
    View().topLine = static_cast<std::uint16_t>(start);
    // A handled key returns 0, while a refused key returns 1, as in the test of unlisted keys.
    EXPECT_EQ(SendWindowMessage(window, KeyMessage(c.key)), 0);
    EXPECT_EQ(Top(), c.expected(shown, last));
    EXPECT_EQ(ScrollPosition(), Top());
    // The scroll bar's range ends at maxTopLine, so its last position shows the last page.
    EXPECT_EQ(ScrollBar(window).maximum, last);
}

// Worked examples with shown = 10. PageDown in mode 1 from 0 goes to 9. PageUp from 20 goes to 11.
// Mode 2 pages down by 5. Mode 4 pages up from 20 to 15. Mode 3 steps like mode 1. PageUp from 2
// stops at 0, and Down on the last page stays at last. The final lambda turns each case's name
// into its test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, Keys,
    ::testing::Values(
        KeyCase{"PageDownAPageLessOneLine", kKeyPageDown, 1, [](int, int) { return 0; },
                [](int s, int) { return s - 1; }},
        KeyCase{"PageUpAPageLessOneLine", kKeyPageUp, 1, [](int s, int) { return 2 * s; },
                [](int s, int) { return s + 1; }},
        KeyCase{"PageUpStopsAtTheTop", kKeyPageUp, 1, [](int, int) { return 2; }, [](int, int) { return 0; }},
        KeyCase{"PageDownHalfAPageInModeTwo", kKeyPageDown, 2, [](int, int) { return 0; },
                [](int s, int) { return s / 2; }},
        KeyCase{"PageUpHalfAPageInModeFour", kKeyPageUp, 4, [](int s, int) { return 2 * s; },
                [](int s, int) { return 2 * s - s / 2; }},
        KeyCase{"PageDownFullPageInModeThree", kKeyPageDown, 3, [](int, int) { return 0; },
                [](int s, int) { return s - 1; }},
        KeyCase{"HomeGoesToTheFirstLine", kKeyHome, 1, [](int, int) { return 7; }, [](int, int) { return 0; }},
        KeyCase{"HomeOnTheFirstLineStays", kKeyHome, 1, [](int, int) { return 0; }, [](int, int) { return 0; }},
        KeyCase{"EndGoesToTheLastPage", kKeyEnd, 1, [](int, int) { return 0; }, [](int, int l) { return l; }},
        KeyCase{"EndOnTheLastPageStays", kKeyEnd, 1, [](int, int l) { return l; }, [](int, int l) { return l; }},
        KeyCase{"UpOneLine", kKeyUp, 1, [](int, int) { return 5; }, [](int, int) { return 4; }},
        KeyCase{"UpOnTheFirstLineStays", kKeyUp, 1, [](int, int) { return 0; }, [](int, int) { return 0; }},
        KeyCase{"DownOneLine", kKeyDown, 1, [](int, int) { return 5; }, [](int, int) { return 6; }},
        KeyCase{"DownOnTheLastPageStays", kKeyDown, 1, [](int, int l) { return l; }, [](int, int l) { return l; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Paging, UnlistedKeysAreRefusedWithoutDefaultHandling) {
    OpenAt(5);
    // A function key, a letter, space and escape must each be refused with 1. They must leave both
    // the top line and the lesson unchanged.
    for (KeyCode key : {kKeyF1 + 2, KeyCode{'F'}, kKeySpace, kKeyEscape}) {
        EXPECT_EQ(SendWindowMessage(window, KeyMessage(key)), 1) << key;
        EXPECT_EQ(Top(), 5);
        EXPECT_EQ(App().lesson, 12);
    }
}

TEST_F(Paging, EnterWithoutASearchPatternDoesNothing) {
    OpenAt(5);
    // Enter counts as handled (it returns 0) even though nothing is searched or moved.
    EXPECT_EQ(SendWindowMessage(window, KeyMessage(kKeyEnter)), 0);
    EXPECT_EQ(Top(), 5);
}

TEST_F(Paging, RightAndLeftOpenTheNextAndPreviousLessonAtItsTopOrWhereItWasLeft) {
    OpenAt(9);
    EXPECT_EQ(SendWindowMessage(window, KeyMessage(kKeyRight)), 0);
    EXPECT_EQ(App().lesson, 13);
    EXPECT_EQ(Top(), 0);
    View().topLine = 4;
    EXPECT_EQ(SendWindowMessage(window, KeyMessage(kKeyLeft)), 0);
    EXPECT_EQ(App().lesson, 12);
    EXPECT_EQ(Top(), 9) << "lesson 12 was left at line 9";
    EXPECT_EQ(SendWindowMessage(window, KeyMessage(kKeyLeft)), 0);
    EXPECT_EQ(App().lesson, 11);
    EXPECT_EQ(Top(), 0) << "lesson 11 was never read";
    // Moving with the arrow keys leaves the lesson-chosen flag set.
    EXPECT_NE(App().flags & kFlagLessonChosen, 0u);
}

// The first lesson is laid out before anything has been drawn: its left-to-right lines must
// come out as they do later.
TEST_F(Paging, ALessonReachedFromAnotherLooksAsWhenOpenedFirst) {
    OpenAt(9);
    Settle();
    // copy() takes a deep copy of the first picture, so later drawing on the surface cannot change
    // the image kept for comparison.
    const QImage atStart = system.Live(window)->surface.image().copy();
    ASSERT_EQ(SendWindowMessage(window, KeyMessage(kKeyRight)), 0);
    // Lesson 13 is drawn at another line first, so that its layout has run before lesson 12 comes
    // back.
    View().topLine = 7;
    Settle();
    ASSERT_EQ(SendWindowMessage(window, KeyMessage(kKeyLeft)), 0);
    View().topLine = 9;
    InvalidateWindow(window, nullptr, true);
    Settle();
    const QImage again = system.Live(window)->surface.image();
    int differing = 0;
    // Counts the pixels that differ between the two pictures. Even one differing pixel fails the
    // test.
    for (int y = 0; y < again.height(); ++y)
        for (int x = 0; x < again.width(); ++x) differing += atStart.pixel(x, y) != again.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

struct ScrollCase {
    const char* name;
    std::uint16_t kind;
    int (*thumb)(int shown, int last);
    // A plain int, unlike the key cases, because it is passed straight to OpenAt.
    int start;
    int (*expected)(int shown, int last);
};
void PrintTo(const ScrollCase& c, std::ostream* out) { *out << c.name; }

class ScrollRequests : public Paging, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollRequests, MoveByTheirKindIgnoringTheKeyPageMode) {
    const ScrollCase& c = GetParam();
    // Half-page key paging must not leak into the scroll bar's pages.
    App().flags = (App().flags & ~kFlagKeyPageMode) | (2u << 20);
    OpenAt(c.start);
    const int thumb = c.thumb(shown, last);
    // Scroll requests return 1 here, where handled keys return 0.
    EXPECT_EQ(SendWindowMessage(window, ScrollMessage(c.kind, thumb)), 1);
    EXPECT_EQ(Top(), c.expected(shown, last));
    EXPECT_EQ(ScrollPosition(), Top());
}

// Thumb value for the kinds that take no position; 0 is sent with them.
constexpr auto kNoThumb = [](int, int) { return 0; };

// Worked examples with shown = 10. PageUp from 30 reaches 21, with std::max keeping the result
// from going below 0. PageDown from 0 reaches 9, not 5, despite half-page key mode. Thumb requests
// go exactly to the thumb, backwards too. Bottom moves only one line, 7 to 8. End and the unlisted
// kind 11 leave the top at 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollRequests,
    ::testing::Values(
        ScrollCase{"LineUp", kScrollLineUp, kNoThumb, 7, [](int, int) { return 6; }},
        ScrollCase{"LineDown", kScrollLineDown, kNoThumb, 7, [](int, int) { return 8; }},
        ScrollCase{"PageUp", kScrollPageUp, kNoThumb, 30, [](int s, int) { return std::max(0, 30 - (s - 1)); }},
        ScrollCase{"PageDown", kScrollPageDown, kNoThumb, 0, [](int s, int) { return s - 1; }},
        ScrollCase{"ThumbPosition", kScrollThumbPosition, [](int, int l) { return l - 2; }, 3,
                   [](int, int l) { return l - 2; }},
        ScrollCase{"ThumbTrack", kScrollThumbTrack, [](int, int) { return 9; }, 3, [](int, int) { return 9; }},
        ScrollCase{"ThumbBackwards", kScrollThumbTrack, [](int, int) { return 2; }, 11, [](int, int) { return 2; }},
        ScrollCase{"TopGoesToTheFirstLine", kScrollTop, kNoThumb, 7, [](int, int) { return 0; }},
        ScrollCase{"BottomMovesOneLineOnly", kScrollBottom, kNoThumb, 7, [](int, int) { return 8; }},
        ScrollCase{"EndOfScrollingStays", kScrollEnd, kNoThumb, 7, [](int, int) { return 7; }},
        ScrollCase{"UnknownKindStays", 11, kNoThumb, 7, [](int, int) { return 7; }}),
    [](const auto& info) { return std::string(info.param.name); });

// A tap point from the page rectangle (left, top, width, height) and the gutter.
using TapPoint = std::pair<int, int> (*)(const TextView& v, int g);
// The expected move from the start line. Back and Forward are a page less one line, the Half moves
// are shown / 2, and None stays put.
enum class Move { Back, Forward, HalfBack, HalfForward, None };

struct TapCase {
    const char* name;
    // Flag bits cleared on the app, then `flagsOn` bits set, before the window opens.
    std::uint32_t flagsOff;
    std::uint32_t flagsOn;
    TapPoint point;
    Move move;
};
void PrintTo(const TapCase& c, std::ostream* out) { *out << c.name; }

class Taps : public Paging, public ::testing::WithParamInterface<TapCase> {};

TEST_P(Taps, PageByZoneAndMode) {
    const TapCase& c = GetParam();
    // A gutter of 10 matches the `g` passed to each tap point below. Gutter taps therefore land
    // exactly on the gutter's outer edge.
    App().surroundingGutter = 10;
    App().flags = (App().flags & ~c.flagsOff) | c.flagsOn;
    OpenAt(0);
    // Starting two pages down leaves room to page either way without clamping. For example, with
    // shown 10 the start is 20: back gives 11, forward 29, and half moves give 15 or 25.
    const int start = 2 * shown;
    View().topLine = static_cast<std::uint16_t>(start);
    // The top line was set directly, so the scroll bar is brought up to date before the tap. The
    // final check compares it again after the tap.
    UpdateScrollBar(window);
    const auto [x, y] = c.point(View(), 10);
    EXPECT_EQ(SendWindowMessage(window, TapMessage(x, y)), 0);
    const int step = shown - 1, half = shown / 2;
    const int expected = c.move == Move::Back          ? start - step
                         : c.move == Move::Forward     ? start + step
                         : c.move == Move::HalfBack    ? start - half
                         : c.move == Move::HalfForward ? start + half
                                                       : start;
    EXPECT_EQ(Top(), expected) << "tap at " << x << ", " << y;
    EXPECT_EQ(ScrollPosition(), Top());
}

// Tap page mode 2, placed at bit 24 of the flags.
constexpr std::uint32_t kTapModeTwo = 2u << 24;

INSTANTIATE_TEST_SUITE_P(
    Cases, Taps,
    ::testing::Values(TapCase{"UpperHalfPagesBack", 0, 0,
                              [](const TextView& v, int) {
                                  // Five pixels below the top edge of the page, inside its upper
                                  // half.
                                  return std::pair{v.pageLeft + 30, v.pageTop + 5};
                              },
                              Move::Back},
                      TapCase{"LowerHalfPagesForward", 0, 0,
                              [](const TextView& v, int) {
                                  return std::pair{v.pageLeft + 30, v.pageTop + v.pageHeight - 5};
                              },
                              Move::Forward},
                      TapCase{"MiddleLinePagesForward", 0, 0,
                              [](const TextView& v, int) {
                                  // The exact middle, pageHeight / 2, already counts as the lower
                                  // half.
                                  return std::pair{v.pageLeft + 30, v.pageTop + v.pageHeight / 2};
                              },
                              Move::Forward},
                      TapCase{"JustAboveTheMiddlePagesBack", 0, 0,
                              [](const TextView& v, int) {
                                  // One pixel above the middle is still the upper half.
                                  return std::pair{v.pageLeft + 30, v.pageTop + v.pageHeight / 2 - 1};
                              },
                              Move::Back},
                      TapCase{"LeftGutterPages", 0, 0,
                              [](const TextView& v, int g) {
                                  // In the left gutter at its outer edge and near the bottom: this
                                  // pages forward, like the lower half.
                                  return std::pair{v.pageLeft - g, v.pageTop + v.pageHeight - 5};
                              },
                              Move::Forward},
                      TapCase{"RightGutterPages", 0, 0,
                              [](const TextView& v, int g) {
                                  return std::pair{v.pageLeft + v.pageWidth + g, v.pageTop + v.pageHeight - 5};
                              },
                              Move::Forward},
                      TapCase{"TopGutterPagesBack", 0, 0,
                              [](const TextView& v, int g) {
                                  // The top gutter pages back, like the upper half. The bottom
                                  // gutter, one pixel below the page, does nothing.
                                  return std::pair{v.pageLeft + 30, v.pageTop - g};
                              },
                              Move::Back},
                      TapCase{"BottomGutterDoesNothing", 0, 0,
                              [](const TextView& v, int) {
                                  return std::pair{v.pageLeft + 30, v.pageTop + v.pageHeight + 1};
                              },
                              Move::None},
                      TapCase{"BeyondTheLeftGutterDoesNothing", 0, 0,
                              [](const TextView& v, int g) {
                                  // One pixel beyond the gutter is outside every zone.
                                  return std::pair{v.pageLeft - g - 1, v.pageTop + 5};
                              },
                              Move::None},
                      TapCase{"LeftHalfPagesBackWithoutVerticalZones", kFlagTapZonesVertical, 0,
                              [](const TextView& v, int) {
                                  // With vertical zones cleared, the left half pages back even
                                  // near the bottom. The right half pages forward even near the
                                  // top.
                                  return std::pair{v.pageLeft + 5, v.pageTop + v.pageHeight - 5};
                              },
                              Move::Back},
                      TapCase{"RightHalfPagesForwardWithoutVerticalZones", kFlagTapZonesVertical, 0,
                              [](const TextView& v, int) {
                                  return std::pair{v.pageLeft + v.pageWidth - 5, v.pageTop + 5};
                              },
                              Move::Forward},
                      TapCase{"HalfPageInTapModeTwo", kFlagTapPageMode, kTapModeTwo,
                              [](const TextView& v, int) {
                                  // Tap mode two halves the step to shown / 2.
                                  return std::pair{v.pageLeft + 30, v.pageTop + v.pageHeight - 5};
                              },
                              Move::HalfForward},
                      TapCase{"NothingWithoutTapPaging", kFlagTapPaging, 0,
                              [](const TextView& v, int) {
                                  // Clearing tap paging makes a tap in the lower half do nothing.
                                  // The tap still returns 0.
                                  return std::pair{v.pageLeft + 30, v.pageTop + v.pageHeight - 5};
                              },
                              Move::None}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Paging, PageTooShortForALineStillPagesTheWayAsked) {
    App().lesson = 12;
    // Uses Open rather than OpenAt, since OpenAt requires more than four lines on a page.
    Open();
    ASSERT_NE(App().view, nullptr);
    // Resizes the window to five pixels below the menu bar, too short for a single line. It is
    // then redrawn so that linesShown is checked at the new height.
    SendWindowMessage(window, SizeMessage(480, App().menuBarHeight + 5));
    RedrawView(window);
    ASSERT_EQ(View().linesShown, 0);
    View().topLine = 5;
    // With no lines shown, each page request, by key or by scroll bar, still moves one line its
    // way. The top goes 5 to 6 to 7, then back to 6 and 5.
    SendWindowMessage(window, KeyMessage(kKeyPageDown));
    EXPECT_EQ(Top(), 6);
    SendWindowMessage(window, ScrollMessage(kScrollPageDown));
    EXPECT_EQ(Top(), 7);
    SendWindowMessage(window, ScrollMessage(kScrollPageUp));
    EXPECT_EQ(Top(), 6);
    SendWindowMessage(window, KeyMessage(kKeyPageUp));
    EXPECT_EQ(Top(), 5);
}

// With the scroll bar flag cleared, the page still moves by shown - 1, but the scroll bar's
// maximum and position stay at 0.
TEST_F(Paging, ScrollBarStaysUntouchedWithoutItsFlagBits) {
    App().flags &= ~kFlagShowScrollBar;
    OpenAt(0);
    SendWindowMessage(window, KeyMessage(kKeyPageDown));
    EXPECT_EQ(Top(), shown - 1);
    EXPECT_EQ(ScrollBar(window).maximum, 0);
    EXPECT_EQ(ScrollPosition(), 0);
}

}  // namespace
}  // namespace lumenta
