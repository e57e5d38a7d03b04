// The Index command through the real main window: the Choose Section dialog opened over it,
// driven by real clicks, keys and the wheel, with bookmarks kept in a private settings folder.

#include "shell/main_window_fixture.h"

#include <functional>

#include <QDialog>
#include <QLayout>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "index/bookmarks.h"
#include "index/choose_section.h"
#include "index/index_sections.h"
#include "platform/resources.h"
#include "resources/program_resources.h"
#include "shell/command_ids.h"
#include "shell/commands.h"
#include "shell/lesson_choice.h"

namespace lumenta {
namespace {

// Opens the main window on a lesson and runs the Index command, with a script acting on the dialog
// while it is open.
class IndexDialog : public testing::MainWindowTest {
protected:
    // Runs the Index command; `script` acts on the open dialog from inside its loop.
    void RunIndex(const std::function<void(QDialog&, QWidget& client, const IndexView& view)>& script,
                  std::uint16_t command = kCommandIndex) {
        // `ran` proves the script was reached; `opened` keeps the dialog's handle so its view can
        // be checked after the dialog is gone.
        bool ran = false;
        WindowHandle opened = nullptr;
        // Queued with a zero delay, the callback runs inside the dialog's modal loop, since
        // sending the command returns only once the dialog has ended. If several visible dialogs
        // are found, the last one in the list is used.
        QTimer::singleShot(0, [&] {
            QDialog* dialog = nullptr;
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QDialog*>(widget); d && d->isVisible()) dialog = d;
            // Looked up through `current`, so after a restart the handle comes from the window
            // system now in use.
            FramedWindow* record = dialog ? Framed(current->FromWidget(dialog)) : nullptr;
            opened = HandleOf(record);
            const IndexView* view = ChooseSectionView(opened);
            // A failed ASSERT here leaves only the lambda, so `ran` stays false and the check
            // after the command reports it.
            ASSERT_TRUE(dialog && view && record && record->client) << !!dialog << !!view << !!record;
            ran = true;
            script(*dialog, *record->client, *view);
        });
        // The Index command answers 0 once the dialog has closed.
        EXPECT_EQ(SendWindowMessage(window, CommandMessage(command)), 0);
        EXPECT_TRUE(ran);
        EXPECT_EQ(ChooseSectionView(opened), nullptr) << "nothing of the view survives the dialog";
    }

    // The window system the lookups go through; the restart test points it at a second one.
    QtWindowSystem* current = &system;

    // Returns lineCount when no line has the key, so callers compare against lineCount.
    static std::size_t LineOf(const IndexView& view, std::uint16_t key) {
        for (std::size_t i = 0; i < view.lineCount; ++i)
            if (view.lines[i].key == key) return i;
        return view.lineCount;
    }
    // Where the shown line `index` is drawn now, or (-1, -1).
    static QPoint PointOn(const IndexView& view, std::size_t index) {
        int y = view.top;
        for (std::size_t i = FirstDrawnLine(view); i < view.lineCount; ++i) {
            const IndexLine& line = view.lines[i];
            if (!(line.flags & kIndexShown)) continue;
            if (i == index) return {LineLeft(line) + line.width / 2, y + line.height / 2};
            y += line.height;
        }
        return {-1, -1};
    }
    static std::vector<std::uint16_t> ShownKeys(const IndexView& view) {
        std::vector<std::uint16_t> keys;
        for (std::size_t i = 0; i < view.lineCount; ++i)
            if (view.lines[i].flags & kIndexShown) keys.push_back(view.lines[i].key);
        return keys;
    }
    // The lesson and its chosen flag are set before Open, so the window opens on that lesson.
    void OpenOn(std::uint16_t lesson, int width = 480, int height = 640) {
        App().lesson = lesson;
        App().flags |= kFlagLessonChosen;
        Open(width, height);
        ASSERT_NE(App().view, nullptr);
    }
};

TEST_F(IndexDialog, OpensOverTheWindowWithTheCurrentLessonRevealedAndCancelKeepsIt) {
    OpenOn(70);
    RunIndex([&](QDialog& dialog, QWidget& client, const IndexView& view) {
        EXPECT_EQ(dialog.windowTitle(), "Choose Section");
        EXPECT_GE(client.width(), 400) << "the dialog covers the reader's window";
        // A lesson's link key is 0x4000 plus its number, so 0x4000 + 70 is lesson 70's entry.
        const std::size_t line = LineOf(view, 0x4000 + 70);
        ASSERT_LT(line, view.lineCount);
        EXPECT_TRUE(view.lines[line].flags & kIndexShown);
        EXPECT_TRUE(view.lines[line + 1].flags & kIndexShown) << "the entry after it";
        EXPECT_EQ(view.visibleCount, 15);
        EXPECT_EQ(view.topLine, 0);
        // Escape cancels, so afterwards the lesson is still 70.
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(App().lesson, 70);
}

TEST_F(IndexDialog, EnterIsOkAndKeepsTheLessonWhereItWas) {
    OpenOn(70);
    // A scroll position set before the dialog; it must still be 5 after OK, which shows the lesson
    // was not laid out again.
    View().topLine = 5;
    RunIndex([&](QDialog&, QWidget& client, const IndexView&) { QTest::keyClick(&client, Qt::Key_Return); },
             kCommandIndexButton);
    EXPECT_EQ(App().lesson, 70);
    EXPECT_EQ(View().topLine, 5) << "the lesson on show is not laid out again";
}

TEST_F(IndexDialog, ATapOnAHeadingExpandsItAndATapOnALinkOpensThatLesson) {
    OpenOn(70);
    // Cleared so that the check after the click shows the dialog set it again.
    App().flags &= ~kFlagLessonChosen;
    RunIndex([&](QDialog&, QWidget& client, const IndexView& view) {
        const std::size_t heading = LineOf(view, 0xBFFE);
        // Expanding the 0xBFFE heading adds 18 shown lines to the 15 already shown.
        QTest::mouseClick(&client, Qt::LeftButton, {}, PointOn(view, heading));
        EXPECT_EQ(view.visibleCount, 15 + 18);
        EXPECT_TRUE(view.lines[heading].flags & kIndexExpanded);
        // The scroll bar's range follows the longer list.
        EXPECT_EQ(ScrollBar(HandleOf(system.FromWidget(client.window()))).maximum, view.maxTopLine);
        // A click on lesson 3's link closes the dialog and opens lesson 3 from its top.
        QTest::mouseClick(&client, Qt::LeftButton, {}, PointOn(view, LineOf(view, 0x4000 + 3)));
    });
    EXPECT_EQ(App().lesson, 3);
    EXPECT_TRUE(App().flags & kFlagLessonChosen) << "the chosen lesson is kept for the next start";
    EXPECT_EQ(View().topLine, 0);
}

TEST_F(IndexDialog, KeysAndTheWheelScrollTheList) {
    // A 300-pixel window makes the list longer than the dialog, so it has to scroll.
    OpenOn(70, 480, 300);
    RunIndex([&](QDialog& dialog, QWidget& client, const IndexView& view) {
        // The current lesson is scrolled into view at the opening; Home goes back to the top.
        QTest::keyClick(&client, Qt::Key_Home);
        // Expanding the heading makes the list long enough for the scrolling checks below.
        QTest::mouseClick(&client, Qt::LeftButton, {}, PointOn(view, LineOf(view, 0xBFFE)));
        ASSERT_GT(view.maxTopLine, 5);
        // Lets queued layout and show events run, so the bar's visibility is settled before it is
        // checked.
        QCoreApplication::processEvents();
        FramedWindow* record = Framed(current->FromWidget(&dialog));
        ASSERT_TRUE(record && record->scrollBar);
        EXPECT_TRUE(record->scrollBar->isVisible()) << "a list longer than the dialog has its scroll bar";
        EXPECT_EQ(record->scrollBar->maximum(), view.maxTopLine);
        EXPECT_LE(client.width() + record->scrollBar->width(), dialog.width())
            << "the bar takes its room from the list";
        EXPECT_EQ(view.left + view.width, client.width()) << "the list is laid out for the room it has";
        QTest::keyClick(&client, Qt::Key_End);
        EXPECT_EQ(view.topLine, view.maxTopLine) << "End selects the last entry and scrolls to it";
        QTest::keyClick(&client, Qt::Key_Home);
        EXPECT_EQ(view.topLine, 0);
        // One wheel notch down (-120) must scroll the list by the system's lines per notch and
        // move the bar with it.
        QWheelEvent wheel(QPointF(100, 100), client.mapToGlobal(QPointF(100, 100)), {}, QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&client, &wheel);
        EXPECT_EQ(view.topLine, QApplication::wheelScrollLines());
        EXPECT_EQ(ScrollBar(HandleOf(system.FromWidget(&dialog))).position, view.topLine);
        QTest::keyClick(&client, Qt::Key_Up);
        EXPECT_EQ(view.topLine, 0) << "the selection, out of sight after the wheel, comes back into view";
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
}

TEST_F(IndexDialog, EveryScrollRequestKindMovesTheListAsItShould) {
    OpenOn(70, 480, 300);
    RunIndex([&](QDialog& dialog, QWidget& client, const IndexView& view) {
        // The current lesson is scrolled into view at the opening; Home goes back to the top.
        QTest::keyClick(&client, Qt::Key_Home);
        QTest::mouseClick(&client, Qt::LeftButton, {}, PointOn(view, LineOf(view, 0xBFFE)));
        WindowHandle handle = HandleOf(current->FromWidget(&dialog));
        // The furthest top line; every expectation below is clamped to 0..most.
        const int most = view.maxTopLine;
        ASSERT_GT(most, 12);
        struct Request {
            const char* name;
            std::uint16_t kind;
            int thumb;
            int from;
            int expected;
        };
        // Page requests expect `from` plus or minus drawnCount: if the last paint drew 9 lines,
        // page down from 0 expects 9 and page up from 12 expects 3.
        constexpr int kByPage = -1;  // moved by the lines the last paint drew
        const Request requests[] = {
            {"line down", kScrollLineDown, 0, 0, 1},
            {"line up", kScrollLineUp, 0, 3, 2},
            {"line up at the top", kScrollLineUp, 0, 0, 0},
            {"page down", kScrollPageDown, 0, 0, kByPage},
            {"page up", kScrollPageUp, 0, 12, kByPage},
            {"thumb position", kScrollThumbPosition, 5, 0, 5},
            {"thumb track", kScrollThumbTrack, 7, 2, 7},
            {"thumb beyond the range", kScrollThumbPosition, most + 20, 0, most},
            {"top", kScrollTop, 0, 9, 0},
            {"bottom moves one line", kScrollBottom, 0, 4, 5},
            {"end scroll moves nothing", kScrollEnd, 0, 4, 4},
        };
        for (const Request& r : requests) {
            SCOPED_TRACE(r.name);
            // Set on the view directly without touching the bar, so the bar is checked only when a
            // request moved the list.
            const_cast<IndexView&>(view).topLine = static_cast<std::uint16_t>(r.from);
            const int page = view.drawnCount;
            ASSERT_GT(page, 3);
            // The clamp makes "thumb beyond the range" expect most, and keeps page moves within
            // 0..most.
            const int expected = std::clamp(r.expected != kByPage       ? r.expected
                                            : r.kind == kScrollPageDown ? r.from + page
                                                                        : r.from - page,
                                            0, most);
            // Each scroll request is answered with 1.
            EXPECT_EQ(SendWindowMessage(handle, ScrollMessage(r.kind, r.thumb)), 1);
            EXPECT_EQ(view.topLine, expected);
            if (expected != r.from) {
                EXPECT_EQ(ScrollBar(handle).position, view.topLine);
            }
        }
        EXPECT_EQ(SendWindowMessage(handle, KeyMessage(kKeyInsert)), 1) << "other keys are not the list's";
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
}

// The keys a desktop list answers, walked from the current lesson's entry.
TEST_F(IndexDialog, KeysMoveAFramedSelectionAndEnterOpensOrToggles) {
    // The same 300-pixel window, so the list scrolls.
    OpenOn(70, 480, 300);
    std::uint16_t chosen = 0;
    RunIndex([&](QDialog& dialog, QWidget& client, const IndexView& view) {
        const WindowHandle handle = HandleOf(current->FromWidget(&dialog));
        // Gives 0 when the selection lies past the last line.
        auto selectedKey = [&] {
            const std::size_t line = ChooseSectionSelection(handle);
            return line < view.lineCount ? view.lines[line].key : 0;
        };
        EXPECT_EQ(selectedKey(), 0x4000 + 70) << "the current lesson is selected at the start";
        const QPoint at = PointOn(view, ChooseSectionSelection(handle));
        // The frame is drawn navy at the list's left edge, on the selected line's row.
        EXPECT_EQ(WindowSurface(handle)->PixelAt(view.left, at.y()), kNavy) << "and framed";

        // Down from the top to the first heading.
        QTest::keyClick(&client, Qt::Key_Home);
        // At most ten Downs, stopping at the first key that has the heading bit.
        for (int i = 0; i < 10 && !(selectedKey() & kIndexHeadingBit); ++i) QTest::keyClick(&client, Qt::Key_Down);
        const std::size_t first = ChooseSectionSelection(handle);
        if (first >= view.lineCount || !(view.lines[first].key & kIndexHeadingBit)) {
            ADD_FAILURE() << "no heading reached by Down";
            QTest::keyClick(&dialog, Qt::Key_Escape);
            return;
        }
        // Each key flips the heading from its recorded state: Left or Right changes it, Space
        // changes it back, Enter changes it again, and the dialog stays open.
        const bool open = view.lines[first].flags & kIndexExpanded;
        QTest::keyClick(&client, open ? Qt::Key_Left : Qt::Key_Right);
        EXPECT_NE(bool(view.lines[first].flags & kIndexExpanded), open) << "Left closes, Right opens";
        QTest::keyClick(&client, Qt::Key_Space);
        EXPECT_EQ(bool(view.lines[first].flags & kIndexExpanded), open) << "Space toggles";
        QTest::keyClick(&client, Qt::Key_Return);
        EXPECT_NE(bool(view.lines[first].flags & kIndexExpanded), open) << "Enter on a heading toggles it";
        EXPECT_TRUE(dialog.isVisible());

        // Page Up must scroll without opening or closing anything, so the shown count stays the
        // same.
        const int before = view.visibleCount;
        QTest::keyClick(&client, Qt::Key_End);
        EXPECT_EQ(view.topLine, view.maxTopLine);
        QTest::keyClick(&client, Qt::Key_PageUp);
        EXPECT_LT(view.topLine, view.maxTopLine) << "Page Up moves a page of the list";
        EXPECT_EQ(view.visibleCount, before);
        // Up to the nearest lesson's entry (a heading's key has the link bit too).
        const auto isLesson = [](std::uint16_t key) { return (key & kIndexLinkBit) && !(key & kIndexHeadingBit); };
        // At most forty Ups to a lesson's entry; a heading carries the link bit too, so the
        // heading bit is ruled out as well.
        for (int i = 0; i < 40 && !isLesson(selectedKey()); ++i) QTest::keyClick(&client, Qt::Key_Up);
        chosen = selectedKey();
        if (!isLesson(chosen)) {
            ADD_FAILURE() << "no lesson above the last page";
            QTest::keyClick(&dialog, Qt::Key_Escape);
            return;
        }
        QTest::keyClick(&client, Qt::Key_Return);
    });
    // The chosen key's number bits give the lesson that must now be open.
    EXPECT_EQ(App().lesson, chosen & kIndexNumberMask) << "Enter on a lesson opens it";
}

TEST_F(IndexDialog, AMissingIndexShowsTheBookmarksHeadingAloneAndOkKeepsTheLesson) {
    OpenOn(70);
    BookmarkAdd(App().bookmarks, App().lesson);
    // With only the program's own resources there is no index, so a bookmarked current lesson
    // leaves the heading as the single line.
    const ResourceOverride noEdition(ProgramOwnResources());
    RunIndex([&](QDialog& dialog, QWidget&, const IndexView& view) {
        ASSERT_EQ(view.lineCount, 1);
        EXPECT_EQ(view.lines[0].key, kBookmarksHeadingKey);
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    EXPECT_EQ(App().lesson, 70);
    App().bookmarks.clear();
    // With the list emptied there is no section either, so the view has no lines; OK still keeps
    // the lesson.
    RunIndex([&](QDialog& dialog, QWidget&, const IndexView& view) {
        EXPECT_EQ(view.lineCount, 0);
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    EXPECT_EQ(App().lesson, 70);
}

TEST_F(IndexDialog, TwoBookmarksShowFirstInTheOrderAddedAndSurviveARestart) {
    OpenOn(200);
    // Bookmarks lesson 200, moves to today's lesson, and bookmarks that one as well.
    SendWindowMessage(window, CommandMessage(kCommandBookmark));
    SendWindowMessage(window, CommandMessage(kCommandToday));
    const std::uint16_t today = App().lesson;
    ASSERT_NE(today, 200);
    SendWindowMessage(window, CommandMessage(kCommandBookmark));
    // Destroying the window shuts the run down, which saves the two bookmarks to the settings.
    DestroyAppWindow(window);
    window = nullptr;
    // Shutting down posted a quit, which Qt keeps until a loop runs.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    // Runs a loop once, so the posted quit is used up before the next start.
    QCoreApplication::exec();

    // The next start, in a window system of its own, reads what the last one saved.
    QtWindowSystem next;
    // Installs the second system's roles and keeps the first system's, to put back at the end.
    PlatformRoles first = InstallPlatform(next.Roles());
    current = &next;
    // A fresh state, so everything that follows comes from the saved settings.
    App() = AppState{};
    LoadSettings(settings);
    // Expected to come back to the lesson the first run ended on, today's.
    ChooseLesson(App(), 0, false);
    ASSERT_EQ(App().lesson, today);
    ASSERT_EQ(App().bookmarks.size(), 2u);
    Open();
    RunIndex([&](QDialog& dialog, QWidget&, const IndexView& view) {
        const auto keys = ShownKeys(view);
        ASSERT_GE(keys.size(), 3u);
        EXPECT_EQ(keys[0], kBookmarksHeadingKey);
        // After the heading come 200 and then today's lesson, in the order they were added.
        EXPECT_EQ(keys[1], 0x4000 + 200);
        EXPECT_EQ(keys[2], 0x4000 + today);
        EXPECT_EQ(view.visibleCount, 3 + 13) << "a bookmarked current lesson opens no section";
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    App().settings = nullptr;
    DestroyAppWindow(window);
    window = nullptr;
    // The first system's roles go back, so the fixture ends with the platform it started with.
    InstallPlatform(first);
}

}  // namespace
}  // namespace lumenta
