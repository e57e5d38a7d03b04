// The View menu through the main window on the real Qt backend: zoom, themes, points, the
// column, full screen, and each lesson where it was left.

#include "shell/main_window_fixture.h"

#include <QAction>
#include <QWheelEvent>

#include <map>
#include <vector>

#include "platform/theme.h"
#include "shell/comfort_settings.h"
#include "shell/command_ids.h"
#include "shell/commands.h"
#include "shell/lesson_choice.h"
#include "shell/reading_comfort.h"
#include "shell/view_menu.h"
#include "store/lesson_store.h"
#include "support/fake_platform.h"
#include "text/letter_code.h"
#include "view/page_drawing.h"
#include "view/top_anchor.h"
#include "view/vowel_points.h"

namespace lumenta {
namespace {

using testing::MainWindowTest;

// The record whose line, or whose empty line after it, is visual line `visual`.
const LineRecord& RecordAtVisual(const TextView& view, int visual) {
    // Each record counts as one visual line, or two when kFormatSpaceAfter adds an empty line, and
    // the walk stops at the first record whose next start lies past visual. Anything beyond the
    // end gives the last record. Example: if record 0 has the flag, visual 0 and 1 give record 0
    // and visual 2 gives record 1.
    int v = 0;
    int j = 0;
    for (; j + 1 < view.lineCount; ++j) {
        const int next = v + ((view.lines[j].flags & kFormatSpaceAfter) ? 2 : 1);
        if (next > visual) break;
        v = next;
    }
    return view.lines[j];
}

bool TopLineHolds(const TextView& view, std::uint16_t anchor) {
    const LineRecord& line = RecordAtVisual(view, view.topLine);
    // A record of length 0 still counts as holding its own offset, so an anchor on an empty line
    // is found.
    return line.offset <= anchor && anchor < line.offset + std::max<int>(line.length, 1);
}

class ViewMenu : public MainWindowTest {
protected:
    // Every test starts in the light theme, which the pixel and checked-item checks compare
    // against.
    void SetUp() override {
        MainWindowTest::SetUp();
        SetActiveTheme(ThemeId::Light);
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        // Other tests draw in the colours of old.
        ApplyThemeChoice(App(), ThemeId::Light);
    }
    // top is stored as lastPosition before Open, so the window opens from that place rather than
    // the lesson's start.
    void OpenOn(std::uint16_t lesson, std::uint16_t top = 0, int width = 480, int height = 400) {
        App().lesson = lesson;
        App().flags |= kFlagLessonChosen;
        App().lastPosition = top;
        Open(width, height);
        ASSERT_NE(App().view, nullptr);
    }
    LResult Command(std::uint16_t id) { return SendWindowMessage(window, CommandMessage(id)); }
    int Checked(std::uint16_t id) { return IsMenuItemChecked(MainMenu(window), id); }
    void Down(int lines) {
        for (int i = 0; i < lines; ++i) SendWindowMessage(window, KeyMessage(kKeyDown));
    }
    // The top-level widget, which holds the menu's actions and the full-screen state.
    QWidget* Frame() { return system.LiveFramed(window)->widget.data(); }
};

// A listed size moves by whole list steps, and a size between entries moves to its neighbour in
// the step's direction. The ends hold, a size above the list comes down to the largest, and a size
// below it holds going down and rises to the smallest. From 0, one step up gives 18 and one down
// gives 14.
TEST(ZoomSteps, ThroughTheChoosersSizesToTheirEnds) {
    struct Case {
        const char* name;
        int from;
        int steps;
        int to;
    };
    const Case cases[] = {
        {"DefaultUp", 0, +1, 18},        {"DefaultDown", 0, -1, 14},    {"ListedUp", 16, +1, 18},
        {"TwoUp", 16, +2, 20},           {"BetweenUp", 15, +1, 16},     {"BetweenDown", 15, -1, 14},
        {"LargestHolds", 72, +1, 72},    {"SmallestHolds", 10, -1, 10}, {"BeyondTheListDown", 100, -1, 72},
        {"BelowTheListHolds", 8, -1, 8}, {"BelowTheListUp", 8, +1, 10}, {"ManyDown", 52, -20, 10},
    };
    for (const Case& c : cases) EXPECT_EQ(ZoomedSize(c.from, c.steps), c.to) << c.name;
}

TEST_F(ViewMenu, ZoomKeepsTheTopLinesTextAtTheTop) {
    // Each step, Actual Size included, must keep the text that opened the top line inside the new
    // top line, although rewrapping moves the line breaks.
    OpenOn(144, 12);
    for (std::uint16_t command : {kCommandZoomIn, kCommandZoomIn, kCommandZoomOut, kCommandActualSize}) {
        // What opens the top line before the step is on the top line after it.
        const std::uint16_t anchor = TopLineAnchor(View());
        EXPECT_EQ(Command(command), 0);
        EXPECT_TRUE(TopLineHolds(View(), anchor)) << command;
    }
    EXPECT_EQ(App().fontSpec.size, kDefaultReadingSize) << "Actual Size is stored, not left as 0";
}

TEST_F(ViewMenu, ControlWheelZoomsAndThePlainWheelScrolls) {
    OpenOn(144);
    QWidget* client = system.LiveFramed(window)->client;
    // A notch is 120 units of vertical angle delta. With Ctrl held, two notches up take the size
    // to 20 and one down brings it back to 18. A plain turn downward must leave the size alone and
    // scroll the page instead.
    auto turn = [&](Qt::KeyboardModifiers modifiers, int notches) {
        QWheelEvent wheel(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(client, &wheel);
    };
    turn(Qt::ControlModifier, 2);
    EXPECT_EQ(App().fontSpec.size, 20);
    turn(Qt::ControlModifier, -1);
    EXPECT_EQ(App().fontSpec.size, 18);
    turn(Qt::NoModifier, -1);
    EXPECT_EQ(App().fontSpec.size, 18);
    EXPECT_GT(View().topLine, 0);
}

TEST_F(ViewMenu, ItemsAnswerTheirKeys) {
    OpenOn(30);
    struct Case {
        std::uint16_t command;
        QList<QKeySequence> keys;
    };
    // Zoom In answers both = and + with Ctrl, in that order, because shortcuts() is compared as an
    // ordered list.
    const Case cases[] = {
        {kCommandZoomIn, {QKeySequence("Ctrl+="), QKeySequence("Ctrl++")}},
        {kCommandZoomOut, {QKeySequence("Ctrl+-")}},
        {kCommandActualSize, {QKeySequence("Ctrl+0")}},
        {kCommandFullScreen, {QKeySequence("F11")}},
        {kCommandVowelPoints, {QKeySequence("Ctrl+Shift+P")}},
        {kCommandBack, {QKeySequence("Alt+Left")}},
        {kCommandForward, {QKeySequence("Alt+Right")}},
    };
    for (const Case& c : cases) {
        const QList<QAction*> actions = Frame()->actions();
        // Actions are found by their data, which holds the command id.
        auto found =
            std::find_if(actions.begin(), actions.end(), [&](QAction* a) { return a->data().toUInt() == c.command; });
        ASSERT_NE(found, actions.end()) << c.command;
        EXPECT_EQ((*found)->shortcuts(), c.keys) << c.command;
    }
}

TEST_F(ViewMenu, ThemesRecolourThePageAndAreCheckedOneAtATime) {
    OpenOn(144);
    const ImageSurface& surface = system.LiveFramed(window)->surface;
    // The pixel is sampled one pixel inside the page's left edge and two above its bottom, and
    // must show the page colour of each theme in turn.
    const int x = View().pageLeft + 1;
    const int y = View().pageTop + View().pageHeight - 2;
    EXPECT_EQ(surface.PixelAt(x, y), kWhite);
    struct Case {
        std::uint16_t command;
        ThemeId theme;
    };
    for (const Case& c : {Case{kCommandThemeNight, ThemeId::Night}, Case{kCommandThemeSepia, ThemeId::Sepia},
                          Case{kCommandThemeLight, ThemeId::Light}}) {
        EXPECT_EQ(Command(c.command), 0);
        Settle();
        EXPECT_EQ(ActiveTheme().id, c.theme);
        EXPECT_EQ(surface.PixelAt(x, y), ThemeOf(c.theme).page);
        // Only the chosen theme's item is checked at any time.
        EXPECT_EQ(Checked(kCommandThemeLight), c.theme == ThemeId::Light ? 1 : 0);
        EXPECT_EQ(Checked(kCommandThemeNight), c.theme == ThemeId::Night ? 1 : 0);
        EXPECT_EQ(Checked(kCommandBookmark), 0) << "the new bar keeps its marks";
    }
}

// Counts the bytes IsPointCode accepts; it is used on both stored records and the view's text.
int Points(std::span<const std::uint8_t> text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](std::uint8_t c) { return IsPointCode(c); }));
}

TEST_F(ViewMenu, PointsSwitchKeepsYiddishMarksAndComesBackWhole) {
    OpenOn(144, 5);
    const ParagraphStream stored = LoadRecord(144);
    const int pointed = Points(stored.bytes());
    // Lesson 144 is relied on to carry well over a hundred points, so the count left after hiding
    // can be held under a quarter of them.
    ASSERT_GT(pointed, 100);
    const std::uint16_t anchor = TopLineAnchor(View());
    EXPECT_EQ(Command(kCommandVowelPoints), 0);
    EXPECT_EQ(Checked(kCommandVowelPoints), 0);
    const int kept = Points(View().text.bytes());
    EXPECT_GT(kept, 0) << "the Yiddish paragraphs keep their marks";
    EXPECT_LT(kept, pointed / 4);
    // Hiding points keeps the view's text the same size as the record, and showing them again must
    // restore every byte in place.
    EXPECT_EQ(View().text.size(), stored.size());
    EXPECT_TRUE(TopLineHolds(View(), anchor));
    EXPECT_EQ(Command(kCommandVowelPoints), 0);
    EXPECT_TRUE(std::equal(stored.bytes().begin(), stored.bytes().end(), View().text.bytes().begin()));
}

TEST_F(ViewMenu, HiddenPointsStayHiddenOnTheNextLesson) {
    OpenOn(144);
    Command(kCommandVowelPoints);
    Command(kCommandNextArticle);
    // The hidden state carries over to the lesson opened by Next Article, which shows fewer points
    // than its stored record.
    EXPECT_LT(Points(View().text.bytes()), Points(LoadRecord(145).bytes()));
}

TEST_F(ViewMenu, AWideWindowReadsInACentredColumnThatTheItemLifts) {
    OpenOn(144, 0, 1800, 500);
    const int g = App().surroundingGutter;
    // The available width is the client width minus the gutter on both sides. Centred means the
    // space left of the page inside the gutter equals the space to its right, within one pixel for
    // an odd remainder.
    const int available = ClientRect(window).width() - 2 * g;
    EXPECT_LT(View().pageWidth, available);
    EXPECT_NEAR(View().pageLeft - g, available - View().pageWidth - (View().pageLeft - g), 1) << "centred";
    // The item toggles. The first command gives the page the whole available width starting at the
    // gutter, and the second narrows it again.
    EXPECT_EQ(Command(kCommandColumn), 0);
    EXPECT_EQ(View().pageWidth, available);
    EXPECT_EQ(View().pageLeft, g);
    EXPECT_EQ(Command(kCommandColumn), 0);
    EXPECT_LT(View().pageWidth, available);
}

TEST_F(ViewMenu, AHandheldWidthPageIsNeverNarrowed) {
    // At this handheld width the page is the same width whether the column item is on or off.
    OpenOn(144, 0, 480, 640);
    const int limited = View().pageWidth;
    Command(kCommandColumn);
    EXPECT_EQ(View().pageWidth, limited);
}

TEST_F(ViewMenu, FullScreenTogglesAndEscapeLeavesIt) {
    OpenOn(30);
    EXPECT_EQ(Command(kCommandFullScreen), 0);
    EXPECT_TRUE(App().comfort.fullScreen);
    EXPECT_TRUE(Frame()->isFullScreen());
    EXPECT_EQ(Checked(kCommandFullScreen), 1);
    // Escape returns 0 when it leaves full screen, and 1 when it finds nothing to do.
    EXPECT_EQ(SendWindowMessage(window, KeyMessage(kKeyEscape)), 0);
    EXPECT_FALSE(App().comfort.fullScreen);
    EXPECT_FALSE(Frame()->isFullScreen());
    EXPECT_EQ(SendWindowMessage(window, KeyMessage(kKeyEscape)), 1) << "Escape means nothing on a normal window";
}

// Lesson 144 is left at its opening place, then 145, 146 and 147 are each left after 4, 7 and 10
// lines down. Reopening three of them out of order must bring back each stored anchor in the top
// line, not the lesson's top.
TEST_F(ViewMenu, ALessonReopensWhereItWasLeftAfterThreeOthers) {
    OpenOn(144, 9);
    std::map<std::uint16_t, std::uint16_t> left{{144, TopLineAnchor(View())}};
    for (int i = 0; i < 3; ++i) {
        Command(kCommandNextArticle);
        EXPECT_EQ(View().topLine, 0) << "a lesson never read opens at its top";
        Down(4 + 3 * i);
        left[App().lesson] = TopLineAnchor(View());
    }
    for (std::uint16_t lesson : {144, 146, 145}) {
        EXPECT_EQ(GoToLesson(window, lesson), 0);
        EXPECT_GT(View().topLine, 0) << lesson;
        EXPECT_TRUE(TopLineHolds(View(), left[lesson])) << lesson;
    }
}

TEST_F(ViewMenu, BackAndForwardAcrossEveryKindOfJump) {
    struct Stop {
        std::uint16_t lesson;
        std::uint16_t anchor;
    };
    std::vector<Stop> visited;
    // A stop is recorded at the moment each place is left, before the next jump, so Back must
    // revisit the stops in reverse order.
    auto leave = [&] { visited.push_back({App().lesson, TopLineAnchor(View())}); };
    OpenOn(100, 4);
    leave();
    Command(kCommandNextArticle);  // 100 -> 101
    Down(6);
    leave();
    Command(kCommandToday);  // 101 -> today's
    Down(5);
    leave();
    GoToLesson(window, 200);  // the index's way
    Down(3);
    leave();
    // A search hit in another lesson arrives the way the search shows it.
    ASSERT_TRUE(ShowLesson(App(), 150, LoadRecord(150)));
    ScrollToOffset(App().view.get(), 400);
    leave();
    Command(kCommandPreviousArticle);  // 150 -> 149

    for (auto stop = visited.rbegin(); stop != visited.rend(); ++stop) {
        EXPECT_EQ(Command(kCommandBack), 0);
        EXPECT_EQ(App().lesson, stop->lesson);
        EXPECT_TRUE(TopLineHolds(View(), stop->anchor)) << stop->lesson;
    }
    Command(kCommandBack);
    EXPECT_EQ(App().lesson, 100) << "the first lesson has nothing before it";
    // From the first stop, Forward retraces the second and third stops with their anchors.
    for (std::size_t i : {1u, 2u}) {
        Command(kCommandForward);
        EXPECT_EQ(App().lesson, visited[i].lesson);
        EXPECT_TRUE(TopLineHolds(View(), visited[i].anchor)) << visited[i].lesson;
    }
    // A jump from the middle clears the way forward.
    Command(kCommandNextArticle);
    const std::uint16_t after = App().lesson;
    // After a new jump, Forward has nowhere to go and leaves the lesson as it is.
    Command(kCommandForward);
    EXPECT_EQ(App().lesson, after);
}

TEST_F(ViewMenu, ChoicesAndPlacesAreKeptForTheNextRun) {
    OpenOn(144, 7);
    Command(kCommandZoomIn);
    Command(kCommandThemeSepia);
    Command(kCommandVowelPoints);
    Command(kCommandColumn);
    Command(kCommandFullScreen);
    const std::uint16_t anchor = TopLineAnchor(View());
    // Settings are saved, the window is destroyed and the whole state is reset to defaults. Every
    // value checked after LoadSettings can therefore only have come from the stored settings.
    SaveSettings(settings);
    DestroyAppWindow(window);
    window = nullptr;

    App() = AppState{};
    SetActiveTheme(ThemeId::Light);
    LoadSettings(settings);
    // One Zoom In from the default gives 18. Points and the column were both toggled off from
    // their defaults of on.
    EXPECT_EQ(App().fontSpec.size, 18);
    EXPECT_EQ(App().comfort.theme, ThemeId::Sepia);
    EXPECT_EQ(ActiveTheme().id, ThemeId::Sepia);
    EXPECT_FALSE(App().comfort.pointsShown);
    EXPECT_FALSE(App().comfort.columnLimited);
    EXPECT_TRUE(App().comfort.fullScreen);
    EXPECT_EQ(App().comfort.places.AnchorOf(144), anchor);
}

TEST_F(ViewMenu, UnreadableStoredChoicesGiveTheDefaults) {
    // An unknown theme name, a points value outside its range and a places text that cannot be
    // read must each fall back to its default. The theme is marked as not stored, which leaves it
    // to the desktop's preference.
    settings.WriteSettingString(kSettingTheme, u"Purple");
    settings.WriteSettingNumber(kSettingVowelPoints, 7);
    settings.WriteSettingText(kSettingLessonPlaces, "\x05");
    App() = AppState{};
    LoadSettings(settings);
    EXPECT_EQ(App().comfort.theme, ThemeId::Light) << "the offscreen desktop prefers no dark colours";
    EXPECT_FALSE(App().comfort.themeStored);
    EXPECT_TRUE(App().comfort.pointsShown);
    EXPECT_TRUE(App().comfort.columnLimited);
    EXPECT_FALSE(App().comfort.fullScreen);
    EXPECT_TRUE(App().comfort.places.All().empty());
}

TEST_F(ViewMenu, AFirstStartFollowsTheDesktopsDarkPreferenceUntilAThemeIsChosen) {
    // The fake desktop look is installed for this test's scope and prefers dark. LoadSettings must
    // apply Night exactly once, and SaveSettings must not record it. After Light is picked from
    // the menu and saved, a reload keeps Light although the fake still prefers dark.
    testing::FakeDesktopLook look;
    const testing::ScopedRole<DesktopLook> installed(&look);
    look.prefersDark = true;
    App() = AppState{};
    LoadSettings(settings);
    EXPECT_EQ(App().comfort.theme, ThemeId::Night);
    EXPECT_EQ(look.applied, std::vector<ThemeId>{ThemeId::Night});
    SaveSettings(settings);
    EXPECT_FALSE(settings.HasSetting(kProductKey, kSettingTheme)) << "the preference is the desktop's, not a choice";

    OpenOn(30);
    Command(kCommandThemeLight);
    SaveSettings(settings);
    App() = AppState{};
    LoadSettings(settings);
    EXPECT_EQ(App().comfort.theme, ThemeId::Light) << "a theme chosen stays, whatever the desktop prefers";
}

}  // namespace
}  // namespace lumenta
