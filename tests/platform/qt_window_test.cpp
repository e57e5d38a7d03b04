/*
 * Drives the Qt window layer through its platform-neutral calls and checks what the window
 * procedure receives and what Qt then shows. Each fixture test registers one window class whose
 * procedure, RecordingProc, appends every message to the fixture's log through gLog. A test may
 * install gOverride to answer some messages first; anything it leaves alone reaches
 * DefaultWindowProc. Windows come from Make and are all destroyed in TearDown. Qt work is driven
 * with QTest calls and Settle so that posted and follow-on events have run before the checks. The
 * suites at the end need no window and cover message boxes, quitting the message loop and resizing
 * an image surface.
 */
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/desktop.h"
#include "platform/dialog.h"
#include "platform/menu.h"
#include "platform/qt/qt_image_surface.h"
#include "platform/qt/qt_widgets.h"
#include "platform/qt/qt_window_system.h"
#include "platform/surface.h"
#include "platform/window.h"

namespace lumenta {
namespace {

// One logged message: its kind, the whole Message for reading its payload, and the creation title
// copied out while the record still exists.
struct Received {
    Msg message;
    Message full;
    std::string title;  // of the creation record, which lives only until creation returns
};

// Points at the running fixture's log from SetUp to TearDown; while it is null, RecordingProc
// records nothing.
std::vector<Received>* gLog = nullptr;
// Per-test hook. A return of 12345 means "not handled", and RecordingProc falls through to
// DefaultWindowProc; any other value becomes the procedure's answer. SetUp and TearDown reset it
// so no hook reaches the next test.
LResult (*gOverride)(WindowHandle, const Message&) = nullptr;

// Logs before consulting the override, so a message the override answers, such as a refused
// Create, is still in the log.
LResult RecordingProc(WindowHandle window, const Message& message) {
    if (gLog) {
        std::string title;
        // Only a message whose payload is a WindowCreation pointer yields a title; for every other
        // message the title stays empty.
        if (const WindowCreation* creation = message.Value<const WindowCreation*>()) title = creation->title;
        gLog->push_back({message.kind, message, std::move(title)});
    }
    if (gOverride) {
        LResult answer = gOverride(window, message);
        if (answer != 12345) return answer;
    }
    return DefaultWindowProc(window, message);
}

class QtWindowTest : public ::testing::Test {
protected:
    // Registration must succeed before any Make, because every window the tests create names this
    // class.
    void SetUp() override {
        gLog = &log;
        gOverride = nullptr;
        ASSERT_TRUE(RegisterWindowClass({"test window", RecordingProc, true, 0}));
    }
    void TearDown() override {
        // Destroys every handle Make returned, including ones a test already ended; the close test
        // shows that a second DestroyAppWindow on an ended handle sends no second Destroy.
        for (WindowHandle window : made) DestroyAppWindow(window);
        gLog = nullptr;
        gOverride = nullptr;
    }
    // Creates a 300 by 200 window of the given style; owner goes into the creation's parent field.
    // Only non-null handles are tracked for TearDown.
    WindowHandle Make(std::uint32_t style = kStyleVisible, std::string_view title = "Test",
                      WindowHandle owner = nullptr) {
        WindowCreation creation;
        creation.className = "test window";
        creation.title = title;
        creation.style = style;
        creation.width = 300;
        creation.height = 200;
        creation.parent = owner;
        WindowHandle window = CreateAppWindow(creation);
        if (window) made.push_back(window);
        return window;
    }
    // Both helpers dereference the live record directly, so call them only while the window is
    // live and, for Client, framed.
    QWidget* Client(WindowHandle window) { return TheQtWindowSystem()->LiveFramed(window)->client; }
    QWidget* Frame(WindowHandle window) { return TheQtWindowSystem()->Live(window)->widget; }
    // Kinds only, in arrival order, for tests that compare which message came first.
    std::vector<Msg> Messages() const {
        std::vector<Msg> out;
        for (const Received& r : log) out.push_back(r.message);
        return out;
    }
    std::size_t Count(Msg message) const {
        return std::count_if(log.begin(), log.end(), [&](const Received& r) { return r.message == message; });
    }
    // Searches from the newest entry, so it returns the latest message of that kind, or null if
    // none arrived.
    const Received* Last(Msg message) const {
        for (auto it = log.rbegin(); it != log.rend(); ++it)
            if (it->message == message) return &*it;
        return nullptr;
    }
    // Several passes give events posted while other events are handled, such as a resize leading
    // to a paint, a chance to run before the checks.
    void Settle() {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }

    // Tests clear it to look only at messages after a given point.
    std::vector<Received> log;
    std::vector<WindowHandle> made;
};

// A later copy asks which window is in front: the program's own message box counts as its
// window, and bringing the program forward keeps the box over its window with the focus.
TEST_F(QtWindowTest, AMessageBoxInFrontIsTheProgramsOwnWindowAndStaysOnTop) {
    WindowHandle window = Make();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frame(window)));
    QtWindowSystem& system = *TheQtWindowSystem();
    // With only the window active, the program's front window is the window itself.
    EXPECT_EQ(system.ProgramFront(window), CopyFront::TheWindow);

    QMessageBox box(QMessageBox::Warning, "Error", "Resource not found", QMessageBox::Ok, Frame(window));
    // Application-modal, so the box keeps the focus away from its window.
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    EXPECT_EQ(system.ProgramFront(window), CopyFront::OwnedWindow);
    // Bringing the program forward must leave the box active rather than raise the window over it.
    system.BringProgramForward(window);
    Settle();
    EXPECT_EQ(QApplication::activeWindow(), &box);
    box.hide();
}

// Create is delivered inside CreateAppWindow, so the log already starts with it, title included,
// when Make returns.
TEST_F(QtWindowTest, CreationRunsBeforeCreateReturnsThenSizeEraseAndPaintFollow) {
    WindowHandle window = Make();
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front().message, Msg::Create);
    EXPECT_EQ(log.front().title, "Test");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame(window)));
    Settle();
    const Received* size = Last(Msg::Size);
    ASSERT_NE(size, nullptr);
    Rect client = ClientRect(window);
    // The Size payload carries the client size, matching what ClientRect reports afterwards.
    EXPECT_EQ(size->full.Value<ClientSize>().width, client.width());
    EXPECT_EQ(size->full.Value<ClientSize>().height, client.height());
    std::vector<Msg> order = Messages();
    auto erase = std::find(order.begin(), order.end(), Msg::EraseBackground);
    auto paint = std::find(order.begin(), order.end(), Msg::Paint);
    ASSERT_NE(paint, order.end());
    ASSERT_NE(erase, order.end());
    // Only the first Erase and the first Paint are compared.
    EXPECT_GT(erase, paint) << "the default paint begins painting, which erases";
    // The lookup matches on both class and title, so a different title finds nothing.
    EXPECT_EQ(FindTopWindow("test window", "Test"), window);
    EXPECT_EQ(FindTopWindow("test window", "Other"), nullptr);
    EXPECT_EQ(WindowClassName(window), "test window");
}

TEST_F(QtWindowTest, CreationRefusedGivesNoWindow) {
    // Answering Create with -1 refuses the window; every other message gets the default.
    gOverride = [](WindowHandle, const Message& message) -> LResult {
        return message.kind == Msg::Create ? -1 : 12345;
    };
    EXPECT_EQ(Make(), nullptr);
    // A refused window still gets one Destroy, and Make returns null without tracking anything.
    EXPECT_EQ(Count(Msg::Destroy), 1u);
}

TEST_F(QtWindowTest, DrawingStaysInTheBackingImageAndShowsOnScreen) {
    WindowHandle window = Make();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame(window)));
    Settle();
    Surface* surface = WindowSurface(window);
    ASSERT_NE(surface, nullptr);
    // Rects are left, top, right, bottom: the move test turns {20, 30, 420, 330} into width 400
    // and height 300. So this fill covers x 10 to 29 and y 10 to 19; (15, 15) lies inside it and
    // (5, 5) keeps the white background.
    surface->FillRect({10, 10, 30, 20}, kRed);
    // The outline's left edge runs along x 40, so (40, 20) is on it, while (50, 20) lies inside
    // and stays white.
    surface->FrameRect({40, 10, 60, 30}, kNavy);
    Settle();
    // Grabbing the client widget reads what is on screen, showing that the backing image reaches
    // it.
    QImage shown = Client(window)->grab().toImage();
    EXPECT_EQ(shown.pixelColor(15, 15), QColor(255, 0, 0));
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(255, 255, 255));
    EXPECT_EQ(shown.pixelColor(40, 20), QColor(0, 0, 128));
    EXPECT_EQ(shown.pixelColor(50, 20), QColor(255, 255, 255)) << "a frame is only its outline";
    EXPECT_EQ(surface->PixelAt(15, 15), kRed);

    // Repainting without erasing keeps the picture; erasing by default paints it white.
    InvalidateWindow(window, nullptr, false);
    // PaintNow paints at once, so the pixel can be read without Settle; with erasing off, the red
    // survives the repaint.
    PaintNow(window);
    EXPECT_EQ(surface->PixelAt(15, 15), kRed);
    InvalidateWindow(window, nullptr, true);
    PaintNow(window);
    EXPECT_EQ(surface->PixelAt(15, 15), kWhite);
}

// A Qt key to press and the code the KeyDown payload must carry.
struct KeyCase {
    const char* name;
    Qt::Key key;
    KeyCode code;
};

class QtKeys : public QtWindowTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(QtKeys, ArriveWithTheirCodes) {
    WindowHandle window = Make();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame(window)));
    // Clearing the log first lets Last find only the KeyDown from this click.
    log.clear();
    QTest::keyClick(Client(window), GetParam().key);
    const Received* key = Last(Msg::KeyDown);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->full.Value<KeyPress>().key, GetParam().code);
}

// Each case's name becomes its test name. Return and keypad Enter expect the same code, and the
// letter key expects the upper-case character even though no Shift is pressed.
INSTANTIATE_TEST_SUITE_P(Cases, QtKeys,
                         ::testing::Values(KeyCase{"Enter", Qt::Key_Return, 13},
                                           KeyCase{"KeypadEnter", Qt::Key_Enter, 13},
                                           KeyCase{"PageUp", Qt::Key_PageUp, 33},
                                           KeyCase{"PageDown", Qt::Key_PageDown, 34}, KeyCase{"End", Qt::Key_End, 35},
                                           KeyCase{"Home", Qt::Key_Home, 36}, KeyCase{"Left", Qt::Key_Left, 37},
                                           KeyCase{"Up", Qt::Key_Up, 38}, KeyCase{"Right", Qt::Key_Right, 39},
                                           KeyCase{"Down", Qt::Key_Down, 40}, KeyCase{"F3", Qt::Key_F3, 114},
                                           KeyCase{"LetterQ", Qt::Key_Q, 'Q'}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QtWindowTest, HelpKeyTapAndTypedCharacters) {
    WindowHandle window = Make();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame(window)));
    log.clear();
    // F1 yields exactly one Help message and no KeyDown.
    QTest::keyClick(Client(window), Qt::Key_F1);
    EXPECT_EQ(Count(Msg::Help), 1u);
    EXPECT_EQ(Count(Msg::KeyDown), 0u) << "F1 is the help key, not a key press";
    // The click point is in client coordinates and reaches the Tap payload unchanged, 17 and 42.
    QTest::mouseClick(Client(window), Qt::LeftButton, {}, QPoint(17, 42));
    const Received* tap = Last(Msg::Tap);
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap->full.Value<TapPoint>().x, 17);
    EXPECT_EQ(tap->full.Value<TapPoint>().y, 42);
    // Each typed character arrives as its own Char message carrying one UTF-16 unit.
    QTest::keyClicks(Client(window), "ab");
    ASSERT_EQ(Count(Msg::Char), 2u);
    EXPECT_EQ(Last(Msg::Char)->full.Value<CharInput>().unit, u'b');
}

TEST_F(QtWindowTest, CloseRequestDestroysByDefaultAndTheHandleGoesNeutral) {
    WindowHandle window = Make();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame(window)));
    // Closing the frame like a user would: the default answer to Close destroys the window.
    Frame(window)->close();
    EXPECT_EQ(Count(Msg::Close), 1u);
    EXPECT_EQ(Count(Msg::Destroy), 1u);
    // After destruction the handle is inert: no record, no surface, an empty rect, and sends
    // answer 0.
    EXPECT_EQ(TheQtWindowSystem()->Live(window), nullptr);
    EXPECT_EQ(WindowSurface(window), nullptr);
    EXPECT_EQ(ClientRect(window), Rect{});
    EXPECT_EQ(SendWindowMessage(window, CommandMessage(1)), 0);
    DestroyAppWindow(window);
    EXPECT_EQ(Count(Msg::Destroy), 1u) << "destroyed once only";
}

TEST_F(QtWindowTest, CloseRequestLeftToTheProcedureKeepsTheWindow) {
    // Answering Close with 0 takes the request away from the default, so nothing is destroyed and
    // the window stays shown.
    gOverride = [](WindowHandle, const Message& message) -> LResult { return message.kind == Msg::Close ? 0 : 12345; };
    WindowHandle window = Make();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame(window)));
    Frame(window)->close();
    EXPECT_NE(TheQtWindowSystem()->Live(window), nullptr);
    EXPECT_TRUE(IsWindowShown(window));
}

TEST_F(QtWindowTest, OwnedWindowsAreDestroyedFirstAndParentsAreKnown) {
    // Make's owner argument sets the parent that ParentWindow later reports.
    WindowHandle owner = Make(kStyleVisible, "Owner");
    WindowHandle owned = Make(kStyleVisible, "Owned", owner);
    WindowHandle gone = Make(kStyleVisible, "Gone before", owner);
    WindowHandle newer = Make(kStyleVisible, "Owned later", owner);
    WindowHandle ownedByNewer = Make(kStyleVisible, "Owned by the later one", newer);
    EXPECT_EQ(ParentWindow(owned), owner);
    EXPECT_EQ(ParentWindow(ownedByNewer), newer);
    EXPECT_EQ(ParentWindow(owner), nullptr);
    // Ending this window first must remove it from its owner, so it gets no second Destroy below.
    DestroyAppWindow(gone);
    std::vector<WindowHandle> order;
    // Static, because only a lambda without captures converts to gOverride's function-pointer
    // type, so the hook cannot capture order.
    static std::vector<WindowHandle>* destroyed = nullptr;
    destroyed = &order;
    // Records each Destroy and returns 12345 so the default handling still runs.
    gOverride = [](WindowHandle window, const Message& message) -> LResult {
        if (message.kind == Msg::Destroy) destroyed->push_back(window);
        return 12345;
    };
    DestroyAppWindow(owner);
    // The owner's windows are owned, then newer. Taking the newest first and ending each window's
    // own windows before it gives ownedByNewer, newer, owned, then owner.
    EXPECT_EQ(order, (std::vector<WindowHandle>{ownedByNewer, newer, owned, owner})) << "newest first, each once";
}

TEST_F(QtWindowTest, PostedMessagesArriveFromTheLoop) {
    WindowHandle window = Make();
    // Posting only queues the message; nothing arrives until the event loop runs in Settle.
    PostWindowMessage(window, CommandMessage(108));
    EXPECT_EQ(Count(Msg::Command), 0u);
    Settle();
    ASSERT_EQ(Count(Msg::Command), 1u);
    EXPECT_EQ(Last(Msg::Command)->full.Value<CommandInput>().id, 108u);
    // Sending calls the procedure at once and returns its answer, here 0, with the KeyDown already
    // logged.
    EXPECT_EQ(SendWindowMessage(window, KeyMessage(13)), 0);
    EXPECT_EQ(Last(Msg::KeyDown)->full.Value<KeyPress>().key, 13u);
}

// A window's record goes once its widgets have; no later window, whatever its address, answers
// to an ended window's handle, and a message posted to it is dropped.
TEST_F(QtWindowTest, AnEndedWindowsHandleIsRefusedForGoodAndItsRecordIsFreed) {
    QtWindowSystem& system = *TheQtWindowSystem();
    // Flushes deferred deletions so the widgets of ended windows go, letting the system free their
    // records.
    auto freeEnded = [] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    };
    Settle();
    freeEnded();
    // The baseline is taken after flushing what earlier tests left, so the counts below are exact.
    const std::size_t before = system.RecordCount();
    const WindowHandle ended = Make(0, "Ended");
    // The posted command must be dropped along with its window, not delivered to a later one.
    PostWindowMessage(ended, CommandMessage(108));
    DestroyAppWindow(ended);
    // Three hundred create-and-free rounds, so memory, and with it widget addresses, is reused; no
    // new handle may ever equal the ended one.
    for (int i = 0; i < 300; ++i) {
        const WindowHandle window = Make(0);
        ASSERT_NE(window, ended);
        DestroyAppWindow(window);
        freeEnded();
    }
    const WindowHandle live = Make(0, "Live");
    EXPECT_NE(system.Live(live), nullptr);
    EXPECT_EQ(system.Live(ended), nullptr);
    EXPECT_EQ(WindowClassName(ended), "");
    EXPECT_EQ(SendWindowMessage(ended, KeyMessage(13)), 0);
    EXPECT_EQ(Count(Msg::Command), 0u) << "the posted message went with its window";
    EXPECT_EQ(Count(Msg::KeyDown), 0u);
    // Only the live window holds a record; the ended window's record is freed.
    EXPECT_EQ(system.RecordCount(), before + 1);
    DestroyAppWindow(live);
    freeEnded();
    EXPECT_EQ(system.RecordCount(), before);
}

TEST_F(QtWindowTest, MoveSizeShowAndRectangles) {
    WindowHandle window = Make();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame(window)));
    // The outer rect {20, 30, 420, 330} gives left 20, top 30, width 400 and height 300.
    MoveAppWindow(window, {20, 30, 420, 330}, true);
    Settle();
    Rect outer = WindowRect(window);
    EXPECT_EQ(outer.left, 20);
    EXPECT_EQ(outer.top, 30);
    EXPECT_EQ(outer.width(), 400);
    EXPECT_EQ(outer.height(), 300);
    Rect client = ClientRect(window);
    // The client rect is in client coordinates, so it starts at 0 and is at most the outer width,
    // the frame taking the rest.
    EXPECT_EQ(client.left, 0);
    EXPECT_LE(client.width(), 400);
    EXPECT_GT(client.width(), 300);
    EXPECT_EQ(WindowSurface(window)->width(), client.width()) << "the backing image follows the client area";
    ShowAppWindow(window, ShowMode::Hide);
    EXPECT_FALSE(IsWindowShown(window));
    ShowAppWindow(window, ShowMode::Normal);
    EXPECT_TRUE(IsWindowShown(window));
}

// A Qt slider action and the ScrollRequest kind the procedure must receive for it.
struct ScrollCase {
    const char* name;
    QAbstractSlider::SliderAction action;
    std::uint16_t kind;
};

// A change without a redraw waits for the next change that asks for one, or for the paint.
TEST_F(QtWindowTest, ScrollChangesWithoutRedrawShowWithTheNextRedrawOrPaint) {
    WindowHandle window = Make(kStyleVisible | kStyleVScroll);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame(window)));
    QScrollBar* bar = TheQtWindowSystem()->LiveFramed(window)->scrollBar;
    // Without a redraw, only the kept state changes; the Qt bar still shows its old maximum of 0.
    SetScrollRange(window, 0, 40, false);
    EXPECT_EQ(bar->maximum(), 0);
    EXPECT_EQ(ScrollBar(window).maximum, 40) << "the state is kept at once";
    // A change that asks for a redraw also pushes the pending range to the bar.
    SetScrollPosition(window, 10, true);
    EXPECT_EQ(bar->maximum(), 40);
    EXPECT_EQ(bar->value(), 10);

    SetScrollPosition(window, 20, false);
    EXPECT_EQ(bar->value(), 10);
    // The paint brings the bar up to date with the position 20 that was set without a redraw.
    InvalidateWindow(window, nullptr, false);
    PaintNow(window);
    EXPECT_EQ(bar->value(), 20);
}

class QtScrollBar : public QtWindowTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(QtScrollBar, RequestsReachTheProcedureAndTheBarShowsOnlyWhatItSets) {
    WindowHandle window = Make(kStyleVisible | kStyleVScroll);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame(window)));
    // Both calls redraw, so the bar shows range 0 to 40 and position 10 before the action.
    SetScrollRange(window, 0, 40, true);
    SetScrollPosition(window, 10, true);
    QScrollBar* bar = TheQtWindowSystem()->LiveFramed(window)->scrollBar;
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->maximum(), 40);
    EXPECT_EQ(bar->value(), 10);
    log.clear();
    // The Qt action becomes a VScroll request; the default procedure does not set a position, so
    // the bar and the kept state stay at 10.
    bar->triggerAction(GetParam().action);
    const Received* request = Last(Msg::VScroll);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->full.Value<ScrollRequest>().kind, GetParam().kind);
    EXPECT_EQ(bar->value(), 10) << "the procedure did not move it";
    EXPECT_EQ(ScrollBar(window).position, 10);
}

// The scroll kinds are the values the test expects each action to produce.
INSTANTIATE_TEST_SUITE_P(Cases, QtScrollBar,
                         ::testing::Values(ScrollCase{"LineUp", QAbstractSlider::SliderSingleStepSub, 0},
                                           ScrollCase{"LineDown", QAbstractSlider::SliderSingleStepAdd, 1},
                                           ScrollCase{"PageUp", QAbstractSlider::SliderPageStepSub, 2},
                                           ScrollCase{"PageDown", QAbstractSlider::SliderPageStepAdd, 3},
                                           ScrollCase{"Top", QAbstractSlider::SliderToMinimum, 6},
                                           ScrollCase{"Bottom", QAbstractSlider::SliderToMaximum, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QtWindowTest, ScrollBarDragReportsTheThumbAndFollowsTheProcedure) {
    // Follows the thumb like a real procedure: on each track request it sets the position, with a
    // redraw, and lets the default run too.
    gOverride = [](WindowHandle window, const Message& message) -> LResult {
        if (const ScrollRequest* request = message.Get<ScrollRequest>(); request && request->kind == kScrollThumbTrack)
            SetScrollPosition(window, request->thumb, true);
        return 12345;
    };
    WindowHandle window = Make(kStyleVisible | kStyleVScroll);
    SetScrollRange(window, 0, 40, true);
    QScrollBar* bar = TheQtWindowSystem()->LiveFramed(window)->scrollBar;
    // Pressing, moving and releasing the slider simulates a drag to 25. The last request after
    // release is the end request, still carrying thumb 25.
    bar->setSliderDown(true);
    bar->setSliderPosition(25);
    bar->setSliderDown(false);
    const Received* track = Last(Msg::VScroll);
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->full.Value<ScrollRequest>().kind, kScrollEnd) << "release ends with thumb position, then end";
    EXPECT_EQ(track->full.Value<ScrollRequest>().thumb, 25);
    EXPECT_EQ(bar->value(), 25);
    EXPECT_EQ(ScrollBar(window).position, 25);
}

TEST_F(QtWindowTest, ScrollBarWithoutTheStyleAppearsOnlyWithARange) {
    WindowHandle window = Make();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame(window)));
    QScrollBar* bar = TheQtWindowSystem()->LiveFramed(window)->scrollBar;
    // Without the scroll style the bar stays hidden until a nonzero range is set, and hides again
    // at range 0 to 0.
    EXPECT_FALSE(bar->isVisible());
    SetScrollRange(window, 0, 5, true);
    EXPECT_TRUE(bar->isVisible());
    // Position 9 is past the maximum of 5, so the kept position becomes 5.
    SetScrollPosition(window, 9, true);
    EXPECT_EQ(ScrollBar(window).position, 5) << "clamped to the range";
    SetScrollRange(window, 0, 0, true);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_GT(VerticalScrollBarWidth(), 0);
}

TEST_F(QtWindowTest, MenuItemsByIdentifierWithCheckMarks) {
    WindowHandle window = Make();
    MenuHandle bar = CreateAppMenu();
    MenuHandle go = CreateAppMenu();
    AppendMenuItem(go, 122, "Re&verse");
    AppendMenuSeparator(go);
    AppendMenuItem(go, 40005, "E&xit\tCtrl+Q");
    AppendSubMenu(bar, go, "&Go");
    // Attaching the menu returns the menu bar's height, which must be positive.
    int height = SetWindowMenu(window, bar);
    EXPECT_GT(height, 0);
    EXPECT_EQ(WindowMenu(window), bar);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame(window)));
    QMenuBar* menuBar = TheQtWindowSystem()->LiveFramed(window)->menuBar;
    ASSERT_NE(menuBar, nullptr);
    EXPECT_GE(Client(window)->geometry().top(), menuBar->geometry().bottom()) << "the bar is outside the client area";

    // Item 122 lives in the submenu but is found through the top menu. CheckMenuItem returns the
    // previous state, 0 then 1; an unknown id gives -1 from both calls.
    EXPECT_EQ(IsMenuItemChecked(bar, 122), 0);
    EXPECT_EQ(CheckMenuItem(bar, 122, true), 0);
    EXPECT_EQ(IsMenuItemChecked(bar, 122), 1);
    EXPECT_EQ(CheckMenuItem(bar, 122, false), 1);
    EXPECT_EQ(CheckMenuItem(bar, 999, true), -1);
    EXPECT_EQ(IsMenuItemChecked(bar, 999), -1);

    log.clear();
    // Triggering an item sends a Command with its id; an id no item has returns false and sends
    // nothing.
    EXPECT_TRUE(TriggerMenuItem(bar, 40005));
    ASSERT_EQ(Count(Msg::Command), 1u);
    EXPECT_EQ(Last(Msg::Command)->full.Value<CommandInput>().id, 40005);
    EXPECT_FALSE(TriggerMenuItem(bar, 1));
}

TEST_F(QtWindowTest, ToolBarButtonsSendTheirCommandsAndShowTheirImages) {
    WindowHandle window = Make();
    // A strip of 16-wide images, so image 1 spans x 16 to 31; the red pixel at (20, 5) becomes (4,
    // 5) in image 1.
    PlatformBitmap strip{QImage(32, 16, QImage::Format_RGB32)};
    strip.image.fill(Qt::white);
    strip.image.setPixelColor(20, 5, Qt::red);
    // Each button gives a command id, an image index into the strip and a tooltip text, as the
    // checks on the second button show.
    const ToolButton buttons[] = {{110, 0, "Previous Day"}, {108, 1, "Today"}};
    int height = SetWindowToolBar(window, buttons, &strip, 16);
    EXPECT_GT(height, 0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame(window)));
    QWidget* bar = TheQtWindowSystem()->LiveFramed(window)->toolBar;
    ASSERT_NE(bar, nullptr);
    EXPECT_GE(Client(window)->geometry().top(), bar->geometry().bottom()) << "the bar is outside the client area";
    QList<QAction*> actions = bar->actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[1]->toolTip(), "Today");
    EXPECT_EQ(actions[1]->icon().pixmap(16, 16).toImage().pixelColor(4, 5), QColor(Qt::red)) << "image 1 of the strip";
    log.clear();
    actions[1]->trigger();
    ASSERT_EQ(Count(Msg::Command), 1u);
    EXPECT_EQ(Last(Msg::Command)->full.Value<CommandInput>().id, 108u);
    EXPECT_GT(GetSystemMetric(SystemMetric::VScrollWidth), 0);
    EXPECT_GT(GetSystemMetric(SystemMetric::ScreenDpiY), 0);
}

// One message box case: the buttons and icon asked for, what to press, the answer expected and the
// Qt icon the box must show.
struct BoxCase {
    const char* name;
    MessageButtons buttons;
    MessageIcon icon;
    QMessageBox::StandardButton press;  // NoButton: Escape
    MessageAnswer answer;
    QMessageBox::Icon shownIcon;
};

class QtMessageBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(QtMessageBox, ShowsAndAnswers) {
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    const BoxCase param = GetParam();
    // Runs once the box's own modal loop starts: records what the box shows, then answers it,
    // which lets ShowMessageBox return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        if (param.press == QMessageBox::NoButton) {
            QTest::keyClick(box, Qt::Key_Escape);
        } else {
            box->button(param.press)->click();
        }
    });
    // The text comes before the caption, as the checks on the box's text and title confirm.
    MessageAnswer answer = ShowMessageBox(nullptr, "Not Found!", "Lumenta - 5765 (yid)", param.buttons, param.icon);
    EXPECT_EQ(answer, param.answer);
    EXPECT_EQ(caption, "Lumenta - 5765 (yid)");
    EXPECT_EQ(text, "Not Found!");
    EXPECT_EQ(icon, param.shownIcon);
}

// Escape gives Ok when Ok is the only button and Cancel with Yes, No and Cancel; Stop shows as
// Critical and Exclamation as Warning.
INSTANTIATE_TEST_SUITE_P(Cases, QtMessageBox,
                         ::testing::Values(BoxCase{"OkStop", MessageButtons::Ok, MessageIcon::Stop, QMessageBox::Ok,
                                                   MessageAnswer::Ok, QMessageBox::Critical},
                                           BoxCase{"OkEscape", MessageButtons::Ok, MessageIcon::None,
                                                   QMessageBox::NoButton, MessageAnswer::Ok, QMessageBox::NoIcon},
                                           BoxCase{"Yes", MessageButtons::YesNoCancel, MessageIcon::Exclamation,
                                                   QMessageBox::Yes, MessageAnswer::Yes, QMessageBox::Warning},
                                           BoxCase{"No", MessageButtons::YesNoCancel, MessageIcon::None,
                                                   QMessageBox::No, MessageAnswer::No, QMessageBox::NoIcon},
                                           BoxCase{"EscapeCancels", MessageButtons::YesNoCancel, MessageIcon::None,
                                                   QMessageBox::NoButton, MessageAnswer::Cancel, QMessageBox::NoIcon}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QtLoop, QuitPostedBeforeTheLoopEndsItAtOnceWithItsCode) {
    // A window system of the test's own replaces the installed roles; the previous roles are put
    // back afterwards.
    QtWindowSystem own;
    PlatformRoles previous = InstallPlatform(own.Roles());
    // A quit posted before any loop runs ends the next loop at once, and that loop returns the
    // posted code.
    PostQuit(7);
    EXPECT_EQ(RunMessageLoop(), 7);
    InstallPlatform(previous);
    // Qt keeps a quit request until a loop runs; run one so later tests start clean.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

TEST(QtLoop, QuitEndsTheRunningLoopWithItsCode) {
    QtWindowSystem own;
    PlatformRoles previous = InstallPlatform(own.Roles());
    // The quit is posted from inside the running loop and still ends it with its code.
    QTimer::singleShot(0, [] { PostQuit(3); });
    EXPECT_EQ(RunMessageLoop(), 3);
    InstallPlatform(previous);
}

// Qt's complaints while a test runs.
std::vector<std::string>& QtWarnings() {
    // A function-local static, so the handler lambda, which has no captures, can reach it.
    static std::vector<std::string> warnings;
    return warnings;
}

TEST(ImageSurfaceSize, ShrinkingToNothingAndGrowingAgainDrawsWithoutComplaint) {
    QtWarnings().clear();
    // Collects every Qt message of any type while the surface is resized; the earlier handler is
    // put back before the check.
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { QtWarnings().push_back(text.toStdString()); });
    ImageSurface surface(QSize(40, 30));
    surface.FillRect({0, 0, 40, 30}, kRed);
    // Zero width, zero area, a single pixel and back to the start size; each size draws the same
    // full-size shapes and text.
    for (const QSize size : {QSize(40, 0), QSize(0, 0), QSize(1, 1), QSize(40, 30)}) {
        SCOPED_TRACE(::testing::Message() << size.width() << " x " << size.height());
        surface.Resize(size);
        surface.FillRect({0, 0, 40, 30}, kRed);
        surface.FrameRect({0, 0, 40, 30}, kBlack);
        surface.DrawTextAt(u"Go", 2, 2, {0, 0, 40, 30});
        EXPECT_EQ(surface.width(), size.width());
    }
    qInstallMessageHandler(previous);
    EXPECT_EQ(QtWarnings(), std::vector<std::string>{});
    // Back at 40 by 30, the last fill leaves the centre red; the frame is only the outline and the
    // text sits near the corner.
    EXPECT_EQ(surface.PixelAt(20, 15), kRed);
}

}  // namespace
}  // namespace lumenta
