// The search dialog on the real Qt backend: taps on the keyboard picture, typed and pasted
// letters, OK and Cancel; and the Search command over the main window and the stored edition.

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <array>
#include <functional>
#include <string>

#include "platform/qt/qt_display_edit.h"
#include "search/find_all.h"
#include "search/matcher.h"
#include "search/search_dialog.h"
#include "search/search_keyboard.h"
#include "shell/command_ids.h"
#include "shell/find_all_window.h"
#include "shell/main_window_fixture.h"
#include "store/lesson_store.h"

namespace lumenta {
namespace {

// Handle of the dialog under test. Recording sets it when the dialog receives InitDialog, SetUp
// clears it, and every helper below reads it.
WindowHandle gDialog = nullptr;

// Every message goes on to SearchDialogProc unchanged, and the handle is noted first, so the tests
// drive the real dialog procedure.
LResult Recording(WindowHandle dialog, const Message& message) {
    if (message.kind == Msg::InitDialog) gDialog = dialog;
    return SearchDialogProc(dialog, message);
}

// The middle of the key at `position` (0: the space bar), from the picture's corner.
QPoint KeyCentre(int position) {
    if (position == 0) return {76, 85};
    // Positions 1 to 27 run in rows of nine from right to left: 1 gives row 0, column 8; 9 gives
    // row 0, column 0; 10 gives row 1, column 8; 27 gives row 2, column 0.
    const int row = (position - 1) / 9;
    const int column = 9 * (row + 1) - position;
    return {column * kKeyWidth + kKeyWidth / 2, row * kKeyHeight + kKeyHeight / 2};
}

class SearchDialogTest : public testing::MainWindowTest {
protected:
    void SetUp() override {
        testing::MainWindowTest::SetUp();
        gDialog = nullptr;
        // Stored() reads this same array after a run, so it checks what OK wrote; tests that copy
        // a pattern in first make the dialog open on it.
        context.pattern = pattern;
        // 1488 is U+05D0, so in this base position 1 gives alef as U+05D0.
        context.letterBase = 1488;
        context.fontFace = u"DejaVu Sans";
        context.fontSize = 20;
        // Records the owner of each search and reports `found`; a test sets that to 0 so OK finds
        // nothing and the dialog stays open.
        context.search = [this](WindowHandle owner) {
            searchedBy.push_back(owner);
            return found;
        };
    }

    // Runs the dialog on `context`; `script` acts inside it. A dialog the script left open is
    // cancelled, so the run always ends.
    LResult Run(const std::function<void()>& script, WindowHandle owner = nullptr) {
        // The zero-delay timer queues the script on the event loop, so it runs while RunDialog
        // below is showing the dialog, not before.
        QTimer::singleShot(0, [this, script] {
            script();
            // gDialog is null if the dialog never started, and not live if the script's OK already
            // closed it; only an open dialog gets Escape.
            if (gDialog && system.Live(gDialog)) ClickCancel();
        });
        return RunDialog(owner, kSearchDialogTemplate, Recording, &context);
    }

    DisplayEdit* Edit() {
        return static_cast<DisplayEdit*>(system.Live(DialogItem(gDialog, kSearchEditId))->widget.data());
    }
    std::u16string Text() { return WindowText(DialogItem(gDialog, kSearchEditId)); }
    std::pair<int, int> Selection() { return EditSelection(DialogItem(gDialog, kSearchEditId)); }

    // A click at (kx, ky) from the keyboard picture's corner, given to the widget under it.
    void ClickKeyboard(QPoint at) {
        // The picture's corner lies at dialog units (7, 71); x scales by bx/4 and y by by/8 to
        // reach client pixels.
        const auto [bx, by] = DialogBaseUnits(gDialog);
        const QPoint point(7 * bx / 4 + at.x(), 71 * by / 8 + at.y());
        QWidget* client = system.LiveFramed(gDialog)->client;
        // childAt gives null where no child covers the point, and the click then goes to the
        // client itself. The point is mapped into the target's own coordinates, so clicks outside
        // the picture are delivered too.
        QWidget* under = client->childAt(point);
        QWidget* target = under ? under : client;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(client, point));
    }
    void Tap(int position) { ClickKeyboard(KeyCentre(position)); }
    void ClickOk() {
        auto* buttons = system.Live(gDialog)->widget->findChild<QDialogButtonBox*>();
        buttons->button(QDialogButtonBox::Ok)->click();
    }
    void ClickCancel() { QTest::keyClick(system.Live(gDialog)->widget, Qt::Key_Escape); }
    // A key of a Hebrew layout: Qt reports no Latin key, only the text.
    void Type(const QString& text, Qt::Key key = Qt::Key_unknown) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(Edit(), &press);
    }
    // Reads up to the first zero, so the 34-byte array holds at most 33 codes and their
    // terminator.
    std::string Stored() const { return pattern.data(); }

    std::array<char, 34> pattern{};
    SearchDialogContext context;
    // Nonzero means the search reports a hit, so OK closes the dialog with kCommandOk.
    int found = 1;
    std::vector<WindowHandle> searchedBy;
};

TEST_F(SearchDialogTest, ThreeTapsFillTheBoxFromRightToLeftAndOkStoresThemInThatOrder) {
    std::u16string text;
    std::pair<int, int> caret;
    const LResult code = Run([&] {
        // Each tap enters its letter at the left end and leaves the caret at 0. So alef, bet,
        // gimel read gimel, bet, alef in string order, and storing keeps that order as "cba".
        for (int position : {1, 2, 3}) Tap(position);
        text = Text();
        caret = Selection();
        EXPECT_EQ(Edit()->window()->focusWidget(), Edit()) << "the box keeps the typing";
        ClickOk();
    });
    EXPECT_EQ(text, u"\u05D2\u05D1\u05D0");
    EXPECT_EQ(caret, std::make_pair(0, 0));
    EXPECT_EQ(code, kCommandOk);
    EXPECT_EQ(Stored(), "cba");
    ASSERT_EQ(searchedBy.size(), 1u);
    EXPECT_NE(searchedBy[0], nullptr);
    EXPECT_EQ(searchedBy[0], gDialog) << "the dialog owns the Not Found! box";
}

TEST_F(SearchDialogTest, TapsOutsideTheKeysInsertNothingAndTheSpaceBarASpace) {
    std::u16string text;
    Run([&] {
        // Tav comes first. Then come clicks right of the ninth column, in the band left of the
        // space bar, and left of the picture, which add nothing. Space and tet (9) then go in on
        // the left, giving tet, space, tav.
        Tap(27);
        ClickKeyboard({153, 10});
        ClickKeyboard({20, 85});
        ClickKeyboard({-3, 10});
        Tap(0);
        Tap(9);
        text = Text();
    });
    EXPECT_EQ(text, u"\u05D8 \u05EA");
}

TEST_F(SearchDialogTest, WithoutAHitTheDialogStaysWithItsTextSelectedAndCancelKeepsThePattern) {
    std::string pattern = "xyz";
    // The dialog opens on this pattern with all of it selected, so the one tap replaces it with
    // alef.
    std::copy(pattern.begin(), pattern.end(), this->pattern.begin());
    // With no hit, OK leaves the dialog open with its whole text selected, here 0 to 1; only
    // Cancel ends the run.
    found = 0;
    bool open = false;
    std::pair<int, int> selection;
    const LResult code = Run([&] {
        Tap(1);
        ClickOk();
        open = system.Live(gDialog) != nullptr;
        selection = Selection();
        ClickCancel();
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(selection, std::make_pair(0, 1));
    EXPECT_EQ(code, kCommandCancel);
    EXPECT_EQ(Stored(), "a") << "OK stored it before the search";
}

TEST_F(SearchDialogTest, OkOnAnEmptyBoxStoresTheEmptyPatternWithoutSearching) {
    std::string pattern = "abc";
    std::copy(pattern.begin(), pattern.end(), this->pattern.begin());
    const LResult code = Run([&] {
        QTest::keyClick(Edit(), Qt::Key_Backspace);  // the whole pattern is selected
        ClickOk();
    });
    EXPECT_EQ(code, kCommandOk);
    EXPECT_EQ(Stored(), "");
    // An empty pattern skips context.search yet still returns kCommandOk.
    EXPECT_TRUE(searchedBy.empty());
}

TEST_F(SearchDialogTest, OpensOnTheStoredPatternInTheReadingFontAndTheLetterBase) {
    std::string pattern = "cba";
    std::copy(pattern.begin(), pattern.end(), this->pattern.begin());
    // In base 224 the stored "cba" comes up as U+00E2, U+00E1, U+00E0: each code's offset from 'a'
    // is added to the base.
    context.letterBase = 224;
    std::u16string text;
    std::pair<int, int> selection;
    QString family;
    Run([&] {
        text = Text();
        selection = Selection();
        family = Edit()->font().family();
        // Forty taps on one key, past the 33 characters the stored array allows.
        for (int i = 0; i < 40; ++i) Tap(5);
        EXPECT_EQ(Text().size(), 33u) << "limited to 33 characters";
    });
    EXPECT_EQ(text, u"\u00E2\u00E1\u00E0");
    EXPECT_EQ(selection, std::make_pair(0, 3));
    EXPECT_EQ(family, "DejaVu Sans");
}

TEST_F(SearchDialogTest, KeysOfAHebrewLayoutGoInLikeTapsAndBackspaceTakesTheLastOne) {
    std::vector<std::u16string> seen;
    Run([&] {
        // A typed Hebrew letter, like a tap, goes in at the left, so shin then lamed read lamed,
        // shin.
        Type(QString::fromUtf16(u"\u05E9"));
        Type(QString::fromUtf16(u"\u05DC"));
        seen.push_back(Text());
        Type(QStringLiteral("q"), Qt::Key_Q);  // a Latin letter is no letter of this base
        seen.push_back(Text());
        QTest::keyClick(Edit(), Qt::Key_Backspace);
        seen.push_back(Text());
        QTest::keyClick(Edit(), Qt::Key_Delete);  // nothing before the caret
        seen.push_back(Text());
        QTest::keyClick(Edit(), Qt::Key_End);
        QTest::keyClick(Edit(), Qt::Key_Delete);
        seen.push_back(Text());
    });
    // The Latin q changes nothing. Backspace removes the lamed at index 0, Delete with the caret
    // at 0 removes nothing, and after End, Delete removes the shin.
    EXPECT_EQ(seen, (std::vector<std::u16string>{u"\u05DC\u05E9", u"\u05DC\u05E9", u"\u05E9", u"\u05E9", u""}));
}

TEST_F(SearchDialogTest, EnterInTheBoxIsOk) {
    const LResult code = Run([&] {
        Tap(2);
        // Return in the box acts as OK: bet is stored as "b" and one search runs.
        QTest::keyClick(Edit(), Qt::Key_Return);
    });
    EXPECT_EQ(code, kCommandOk);
    EXPECT_EQ(Stored(), "b");
    EXPECT_EQ(searchedBy.size(), 1u);
}

TEST_F(SearchDialogTest, PastedPointedTextComesInAsLettersInDisplayOrder) {
    // In base 97 the box holds the letter codes themselves, so the box text and the stored pattern
    // match exactly.
    context.letterBase = 97;
    std::u16string text;
    std::pair<int, int> caret;
    Run([&] {
        // This is shin with shin dot and qamats, lamed, vav with holam, and final mem. The points
        // are dropped and the four letters come in reversed, as "nfmz".
        QGuiApplication::clipboard()->setText(QString::fromUtf16(u"\u05E9\u05C1\u05B8\u05DC\u05D5\u05B9\u05DD"));
        QTest::keyClick(Edit(), Qt::Key_V, Qt::ControlModifier);
        text = Text();
        caret = Selection();
        ClickOk();
    });
    EXPECT_EQ(text, u"nfmz");
    EXPECT_EQ(caret, std::make_pair(0, 0));
    EXPECT_EQ(Stored(), "nfmz");
}

// Through the main window and the stored edition: three taps, OK, and the hit is shown in the
// first following lesson that holds it.
TEST_F(SearchDialogTest, TheSearchCommandFindsTheTappedWordInTheNextLessonHoldingIt) {
    App().lesson = 30;
    App().flags |= kFlagLessonChosen;
    Open();
    // Mem, lamed, he: tapped in reading order, stored in display order.
    const std::string word = "emo";
    // The expected lesson comes from the same matcher over the stored records. Lesson 30 must hold
    // no hit, and the first lesson from 31 on that does is where the command must land.
    const SearchPattern wanted = MakeSearchPattern(word);
    ASSERT_EQ(SearchText(LoadRecord(30).bytes(), 0, wanted, nullptr), 0);
    int expected = 0;
    for (int n = 31; n <= kLessonCount && expected == 0; ++n)
        if (SearchText(LoadRecord(n).bytes(), 0, wanted, nullptr) != 0) expected = n;
    ASSERT_NE(expected, 0);
    bool sawDialog = false;
    QTimer::singleShot(0, [&] {
        // This run goes through the command, not Run, so the dialog is found as the active modal
        // widget.
        gDialog = HandleOf(system.FromWidget(QApplication::activeModalWidget()));
        sawDialog = gDialog != nullptr;
        if (!sawDialog) return;
        for (int position : {14, 13, 5}) Tap(position);
        ClickOk();
    });
    // The call returns once the dialog has closed, so the checks below see the search's result.
    EXPECT_EQ(SendWindowMessage(window, CommandMessage(kCommandSearch)), 0);
    ASSERT_TRUE(sawDialog);
    EXPECT_EQ(std::string(App().searchString.data()), word);
    EXPECT_EQ(App().lesson, expected);
    const TextView& view = View();
    ASSERT_NE(view.matchStart, 0);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(SearchDialogTest, TheSearchCommandsNotFoundBoxBelongsToTheDialogWhichStays) {
    App().lesson = 30;
    App().flags |= kFlagLessonChosen;
    Open();
    const std::uint16_t top = View().topLine;
    bool stayed = false;
    QTimer::singleShot(0, [&] {
        gDialog = HandleOf(system.FromWidget(QApplication::activeModalWidget()));
        if (!gDialog) return;
        // Tav's letter code is '{', hence twelve of them in the stored string.
        for (int i = 0; i < 12; ++i) Tap(27);  // twelve tavs in a row occur nowhere
        ClickOk();
        stayed = system.Live(gDialog) != nullptr;
        if (stayed) ClickCancel();
    });
    SendWindowMessage(window, CommandMessage(kCommandSearch));
    EXPECT_TRUE(stayed);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Not Found!");
    // Unlike Search Again from the main window, this box belongs to the dialog; the lesson and
    // scroll stay as they were.
    EXPECT_EQ(boxes.shown[0].owner, gDialog);
    EXPECT_EQ(std::string(App().searchString.data()), std::string(12, '{'));
    EXPECT_EQ(App().lesson, 30);
    EXPECT_EQ(View().topLine, top);
}

// The box's second button: the typed pattern is stored, the box closes, and Find All runs on it
// in its own window; the reader stays where it was.
TEST_F(SearchDialogTest, FindAllBesideOkListsEveryMatchOfTheTypedPattern) {
    App().lesson = 30;
    App().flags |= kFlagLessonChosen;
    Open();
    ResetFindAll();
    const std::uint16_t top = View().topLine;
    bool clicked = false;
    QTimer::singleShot(0, [&] {
        gDialog = HandleOf(system.FromWidget(QApplication::activeModalWidget()));
        if (!gDialog) return;
        for (int position : {14, 13, 5}) Tap(position);
        auto* buttons = system.Live(gDialog)->widget->findChild<QDialogButtonBox*>();
        for (QAbstractButton* button : buttons->buttons()) {
            // The button is found by its text, mnemonic ampersand included; if none matches,
            // Escape closes the dialog so the command still returns.
            if (button->text() == QStringLiteral("Find &All")) {
                button->click();
                clicked = true;
            }
        }
        if (!clicked) ClickCancel();
    });
    SendWindowMessage(window, CommandMessage(kCommandSearch));
    ASSERT_TRUE(clicked);
    EXPECT_EQ(std::string(App().searchString.data()), "emo");
    EXPECT_NE(FindAllWindow(), nullptr);
    // Events are pumped, at most 1000 times, until Find All reports it has stopped.
    for (int i = 0; i < 1000 && FindAllRunning(); ++i) QCoreApplication::processEvents();
    // The window's row count must equal what FindAll gives directly for the stored pattern.
    EXPECT_EQ(FindAllRows().size(), FindAll(App().searchString).size());
    EXPECT_FALSE(FindAllRows().empty());
    EXPECT_EQ(App().lesson, 30);
    EXPECT_EQ(View().topLine, top);
    EXPECT_TRUE(boxes.shown.empty());
    // Clears the Find All state so it does not carry into later tests.
    ResetFindAll();
}

}  // namespace
}  // namespace lumenta
