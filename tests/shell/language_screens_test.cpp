// Every screen and menu in each interface language on the real Qt backend: no text is left in
// English, none is wider than its control, and a right-to-left language mirrors the chrome.

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>

#include <set>

#include "dialogs/dialog_driver.h"
#include "dialogs/font_chooser.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_translator.h"
#include "shell/command_ids.h"
#include "shell/commands.h"
#include "shell/language_choice.h"
#include "shell/main_window_fixture.h"
#include "shell/study_command_ids.h"

namespace lumenta {
namespace {

// Names that stay as they are in every language: the program's, the edition's and the
// publisher's, a version, a letter base, a language named in itself, a file format's name.
const char* const kKeptNames[] = {"Lumenta - 5765 (yid)", "Orvalis", "www.verdanto.example", "1.84a", "5D0", "English",
                                  "PDF"};

// where tells the failure message which control and which role the text came from.
struct ShownText {
    QString where;
    QString text;
};

// text is a copy, so each kept name is removed from it alone. Any Latin letter left counts as
// English. For example, "PDF file" leaves " file" and is English. An empty text is not, so empty
// names and tips pass.
bool StillEnglish(QString text) {
    for (const char* kept : kKeptNames) text.remove(QString::fromUtf8(kept));
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    return text.contains(latin);
}

// A menu gives its title and name, then the text and tip of each action that is not a separator.
// Submenus are walked with the action's text added to where.
void CollectMenu(QMenu* menu, const QString& where, std::vector<ShownText>& out) {
    out.push_back({where + " title", menu->title()});
    out.push_back({where + " name", menu->accessibleName()});
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        out.push_back({where + " item", action->text()});
        out.push_back({where + " tip", action->toolTip()});
        if (action->menu()) CollectMenu(action->menu(), where + "/" + action->text(), out);
    }
}

// Every text a person can read or hear from `root` and what it holds.
void Collect(QWidget* root, std::vector<ShownText>& out) {
    // The root and every widget below it are walked. Each widget adds its name, description and
    // tip even when they are empty. Only windows add a title, and a tool button with a menu adds
    // that menu's whole tree.
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        const QString where = QString::fromUtf8(widget->metaObject()->className()) + " " + widget->objectName();
        if (widget->isWindow()) out.push_back({where + " title", widget->windowTitle()});
        out.push_back({where + " name", widget->accessibleName()});
        out.push_back({where + " description", widget->accessibleDescription()});
        out.push_back({where + " tip", widget->toolTip()});
        if (auto* label = qobject_cast<QLabel*>(widget)) out.push_back({where, label->text()});
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) out.push_back({where, button->text()});
        if (auto* tool = qobject_cast<QToolButton*>(widget); tool && tool->menu())
            CollectMenu(tool->menu(), where, out);
        for (QAction* action : widget->actions()) out.push_back({where + " action", action->toolTip()});
    }
}

// A control of a dialog whose text does not fit: laid out by the template, it cannot grow.
std::vector<QString> Overflowing(QWidget* dialog, int& measured) {
    std::vector<QString> found;
    for (QWidget* widget : dialog->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(dialog) || qobject_cast<QDialogButtonBox*>(widget->parentWidget())) continue;
        QString text;
        int needed = 0;
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty() && !label->wordWrap()) {
            text = label->text();
            needed = label->fontMetrics().horizontalAdvance(text);
        } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
            text = radio->text();
            needed = radio->sizeHint().width();
        } else {
            continue;
        }
        ++measured;
        if (needed > widget->width())
            found.push_back(text + " needs " + QString::number(needed) + " of " + QString::number(widget->width()));
    }
    return found;
}

class LanguageScreens : public testing::MainWindowTestBase<>, public ::testing::WithParamInterface<UiLanguage> {
protected:
    // The translator switches language before Open, so the main window is built in the language
    // under test, on lesson 40.
    void SetUp() override {
        MainWindowTestBase::SetUp();
        translator.UseLanguage(GetParam());
        App().lesson = 40;
        App().flags |= kFlagLessonChosen;
        App().language = GetParam();
        Open();
        ASSERT_NE(App().view, nullptr);
    }
    void TearDown() override {
        // Top-level windows left open are closed before the base teardown. The translator goes
        // back to English so the next test does not inherit the language.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != MainWidget() && top->isVisible()) top->close();
        MainWindowTestBase::TearDown();
        translator.UseLanguage(UiLanguage::English);
    }
    QWidget* MainWidget() {
        FramedWindow* record = window ? system.LiveFramed(window) : nullptr;
        return record ? record->widget.data() : nullptr;
    }
    // The texts of each screen, opened one after the other over the page.
    std::vector<ShownText> EveryScreen() {
        std::vector<ShownText> texts;
        Collect(MainWidget(), texts);
        for (std::uint16_t command : {kCommandIndex, kCommandSearch, kCommandFont, kCommandAbout}) {
            testing::WhenDialogOpens(system, [&](WindowHandle dialog) {
                QWidget* widget = system.Live(dialog)->widget;
                Collect(widget, texts);
                for (const QString& wide : Overflowing(widget, measured)) overflowing.push_back(wide);
            });
            HandleCommand(window, command);
        }
        for (std::uint16_t command : {kCommandFindAll, kCommandGoToDate, kCommandStudyLog}) {
            HandleCommand(window, command);
            Settle();
        }
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != MainWidget() && top->isVisible()) Collect(top, texts);
        // Added, then asked about before it goes.
        HandleCommand(window, kCommandBookmark);
        HandleCommand(window, kCommandBookmark);
        for (const MessageBoxRequest& box : boxes.shown) {
            texts.push_back({"message box caption", QString::fromStdString(box.caption)});
            texts.push_back({"message box", QString::fromStdString(box.text)});
            texts.push_back({"message box button", QString::fromStdString(box.alwaysText)});
        }
        return texts;
    }

    QtTranslator translator;
    // One translator serves both roles, so the texts and the chosen language always agree.
    ScopedRole<Translator> texts{&translator};
    ScopedRole<InterfaceLanguage> language{&translator};
    std::unique_ptr<FontFamilies> families = MakeQtFontFamilies();
    ScopedRole<FontFamilies> familiesInstalled{families.get()};
    std::vector<QString> overflowing;
    int measured = 0;
};

class TranslatedScreens : public LanguageScreens {};

TEST_P(TranslatedScreens, LeaveNoTextInEnglish) {
    const std::vector<ShownText> texts = EveryScreen();
    // More than 50 texts shows the walk reached the screens, not just an empty window.
    EXPECT_GT(texts.size(), 50u);
    for (const ShownText& shown : texts)
        EXPECT_FALSE(StillEnglish(shown.text)) << shown.where.toStdString() << ": " << shown.text.toStdString();
    EXPECT_FALSE(boxes.shown.empty()) << "the bookmark question was asked";
}

TEST_P(TranslatedScreens, FitEveryTextIntoItsControl) {
    EveryScreen();
    // At least five measured controls shows the fit check measured dialog controls and did not
    // pass for want of any.
    EXPECT_GE(measured, 5) << "the labels and choices of the dialogs were measured";
    for (const QString& wide : overflowing) ADD_FAILURE() << wide.toStdString();
}

TEST_P(TranslatedScreens, MirrorTheMenuBarAndTheToolBar) {
    QToolBar* bar = Bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->layoutDirection(), Qt::RightToLeft);
    const QList<QToolButton*> buttons = bar->findChildren<QToolButton*>();
    // go is the first visible button with a menu in findChildren order. rightmostPicture is the
    // furthest right edge of any button without a menu.
    QToolButton* go = nullptr;
    int rightmostPicture = -1;
    for (QToolButton* button : buttons) {
        if (!button->isVisible()) continue;
        if (button->menu() && !go) go = button;
        if (!button->menu()) rightmostPicture = std::max(rightmostPicture, button->geometry().right());
    }
    ASSERT_NE(go, nullptr);
    EXPECT_GT(go->geometry().left(), rightmostPicture) << "the menus stand at the right, the pictures left of them";
    // In a bar laid out from the right, the menu button ends past three quarters of its width.
    EXPECT_GT(go->geometry().right(), bar->width() * 3 / 4) << "the bar fills from the right";
}

// Yiddish and Hebrew run the same three tests.
INSTANTIATE_TEST_SUITE_P(Yiddish, TranslatedScreens, ::testing::Values(UiLanguage::Yiddish));
INSTANTIATE_TEST_SUITE_P(Hebrew, TranslatedScreens, ::testing::Values(UiLanguage::Hebrew));

class EnglishScreens : public LanguageScreens {};

TEST_P(EnglishScreens, KeepTheMenuAtTheLeftAndItsTextsAsWritten) {
    QToolBar* bar = Bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->layoutDirection(), Qt::LeftToRight);
    QToolButton* first = nullptr;
    for (QToolButton* button : bar->findChildren<QToolButton*>())
        if (button->menu() && button->isVisible() && (!first || button->x() < first->x())) first = button;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(), QStringLiteral("&File"));
    EXPECT_LT(first->x(), bar->width() / 4);
}

TEST_P(EnglishScreens, LanguageItemTakesEffectAtOnceAndBack) {
    // Hebrew flips the application's direction and the bar's, and moves the check mark to its menu
    // item. Going back to English restores left to right.
    EXPECT_EQ(HandleCommand(window, kCommandLanguageHebrew), kCommandHandled);
    Settle();
    EXPECT_EQ(App().language, UiLanguage::Hebrew);
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    ASSERT_NE(Bar(), nullptr);
    EXPECT_EQ(Bar()->layoutDirection(), Qt::RightToLeft);
    EXPECT_TRUE(IsMenuItemChecked(MainMenu(window), kCommandLanguageHebrew));
    EXPECT_FALSE(IsMenuItemChecked(MainMenu(window), kCommandLanguageDesktop));

    EXPECT_EQ(HandleCommand(window, kCommandLanguageEnglish), kCommandHandled);
    Settle();
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_TRUE(IsMenuItemChecked(MainMenu(window), kCommandLanguageEnglish));
}

// The same walk finds the English of an untranslated interface: a text written plainly anywhere
// on these screens would be found the same way.
TEST_P(EnglishScreens, WalkFindsEveryUntranslatedText) {
    // The same walk run in English has to find more than 50 English texts, and each listed text
    // verbatim, mnemonic ampersands included.
    int english = 0;
    std::set<QString> seen;
    for (const ShownText& shown : EveryScreen()) {
        if (!StillEnglish(shown.text)) continue;
        ++english;
        seen.insert(shown.text);
    }
    EXPECT_GT(english, 50);
    for (const char* expected : {"&Go", "Previous Day", "Zoom &In", "Choose Font", "Our own sample texts", "Go to Date",
                                 "Remove Bookmark?", "Cancel"})
        EXPECT_TRUE(seen.count(QString::fromUtf8(expected))) << expected;
}

INSTANTIATE_TEST_SUITE_P(English, EnglishScreens, ::testing::Values(UiLanguage::English));

}  // namespace
}  // namespace lumenta
