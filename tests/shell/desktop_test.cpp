// The reader as a desktop program: the menu's labels as keys, copying the lesson, and the
// page, bar and menu as assistive tools see them.

#include "shell/main_window_fixture.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include "platform/menu.h"
#include "shell/command_ids.h"
#include "shell/commands.h"
#include "store/lesson_store.h"
#include "store/paragraph_stream.h"

namespace lumenta {
namespace {

using testing::MainWindowTest;

// Commands whose dialogs are built elsewhere are only recorded here: what this test owns is
// that the key reaches the command, on the menu's path.
std::vector<std::uint16_t> gCommands;
// Runs the main window under Qt with a recording procedure in front of the real one, to check that
// menu shortcuts reach their commands, that Copy puts the lesson's source text on the clipboard,
// and that the page, bar and menu give assistive tools names and text. RecordingProc logs every
// command id into gCommands and answers the four dialog commands itself with 0, so key tests don't
// open those dialogs; everything else goes on to MainWindowProc. SourceText rebuilds the expected
// plain text from the content files, and Normal and Words compare text in composed form so
// precomposed and decomposed letters count as equal.
bool IsDialogCommand(std::uint16_t id) {
    return id == kCommandFont || id == kCommandIndex || id == kCommandSearch || id == kCommandAbout;
}
// Non-command messages and non-dialog commands pass through unchanged, so the real window still
// reacts to them.
LResult RecordingProc(WindowHandle window, const Message& message) {
    if (message.kind == Msg::Command) {
        const std::uint16_t id = message.Value<CommandInput>().id;
        gCommands.push_back(id);
        if (IsDialogCommand(id)) return 0;
    }
    return MainWindowProc(window, message);
}

// The source text of a content file as a reader sees it: each record's text on its own line,
// tags and rules gone.
QString SourceText(const std::string& file) {
    // Reads the content file from the directory fixed at build time.
    const QString source = QString::fromStdString(testing::ReadFile(std::string(LUMENTA_CONTENT_DIR) + "/" + file));
    QString out;
    for (QString line : source.split(u'\n')) {
        // Dropping a trailing carriage return lets files with Windows line ends give the same
        // text.
        if (line.endsWith(u'\r')) line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(u'#')) continue;
        // A leading tag in brackets is cut off, so "[x] text" yields "text", while a tag starting
        // with "rule" drops the whole line.
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            if (line.mid(1, close - 1).startsWith(QLatin1String("rule"))) continue;
            line = line.mid(close + 1).trimmed();
        }
        out += line + u'\n';
    }
    return out;
}

QString Normal(const QString& text) { return text.normalized(QString::NormalizationForm_C); }

// Splits on any run of whitespace and drops empty pieces, so line breaks and spacing don't affect
// word comparisons.
QStringList Words(const QString& text) { return Normal(text).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts); }

// Clears the command log for each test, because gCommands outlives every fixture.
class Desktop : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        gCommands.clear();
    }
    // Opens a 480 by 400 window with RecordingProc, then activates it and focuses the page so
    // QTest key clicks land on the page and the window's shortcuts can fire; processEvents lets
    // the activation take effect.
    void OpenOn(std::uint16_t lesson, std::uint16_t top = 0) {
        App().lesson = lesson;
        App().flags |= kFlagLessonChosen;
        App().lastPosition = top;
        Open(480, 400, RecordingProc);
        ASSERT_NE(App().view, nullptr);
        QWidget* frame = system.Live(window)->widget;
        frame->activateWindow();
        QApplication::setActiveWindow(frame);
        Client()->setFocus();
        QCoreApplication::processEvents();
    }
    QWidget* Client() { return system.LiveFramed(window)->client; }
    QString Clipboard() { return QGuiApplication::clipboard()->text(); }
    QAccessibleInterface* Page() { return QAccessible::queryAccessibleInterface(Client()); }
    // Gives an empty string when the page offers no text interface, so the tests' later checks
    // report the failure.
    QString PageText() {
        QAccessibleTextInterface* text = Page()->textInterface();
        return text ? text->text(0, text->characterCount()) : QString();
    }
};

// What each key should change besides the single recorded command.
enum class Effect { OnlyTheCommand, TodayAtItsTop, SearchedAgain, WindowGone, LessonCopied };

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::uint16_t command;
    Effect effect;
};
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class MenuKeys : public Desktop, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(MenuKeys, SendTheirCommandAsTheMenuDoes) {
    const KeyCase& c = GetParam();
    // Lesson 31's number, in display order, is found in the lesson after this one.
    const std::string pattern = "a\"m";
    // The pattern is copied over the start of the fixed search buffer before Open, so F3 has
    // something to search for.
    std::copy(pattern.begin(), pattern.end(), App().searchString.begin());
    OpenOn(30, 3);
    // Clearing the clipboard keeps an earlier copy from passing the Copy case.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(Client(), c.key, c.modifiers);
    QCoreApplication::processEvents();
    // Exactly one id must be recorded, which also rules out the key firing its command twice.
    EXPECT_EQ(gCommands, std::vector<std::uint16_t>{c.command});
    switch (c.effect) {
    case Effect::OnlyTheCommand:
        EXPECT_EQ(App().lesson, 30);
        EXPECT_EQ(View().topLine, 3);
        break;
    case Effect::TodayAtItsTop:
        EXPECT_EQ(App().lesson, testing::LessonOfFixedDate());
        EXPECT_EQ(View().topLine, 0);
        EXPECT_EQ(App().flags & kFlagLessonChosen, 0u);
        break;
    case Effect::SearchedAgain:
        EXPECT_EQ(App().lesson, 31);
        EXPECT_NE(View().matchEnd, 0);
        break;
    case Effect::WindowGone:
        EXPECT_EQ(system.Live(window), nullptr);
        break;
    case Effect::LessonCopied:
        EXPECT_TRUE(Clipboard().startsWith(QString::fromUtf16(u"\u05E9\u05B4\u05C1\u05E2\u05D5\u05BC\u05E8")))
            << "the lesson's first word, in reading order: " << Clipboard().left(20).toStdString();
        break;
    }
}

// Ctrl+Home is Today here while Home alone stays a page key, as the next test checks.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuKeys,
    ::testing::Values(KeyCase{"CtrlF_Font", Qt::Key_F, Qt::ControlModifier, kCommandFont, Effect::OnlyTheCommand},
                      KeyCase{"CtrlHome_Today", Qt::Key_Home, Qt::ControlModifier, kCommandToday,
                              Effect::TodayAtItsTop},
                      KeyCase{"CtrlD_Index", Qt::Key_D, Qt::ControlModifier, kCommandIndex, Effect::OnlyTheCommand},
                      KeyCase{"AltF3_Search", Qt::Key_F3, Qt::AltModifier, kCommandSearch, Effect::OnlyTheCommand},
                      KeyCase{"F3_SearchAgain", Qt::Key_F3, Qt::NoModifier, kCommandSearchAgain, Effect::SearchedAgain},
                      KeyCase{"CtrlQ_Exit", Qt::Key_Q, Qt::ControlModifier, kCommandExit, Effect::WindowGone},
                      KeyCase{"CtrlC_Copy", Qt::Key_C, Qt::ControlModifier, kCommandCopy, Effect::LessonCopied},
                      KeyCase{"F1_About", Qt::Key_F1, Qt::NoModifier, kCommandAbout, Effect::OnlyTheCommand}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Desktop, ThePagesOwnKeysKeepTheirMeaning) {
    OpenOn(30, 3);
    QTest::keyClick(Client(), Qt::Key_Home);
    EXPECT_EQ(View().topLine, 0) << "Home alone goes to the top; with Ctrl it is Today";
    QTest::keyClick(Client(), Qt::Key_Right);
    EXPECT_EQ(App().lesson, 31);
    EXPECT_EQ(gCommands, std::vector<std::uint16_t>{}) << "the page's keys are not commands";
}

TEST_F(Desktop, EveryLabelOfTheGoMenuIsAKeyOfItsItem) {
    OpenOn(30);
    // The Go menu is submenu index 1 of the main menu.
    QMenu* go = MainMenu(window)->submenus.at(1)->menu.get();
    ASSERT_EQ(go->title(), "&Go");
    int labelled = 0;
    for (QAction* action : go->actions()) {
        if (action->shortcut().isEmpty()) continue;
        ++labelled;
        // Each labelled action must be attached to the main window's widget so its key works while
        // the menu is closed; seven items carry a key.
        EXPECT_TRUE(action->associatedObjects().contains(system.Live(window)->widget.data()))
            << "live while the window is, menu closed: " << action->text().toStdString();
    }
    EXPECT_EQ(labelled, 7);
}

TEST_F(Desktop, CopyIsTheLessonsSourceTextWithTheFooterInReadingOrder) {
    // Lesson 12 has left-to-right notes between its right-to-left paragraphs, small text and
    // rules; its Hebrew carries points and combined letter forms.
    OpenOn(12);
    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(TriggerMenuItem(MainMenu(window), kCommandCopy));
    QCoreApplication::processEvents();
    const QString expected = SourceText("lessons/012.txt") + SourceText("footer.txt");
    // More than 1000 characters keeps an empty copy and empty source from comparing equal.
    ASSERT_GT(expected.size(), 1000);
    EXPECT_EQ(Normal(Clipboard()).toStdString(), Normal(expected).toStdString());
}

// Copies every lesson from 1 to kLessonCount; the file name is zero-padded, so lesson 7 reads
// lessons/007.txt, and the first mismatch stops the test.
TEST_F(Desktop, CopyOfEveryLessonIsItsSourceText) {
    OpenOn(1);
    for (std::uint16_t lesson = 1; lesson <= kLessonCount; ++lesson) {
        ASSERT_EQ(GoToLesson(window, lesson), 0);
        SendWindowMessage(window, CommandMessage(kCommandCopy));
        char file[32];
        std::snprintf(file, sizeof file, "lessons/%03u.txt", unsigned{lesson});
        ASSERT_EQ(Normal(Clipboard()), Normal(SourceText(file) + SourceText("footer.txt"))) << "lesson " << lesson;
    }
}

TEST_F(Desktop, CopyWithAHighlightedMatchIsItsParagraph) {
    OpenOn(12);
    // The first left-to-right note of the lesson.
    std::uint16_t note = 0;
    // Keeps the offset of the first record that is neither a rule nor right-to-left; `note` stays
    // 0 if none is found.
    for (const ParagraphRecord& record : Paragraphs(View().text.bytes())) {
        if (!record.isRule() && !(record.format & kFormatRightToLeft) && !note) note = record.textOffset();
    }
    ASSERT_NE(note, 0);
    // A highlight at offsets 5 to 9 inside that note makes Copy take just its paragraph with one
    // newline.
    View().matchStart = static_cast<std::uint16_t>(note + 5);
    View().matchEnd = static_cast<std::uint16_t>(note + 9);
    QTest::keyClick(Client(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard().toStdString(), "Note 12.7: read the paragraph above once more, slowly (about 4 minutes).\n");

    // A match in a right-to-left paragraph: that paragraph, in reading order.
    const QStringList source = SourceText("lessons/012.txt").split(u'\n');
    // Offsets 40 to 44 fall in the lesson's third source line, index 2, so that paragraph alone is
    // expected.
    View().matchStart = 40;
    View().matchEnd = 44;
    QTest::keyClick(Client(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Normal(Clipboard()), Normal(source.at(2) + u'\n'));
}

TEST_F(Desktop, PageTellsAssistiveToolsTheLinesItShowsInReadingOrder) {
    OpenOn(12);
    QAccessibleInterface* page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->role(), QAccessible::Document);
    EXPECT_EQ(page->text(QAccessible::Name), "Lesson 12");
    EXPECT_TRUE(page->state().readOnly);
    ASSERT_NE(page->textInterface(), nullptr);

    const QStringList lesson = Words(SourceText("lessons/012.txt") + SourceText("footer.txt"));
    const QString shown = PageText();
    EXPECT_EQ(page->text(QAccessible::Value), shown);
    const QStringList first = Words(shown);
    ASSERT_GT(first.size(), 10);
    EXPECT_EQ(first, lesson.mid(0, first.size())) << "the first page is the lesson's beginning";
    // One line of text a line; the empty lines between paragraphs are not text.
    const int textLines = static_cast<int>(shown.count(u'\n'));
    EXPECT_GT(textLines, 3);
    EXPECT_LT(textLines, View().linesShown);

    // After paging, the text follows the page: the words that come next in the lesson.
    QTest::keyClick(Client(), Qt::Key_PageDown);
    const QStringList later = Words(PageText());
    ASSERT_FALSE(later.isEmpty());
    // The search starts halfway through the first page's words to skip an earlier use of the same
    // word; a later start shows the text moved forward.
    const qsizetype at = lesson.indexOf(later.first(), first.size() / 2);
    ASSERT_GE(at, 0);
    EXPECT_EQ(later, lesson.mid(at, later.size()));
    EXPECT_GT(at, first.size() / 2);
}

// The bar holds three kinds of buttons: the desktop's own menus, named by their titles without
// '&'; the Go button, whose menu names its items without their keys and gives the keys as
// accelerators; and seven plain buttons whose name and description are their tooltips.
TEST_F(Desktop, BarButtonsAndTheMenuCarryTheirNames) {
    OpenOn(12);
    int buttons = 0;
    for (QAction* action : Bar()->actions()) {
        QWidget* widget = Bar()->widgetForAction(action);
        ASSERT_NE(widget, nullptr);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(face, nullptr);
        // The desktop's own menus beside Go: named by their titles without the mnemonic mark.
        if (auto* own = qobject_cast<QToolButton*>(widget); own && own->menu() && own->text() != "&Go") {
            const QString name = QString(own->text()).remove('&');
            EXPECT_EQ(face->text(QAccessible::Name), name);
            EXPECT_EQ(QAccessible::queryAccessibleInterface(own->menu())->text(QAccessible::Name), name);
            continue;
        }
        if (auto* go = qobject_cast<QToolButton*>(widget); go && go->menu()) {
            EXPECT_EQ(face->text(QAccessible::Name), "Go");
            EXPECT_FALSE(face->text(QAccessible::Description).isEmpty());
            QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(go->menu());
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(menu->text(QAccessible::Name), "Go");
            ASSERT_GT(menu->childCount(), 0);
            EXPECT_EQ(menu->child(0)->text(QAccessible::Name), "About");
            EXPECT_EQ(menu->child(3)->text(QAccessible::Name), "Font") << "without its keys";
            EXPECT_EQ(menu->child(3)->text(QAccessible::Accelerator), "Ctrl+F");
            continue;
        }
        ++buttons;
        EXPECT_EQ(face->text(QAccessible::Name), action->toolTip());
        EXPECT_EQ(face->text(QAccessible::Description), action->toolTip());
        EXPECT_FALSE(action->toolTip().isEmpty());
    }
    EXPECT_EQ(buttons, 7);
}

}  // namespace
}  // namespace lumenta
