// The frame around the page: the bar with its menu and buttons, the page rectangle, size
// changes, and a lesson that cannot be loaded.

#include "shell/main_window_fixture.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QToolButton>

#include "shell/alloc_or_abort.h"
#include "shell/command_ids.h"
#include "shell/commands.h"
#include "support/fake_platform.h"

namespace lumenta {
namespace {

using testing::MainWindowTest;

// No members of its own; it gives the frame tests a shared fixture name.
class Frame : public MainWindowTest {};

struct PageCase {
    const char* name;
    int gutter;
    bool bottomBar;
};
void PrintTo(const PageCase& c, std::ostream* out) { *out << c.name; }

class PageRectangle : public Frame, public ::testing::WithParamInterface<PageCase> {
protected:
    // The expected page is the client area less the bar's height, inset on every side by the
    // gutter. For example, with the bar at the bottom, a gutter of 7, a bar 30 high and a client
    // 330 high, the page starts at 7 and is 330 - 30 - 14 = 286 high; with the bar on top the page
    // starts at 37.
    void ExpectPage(const char* when) {
        const Rect client = ClientRect(window);
        const int g = GetParam().gutter, b = App().menuBarHeight;
        const int top = GetParam().bottomBar ? g : b + g;
        EXPECT_EQ(View().pageLeft, g) << when;
        EXPECT_EQ(View().pageTop, top) << when;
        EXPECT_EQ(View().pageWidth, client.width() - 2 * g) << when;
        EXPECT_EQ(View().pageHeight, client.height() - b - 2 * g) << when;
        // The bar lies along its edge over the whole width, outside the page.
        ASSERT_NE(Bar(), nullptr);
        EXPECT_TRUE(Bar()->isVisible()) << when;
        // A bottom bar's top edge sits at the client height less the bar height; a top bar sits at
        // 0.
        EXPECT_EQ(Bar()->geometry(), QRect(0, GetParam().bottomBar ? client.height() - b : 0, client.width(), b))
            << when;
    }
};

TEST_P(PageRectangle, IsTheClientAreaLessTheBarInsetByTheGutter) {
    // Gutter, bar side and lesson are set before Open, so the first layout already uses them.
    App().surroundingGutter = GetParam().gutter;
    App().menuBarOnBottom = GetParam().bottomBar ? 1 : 0;
    // The page of old, edge to edge: the View menu's column would centre a narrower one.
    App().comfort.columnLimited = false;
    App().lesson = 40;
    Open(480, 400);
    ASSERT_NE(App().view, nullptr);
    ASSERT_GT(App().menuBarHeight, 10);
    ExpectPage("after creation");

    // The outer frame widget is resized, not the client; Settle then lets Qt lay out again and
    // repaints, so the page has to follow the new client size.
    system.Live(window)->widget->resize(560, 330);
    Settle();
    EXPECT_EQ(ClientRect(window).height(), 330);
    ExpectPage("after a size change");
}

INSTANTIATE_TEST_SUITE_P(Cases, PageRectangle,
                         ::testing::Values(PageCase{"TopBarNoGutter", 0, false}, PageCase{"TopBarGutter", 12, false},
                                           PageCase{"BottomBarGutter", 7, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct GutterCase {
    const char* name;
    const char* shared;  // the shared key's file
    // An empty string means no shared file is written at all.
    int gutter;          // -1: half the height of a line of body text
};
void PrintTo(const GutterCase& c, std::ostream* out) { *out << c.name; }

class StoredGutter : public MainWindowTest, public ::testing::WithParamInterface<GutterCase> {};

TEST_P(StoredGutter, KeepsItsMeaningAndNoneGivesHalfALine) {
    // The first character decides: an empty shared text writes nothing.
    if (GetParam().shared[0] != 0) testing::WriteFile(home.shared(), GetParam().shared);
    // The switches are read from the settings before the window opens, so a stored gutter reaches
    // App() before the first layout.
    ReadShellSwitches(settings);
    App().lesson = 40;
    Open(480, 400);
    ASSERT_NE(App().view, nullptr);
    ASSERT_NE(View().lines[0].height, 0);
    // With no stored gutter the expected margin is half the first laid-out line's height, so a
    // 22-pixel line gives 11; a stored 0 is kept as 0.
    const int g = GetParam().gutter >= 0 ? GetParam().gutter : View().lines[0].height / 2;
    if (GetParam().gutter < 0) {
        EXPECT_GE(g, 5) << "a margin that shows";
    }
    EXPECT_EQ(App().surroundingGutter, g);
    EXPECT_EQ(View().pageLeft, g);
    EXPECT_EQ(View().pageTop, App().menuBarHeight + g);
    EXPECT_EQ(View().pageWidth, ClientRect(window).width() - 2 * g);
    EXPECT_EQ(View().pageHeight, ClientRect(window).height() - App().menuBarHeight - 2 * g);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredGutter,
                         ::testing::Values(GutterCase{"NoneStored", "", -1},
                                           GutterCase{"OtherSwitchesOnly", "\"FullScreen\"=dword:0\n", -1},
                                           GutterCase{"StoredZero", "\"SurroundingGutter\"=dword:0\n", 0},
                                           GutterCase{"StoredSix", "\"SurroundingGutter\"=dword:6\n", 6}),
                         [](const auto& info) { return std::string(info.param.name); });

// A size message naming the current size must not lay the page out again: both the highlight and
// the very same line array survive.
TEST_F(Frame, SizeChangeKeepingThePageSizeKeepsLayoutAndHighlight) {
    App().lesson = 40;
    Open();
    const Rect client = ClientRect(window);
    View().matchStart = 20;
    View().matchEnd = 24;
    // The pointer is kept only so its identity can be compared after the size message.
    const LineRecord* lines = View().lines.get();
    SendWindowMessage(window, SizeMessage(client.width(), client.height()));
    EXPECT_EQ(View().matchStart, 20);
    EXPECT_EQ(View().matchEnd, 24);
    EXPECT_EQ(View().lines.get(), lines);

    // A page 40 pixels narrower needs a new layout, which the test expects to clear the highlight.
    SendWindowMessage(window, SizeMessage(client.width() - 40, client.height()));
    EXPECT_EQ(View().pageWidth, client.width() - 40);
    EXPECT_EQ(View().matchStart, 0) << "a new layout clears the highlight";
    EXPECT_EQ(View().matchEnd, 0);
}

// The menu bar has four submenus, and the Go menu is the second; its items are checked by command
// id, label and shortcut together.
TEST_F(Frame, GoMenuHasTheItemsInOrderAndItsLabelsAreItsKeys) {
    Open();
    MenuHandle menu = MainMenu(window);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(WindowMenu(window), menu);
    // File, Go as it always was, then the desktop's own View and Study beside it.
    ASSERT_EQ(menu->submenus.size(), 4u);
    EXPECT_EQ(menu->submenus[0]->menu->title(), "&File");
    EXPECT_EQ(menu->submenus[2]->menu->title(), "&View");
    EXPECT_EQ(menu->submenus[3]->menu->title(), "&Study");
    QMenu* go = menu->submenus[1]->menu.get();
    EXPECT_EQ(go->title(), "&Go");
    std::vector<std::string> items;
    for (QAction* action : go->actions()) {
        // A label is shown from the item's keys.
        const QString keys = action->shortcut().toString(QKeySequence::NativeText);
        // Each item becomes "id label" plus a tab and its native shortcut text when it has keys,
        // and a separator becomes "-", so order and content are compared as one list.
        items.push_back(action->isSeparator()
                            ? std::string("-")
                            : std::to_string(action->data().toUInt()) + " " + action->text().toStdString() +
                                  (keys.isEmpty() ? "" : "\t" + keys.toStdString()));
    }
    const std::vector<std::string> expected = {"40004 &About",
                                               "129 Check For &Updates",
                                               "-",
                                               "40006 F&ont\tCtrl+F",
                                               "122 Re&verse",
                                               "-",
                                               "108 &Today\tCtrl+Home",
                                               "-",
                                               "119 &Index\tCtrl+D",
                                               "123 &Bookmark",
                                               "110 &Previous Article",
                                               "109 &Next Article",
                                               "-",
                                               "116 &Search\tAlt+F3",
                                               "117 Search A&gain\tF3",
                                               "-",
                                               "40005 E&xit\tCtrl+Q",
                                               "-",
                                               "40007 &Copy\tCtrl+C"};
    EXPECT_EQ(items, expected);

    // The bar shows the menus as its first items.
    auto* first = qobject_cast<QToolButton*>(Bar()->widgetForAction(Bar()->actions().value(0)));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(), "&File");
    auto* second = qobject_cast<QToolButton*>(Bar()->widgetForAction(Bar()->actions().value(1)));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->text(), "&Go");
    EXPECT_EQ(second->menu(), go);
}

// Counts the pixels whose alpha is not zero, so a blank or fully transparent picture gives 0.
int InkedPixels(const QImage& picture) {
    int inked = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) inked += picture.pixelColor(x, y).alpha() != 0;
    return inked;
}

TEST_F(Frame, ToolBarHasSevenPictureButtonsWithTipsThatSendTheirCommands) {
    App().lesson = 40;
    // Marking lesson 40 as chosen means the shown lesson is not today's, which the Today tooltip
    // reflects.
    App().flags |= kFlagLessonChosen;
    Open();
    struct Expected {
        unsigned command;
        const char* tip;
    };
    const Expected expected[] = {{110, "Previous Day"},  {108, "Today"},  {109, "Next Day"},
                                 {40006, "Choose Font"}, {116, "Search"}, {117, "Search Again"},
                                 {107, "Choose Article"}};
    std::vector<QAction*> buttons;
    // Menu buttons carry no data, so only actions holding a command id are taken as picture
    // buttons.
    for (QAction* action : Bar()->actions())
        if (!action->data().isNull()) buttons.push_back(action);
    ASSERT_EQ(buttons.size(), std::size(expected));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->data().toUInt(), expected[i].command) << i;
        // Another day's lesson is shown: the Today tip says so after its name.
        EXPECT_TRUE(buttons[i]->toolTip().startsWith(expected[i].tip)) << i << buttons[i]->toolTip().toStdString();
        EXPECT_TRUE(buttons[i]->text().isEmpty()) << i;
        // More than 16 inked pixels out of 256 at 16x16 means the button shows a real picture.
        EXPECT_GT(InkedPixels(buttons[i]->icon().pixmap(16, 16).toImage()), 16) << i;
        EXPECT_TRUE(buttons[i]->isEnabled()) << i;
    }
    EXPECT_EQ(system.Live(window)->widget->windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
    // The trace: Next moves 40 to 41, Previous twice gives 39, and Today gives the fixed date's
    // lesson, after which its tooltip is just "Today".
    buttons[2]->trigger();
    EXPECT_EQ(App().lesson, 41);
    buttons[0]->trigger();
    buttons[0]->trigger();
    EXPECT_EQ(App().lesson, 39);
    buttons[1]->trigger();
    EXPECT_EQ(App().lesson, testing::LessonOfFixedDate());
    EXPECT_EQ(buttons[1]->toolTip(), "Today");
}

TEST_F(Frame, FullScreenTopBarGetsACloseButton) {
    Switches().fullScreen = 1;
    Open();
    // In full screen the close button is the bar's last action.
    QAction* close = Bar()->actions().value(Bar()->actions().size() - 1);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->toolTip(), "Close");
    close->trigger();
    // Processing events lets the close request take effect before the window's liveness is
    // checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(system.Live(window), nullptr) << "the close request ends the window";
}

TEST_F(Frame, LessonThatCannotBeLoadedSaysSoAndLeavesTheViewEmpty) {
    // No lesson 300 can be loaded, so opening on it as a chosen lesson must report one error box
    // owned by the main window and leave a view without text.
    App().lesson = 300;
    App().flags |= kFlagLessonChosen;
    Open();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Resource not found");
    EXPECT_EQ(boxes.shown[0].caption, "Error");
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(boxes.shown[0].owner, window);
    ASSERT_NE(App().view, nullptr);
    EXPECT_FALSE(App().view->text);
    // The run goes on: paging has nothing to move, and another lesson can still be chosen.
    for (KeyCode key : {kKeyPageDown, kKeyEnd, kKeyHome, kKeyDown})
        EXPECT_EQ(SendWindowMessage(window, KeyMessage(key)), 0);
    SendWindowMessage(window, ScrollMessage(kScrollPageDown));
    SendWindowMessage(window, TapMessage(100, 300));
    Settle();
    // Today must still load a lesson after the failure, so the view gains text.
    EXPECT_EQ(SendWindowMessage(window, CommandMessage(kCommandToday)), 0);
    EXPECT_EQ(App().lesson, testing::LessonOfFixedDate());
    EXPECT_TRUE(App().view->text);
}

class FrameOnHandheld : public testing::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The handheld desktop reports shell version 4.21.
        handheld.version = {4, 21};
        InstalledRole<Desktop>::Install(&handheld);
    }
    testing::FakeDesktop handheld;
};

TEST_F(FrameOnHandheld, ShellFrom421OnPutsTheBarAtTheBottom) {
    App().menuBarOnBottom = 0;
    Open();
    // The frame moves the bar to the bottom on this shell even though the record asked for the
    // top, and writes that back into the record.
    EXPECT_EQ(App().menuBarOnBottom, 1);
    EXPECT_EQ(View().pageTop, 0);
    // The bar's last row is the client's last row.
    EXPECT_EQ(Bar()->geometry().bottom() + 1, ClientRect(window).height());
}

TEST_F(Frame, FullScreenDialogsMoveToTheTopEdgeOnlyInFullScreenMode) {
    Open();
    // The same window is moved to 30,50 before each pass, so only the full-screen switch differs
    // between the two InitFullScreenDialog calls.
    for (int fullScreen : {0, 1}) {
        Switches().fullScreen = fullScreen;
        MoveAppWindow(window, {30, 50, 30 + 300, 50 + 200}, false);
        QCoreApplication::processEvents();
        const Rect before = WindowRect(window);
        InitFullScreenDialog(window, 0x1E);
        QCoreApplication::processEvents();
        const Rect after = WindowRect(window);
        EXPECT_EQ(after.left, before.left) << fullScreen;
        // Left stays put in both modes; only in full screen does the top move to 0.
        EXPECT_EQ(after.top, fullScreen ? 0 : before.top) << fullScreen;
    }
}

TEST_F(Frame, PaintDrawsThePageOnTheWindowsSurface) {
    App().lesson = 40;
    Open();
    const Surface& surface = *WindowSurface(window);
    int inked = 0;
    // Every second row and column inside the page's height is sampled, and more than 200 non-white
    // samples count as drawn text.
    for (int y = View().pageTop; y < View().pageTop + View().pageHeight; y += 2)
        for (int x = 0; x < surface.width(); x += 2)
            if (surface.PixelAt(x, y) != kWhite) ++inked;
    EXPECT_GT(inked, 200);
}

// What a drawing of the page after a search hit leaves outside the page: only white.
enum class Repaint { Redraw, NextLesson, Scroll };
struct MarginCase {
    const char* name;
    Repaint repaint;
};
void PrintTo(const MarginCase& c, std::ostream* out) { *out << c.name; }

class Margin : public Frame, public ::testing::WithParamInterface<MarginCase> {
protected:
    // Pixels of the client area below the bar and outside the page that are not white.
    int MarkedOutsideThePage() {
        const Surface& surface = *WindowSurface(window);
        const TextView& view = View();
        int marked = 0;
        for (int y = App().menuBarHeight; y < surface.height(); ++y)
            for (int x = 0; x < surface.width(); ++x) {
                const bool inPage = x >= view.pageLeft && x < view.pageLeft + view.pageWidth && y >= view.pageTop &&
                                    y < view.pageTop + view.pageHeight;
                if (!inPage && surface.PixelAt(x, y) != kWhite) ++marked;
            }
        return marked;
    }
};

TEST_P(Margin, IsRepaintedWithThePageAfterAHitOnTheTopLine) {
    App().lesson = 40;
    // A stored gutter of 6 leaves a white margin around the page, where a stray mark would show.
    App().surroundingGutter = 6;
    App().surroundingGutterStored = true;
    Open();
    ASSERT_EQ(MarkedOutsideThePage(), 0);
    // A hit on the top line marks the row above the page; the next drawing must take it away.
    const LineRecord& first = View().lines[0];
    // The highlight spans the whole first line, so its drawing can reach the row just above the
    // page.
    View().matchStart = first.offset;
    View().matchEnd = static_cast<std::uint16_t>(first.offset + first.length);
    RedrawView(window);
    // The highlight is cleared before the repaint under test, so that repaint must also wipe the
    // earlier mark from the margin.
    View().matchStart = View().matchEnd = 0;
    switch (GetParam().repaint) {
    case Repaint::Redraw:
        RedrawView(window);
        break;
    case Repaint::NextLesson:
        HandleCommand(window, kCommandNextArticle);
        break;
    case Repaint::Scroll:
        SendWindowMessage(window, KeyMessage(kKeyDown));
        break;
    }
    EXPECT_EQ(MarkedOutsideThePage(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, Margin,
                         ::testing::Values(MarginCase{"Redraw", Repaint::Redraw},
                                           MarginCase{"NextLesson", Repaint::NextLesson},
                                           MarginCase{"Scroll", Repaint::Scroll}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumenta
