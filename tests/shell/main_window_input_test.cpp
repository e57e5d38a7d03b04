// Real input through Qt: keys and clicks on the page, the bar's buttons and its Go menu.

#include "shell/main_window_fixture.h"

#include <algorithm>

#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include "shell/command_ids.h"
#include "shell/command_line.h"
#include "shell/commands.h"

namespace lumenta {
namespace {

using testing::MainWindowTest;

class Input : public MainWindowTest {
protected:
    // Opens on the given lesson marked as the user's choice, then activates and focuses the
    // client, so input arrives there as it would for a user.
    void OpenOn(std::uint16_t lesson) {
        App().lesson = lesson;
        App().flags |= kFlagLessonChosen;
        Open();
        ASSERT_NE(App().view, nullptr);
        Client()->activateWindow();
        Client()->setFocus();
    }
    // Expects a live framed window; it does not check for null.
    QWidget* Client() { return system.LiveFramed(window)->client; }
    // Returns the first bar action whose data is the command, or null when there is none.
    QAction* Button(std::uint16_t command) {
        for (QAction* action : Bar()->actions())
            if (action->data().toUInt() == command) return action;
        return nullptr;
    }
    // Clicks the Go menu's item once the menu has opened.
    void ChooseFromGoMenu(std::uint16_t command) {
        QToolButton* go = nullptr;
        for (QAction* action : Bar()->actions())
            if (auto* button = qobject_cast<QToolButton*>(Bar()->widgetForAction(action));
                button && button->text() == "&Go")
                go = button;
        ASSERT_NE(go, nullptr);
        bool chosen = false;
        QTimer::singleShot(50, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            for (QAction* action : menu->actions()) {
                if (!action->isSeparator() && action->data().toUInt() == command) {
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                    chosen = true;
                }
            }
            if (!chosen) menu->close();
        });
        QTest::mouseClick(go, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_TRUE(chosen);
    }
};

// Only activation is simulated here, with no click or explicit focus, so the page must take the
// keyboard by itself.
TEST_F(Input, ThePageHasTheKeyboardFromTheStart) {
    App().lesson = 12;
    Open();
    QWidget* frame = system.Live(window)->widget;
    frame->activateWindow();
    QApplication::setActiveWindow(frame);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), Client());
}

TEST_F(Input, KeysReachThePageAndUnknownKeysDoNothing) {
    OpenOn(12);
    const int shown = View().linesShown;
    // PageDown moves the top by one less than the lines shown; with 20 shown that gives 19, and
    // Down then gives 20.
    QTest::keyClick(Client(), Qt::Key_PageDown);
    EXPECT_EQ(View().topLine, shown - 1);
    QTest::keyClick(Client(), Qt::Key_Down);
    EXPECT_EQ(View().topLine, shown);
    // Keys that neither the page nor a menu label knows do nothing.
    QTest::keyClick(Client(), Qt::Key_E, Qt::ControlModifier);
    QTest::keyClick(Client(), Qt::Key_F5);
    QTest::keyClick(Client(), Qt::Key_Q, Qt::AltModifier);
    ASSERT_NE(system.Live(window), nullptr);
    EXPECT_EQ(View().topLine, shown);
    EXPECT_EQ(App().lesson, 12);
    QTest::keyClick(Client(), Qt::Key_Home);
    EXPECT_EQ(View().topLine, 0);
    QTest::keyClick(Client(), Qt::Key_Right);
    EXPECT_EQ(App().lesson, 13);
}

TEST_F(Input, ClicksOnThePageTurnIt) {
    OpenOn(12);
    const int x = View().pageLeft + View().pageWidth / 2;
    int step = View().linesShown - 1;
    // A click near the page's bottom pages forward; one near its top pages back by the last page's
    // step, stopping at 0.
    QTest::mouseClick(Client(), Qt::LeftButton, {}, QPoint(x, View().pageTop + View().pageHeight - 4));
    EXPECT_EQ(View().topLine, step);
    const int top = View().topLine;
    step = View().linesShown - 1;  // of the page drawn last
    QTest::mouseClick(Client(), Qt::LeftButton, {}, QPoint(x, View().pageTop + 4));
    EXPECT_EQ(View().topLine, std::max(0, top - step));
    View().topLine = 0;
    QTest::mouseClick(Client(), Qt::RightButton, {}, QPoint(x, View().pageTop + View().pageHeight - 4));
    EXPECT_EQ(View().topLine, 0) << "only the left button taps";
}

TEST_F(Input, TheClickThatBringsTheWindowForwardOnlyActivatesIt) {
    OpenOn(12);
    // Another window takes activation, so the next click on the page first has to bring the main
    // window forward.
    QWidget other;
    other.show();
    other.activateWindow();
    QApplication::processEvents();
    ASSERT_FALSE(Client()->isActiveWindow());
    const QPoint lower(View().pageLeft + View().pageWidth / 2, View().pageTop + View().pageHeight - 4);
    QTest::mouseClick(Client(), Qt::LeftButton, {}, lower);
    QApplication::processEvents();
    EXPECT_EQ(View().topLine, 0) << "the activating click turned the page";
    EXPECT_TRUE(Client()->isActiveWindow());
    QTest::mouseClick(Client(), Qt::LeftButton, {}, lower);
    EXPECT_GT(View().topLine, 0) << "the next click pages";
}

// Under a Hebrew layout the C key brings kaf's neighbour bet, and the Q key a slash: Qt delivers
// the letter, with the physical key's code where the platform knows it.
struct HebrewKeyCase {
    const char* name;
    // The key code is the layout's character, not a Qt::Key of the physical key.
    int key;  // what Qt reports as the key: the layout's character
    char16_t text;
    quint32 scanCode;  // 0: not known
    std::uint16_t command;
};
void PrintTo(const HebrewKeyCase& c, std::ostream* out) { *out << c.name; }

class HebrewLayout : public Input, public ::testing::WithParamInterface<HebrewKeyCase> {};

TEST_P(HebrewLayout, ShortcutsAnswerTheKeyNotTheLetter) {
    const HebrewKeyCase& c = GetParam();
    OpenOn(12);
    QApplication::clipboard()->clear();
    // The event is built by hand so it can carry a scan code and the layout's text, which a plain
    // key click cannot set.
    QKeyEvent press(QEvent::KeyPress, c.key, Qt::ControlModifier, c.scanCode, 0, 0, QString(QChar(c.text)));
    QApplication::sendEvent(Client(), &press);
    QApplication::processEvents();
    if (c.command == kCommandCopy) {
        EXPECT_FALSE(QApplication::clipboard()->text().isEmpty());
    } else {
        // Exit closes the window, so the handle is cleared to keep TearDown from destroying it
        // again.
        EXPECT_TRUE(App().ended) << "Exit ends the run";
        window = nullptr;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HebrewLayout,
                         ::testing::Values(HebrewKeyCase{"CopyByThePhysicalKey", 0x05D1, u'ב', 54, kCommandCopy},
                                           HebrewKeyCase{"CopyByTheLayoutsLetter", 0x05D1, u'ב', 0, kCommandCopy},
                                           HebrewKeyCase{"ExitOnTheKeyThatTypesASlash", Qt::Key_Slash, u'/', 24,
                                                         kCommandExit}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Input, TheScrollBarMovesThePageAndFollowsIt) {
    OpenOn(12);
    auto* bar = system.Live(window)->widget->findChild<QScrollBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    // The bar's range ends at the view's last possible top line.
    EXPECT_EQ(bar->maximum(), View().maxTopLine);
    const int step = View().linesShown - 1;
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(View().topLine, step);
    EXPECT_EQ(bar->value(), step);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(View().topLine, step + 1);
    QTest::keyClick(Client(), Qt::Key_Down);
    EXPECT_EQ(bar->value(), step + 2) << "keys move the bar too";
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(View().topLine, 0);
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(Input, TheWheelScrollsThePageByTheDesktopsLinesANotch) {
    OpenOn(12);
    // Sends one vertical wheel event of the given eighths of a degree at the client's centre; 120
    // is one notch.
    auto turn = [&](int eighths) {
        const QPointF at(Client()->width() / 2.0, Client()->height() / 2.0);
        QWheelEvent wheel(at, Client()->mapToGlobal(at), QPoint(), QPoint(0, eighths), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(Client(), &wheel);
    };
    const int lines = QApplication::wheelScrollLines();
    auto* bar = system.Live(window)->widget->findChild<QScrollBar*>();
    ASSERT_NE(bar, nullptr);
    // One notch toward the user moves down by the desktop's lines per notch; two more notches make
    // 3 notches in all.
    turn(-120);
    EXPECT_EQ(View().topLine, lines) << "towards the user: down the page";
    EXPECT_EQ(bar->value(), lines);
    turn(-240);
    EXPECT_EQ(View().topLine, 3 * lines);
    // A touchpad turns in small steps: nothing moves until they make a notch.
    for (int i = 0; i < 3; ++i) turn(30);
    EXPECT_EQ(View().topLine, 3 * lines);
    turn(30);
    EXPECT_EQ(View().topLine, 2 * lines);
    // Five notches up from 2 notches down stop at the top instead of going negative.
    turn(600);
    EXPECT_EQ(View().topLine, 0) << "not above the top";
}

TEST_F(Input, BarButtonsSendTheirCommandAndLeaveTheKeysWithThePage) {
    OpenOn(12);
    QTest::mouseClick(Bar()->widgetForAction(Button(kCommandNextArticle)), Qt::LeftButton);
    EXPECT_EQ(App().lesson, 13);
    QTest::mouseClick(Bar()->widgetForAction(Button(kCommandPreviousArticle)), Qt::LeftButton);
    QTest::mouseClick(Bar()->widgetForAction(Button(kCommandPreviousArticle)), Qt::LeftButton);
    EXPECT_EQ(App().lesson, 11);
    QTest::keyClick(Client(), Qt::Key_Down);
    EXPECT_EQ(View().topLine, 1);
    // This click lands halfway down the bar, outside the page, so it must not count as a tap.
    QTest::mouseClick(Client(), Qt::LeftButton, {}, QPoint(5, App().menuBarHeight / 2));
    EXPECT_EQ(View().topLine, 1) << "a click on the bar is no tap on the page";
}

TEST_F(Input, GoMenuReverseAndToday) {
    OpenOn(12);
    ChooseFromGoMenu(kCommandReverse);
    EXPECT_NE(App().flags & kFlagReverse, 0u);
    EXPECT_EQ(IsMenuItemChecked(MainMenu(window), kCommandReverse), 1);
    ChooseFromGoMenu(kCommandToday);
    EXPECT_EQ(App().lesson, testing::LessonOfFixedDate());
}

TEST_F(Input, GoMenuExitEndsTheRunSafely) {
    OpenOn(12);
    ChooseFromGoMenu(kCommandExit);
    QCoreApplication::processEvents();
    EXPECT_EQ(system.Live(window), nullptr);
    // The settings file must hold the lesson on exit; 12 is written as hex 0000000c.
    EXPECT_NE(testing::ReadFile(home.product()).find("\"Lesson\"=dword:0000000c"), std::string::npos);
}

struct SizeCase {
    const char* name;
    std::string_view text;
    int width, height;  // 0: refused
};
void PrintTo(const SizeCase& c, std::ostream* out) { *out << c.name; }

class WindowSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(WindowSizes, ParseAsWidthByHeight) {
    const auto size = ParseWindowSize(GetParam().text);
    // A width of 0 marks a case the parser must refuse, so has_value must match it.
    ASSERT_EQ(size.has_value(), GetParam().width != 0);
    if (size) {
        EXPECT_EQ(*size, (std::pair{GetParam().width, GetParam().height}));
    }
}

// The cases set the limits: up to 10000 wide is taken and 10001 is refused; zero, signs, missing
// sides, a second cross, an empty text and over-long digit runs are refused; the cross may be a
// capital.
INSTANTIATE_TEST_SUITE_P(Cases, WindowSizes,
                         ::testing::Values(SizeCase{"Plain", "480x640", 480, 640},
                                           SizeCase{"Capital", "800X600", 800, 600},
                                           SizeCase{"Largest", "10000x1", 10000, 1},
                                           SizeCase{"TooWide", "10001x10", 0, 0}, SizeCase{"Zero", "0x10", 0, 0},
                                           SizeCase{"NoHeight", "480x", 0, 0}, SizeCase{"NoWidth", "x480", 0, 0},
                                           SizeCase{"Empty", "", 0, 0}, SizeCase{"Negative", "-4x5", 0, 0},
                                           SizeCase{"TwoCrosses", "4x5x6", 0, 0},
                                           SizeCase{"ManyDigits", "00000000480x640", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumenta
