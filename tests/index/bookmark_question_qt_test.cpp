// The bookmark question as a person meets it: a real Qt box over the real main window.

#include "shell/main_window_fixture.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>

#include "index/bookmarks.h"
#include "platform/menu.h"
#include "platform/qt/qt_window_system.h"
#include "shell/command_ids.h"
#include "shell/commands.h"

namespace lumenta {
namespace {

using testing::MainWindowTest;

// How the question is left.
enum class Leave { Escape, CloseButton, Yes, No, Third };

// One row of the table: how the box is left, whether lesson 30's bookmark is gone afterwards, and
// whether removing lesson 31's bookmark then asks again.
struct QuestionCase {
    const char* name;
    Leave leave;
    bool removed;
    bool asksAgain;
};
// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const QuestionCase& c, std::ostream* out) { *out << c.name; }

class BookmarkQuestion : public MainWindowTest, public ::testing::WithParamInterface<QuestionCase> {
protected:
    // Answers the next box the way `leave` says, noting its buttons' texts.
    void WhenAsked(Leave leave) {
        // Queued with a zero delay, the callback runs from inside the box's own modal loop, since
        // sending the command returns only after the box closes. With no QMessageBox active it
        // does nothing, so `asked` stays where it was.
        QTimer::singleShot(0, [this, leave] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            ++asked;
            buttons.clear();
            // Mnemonic ampersands are stripped so the texts compare with plain strings.
            for (QAbstractButton* button : box->buttons()) buttons.push_back(button->text().remove('&').toStdString());
            switch (leave) {
            case Leave::Escape:
                QTest::keyClick(box, Qt::Key_Escape);
                break;
            case Leave::CloseButton:
                box->close();
                break;
            case Leave::Yes:
                box->button(QMessageBox::Yes)->click();
                break;
            case Leave::No:
                box->button(QMessageBox::No)->click();
                break;
            case Leave::Third:
                // QMessageBox reports NoButton for any button added with its own text, so this
                // clicks the answer that has no standard role.
                for (QAbstractButton* button : box->buttons())
                    if (box->standardButton(button) == QMessageBox::NoButton) button->click();
                break;
            }
        });
    }
    // The Bookmark menu item's check must follow the list: 1 while the lesson stays bookmarked, 0
    // once it is removed.
    int Checked() { return IsMenuItemChecked(MainMenu(window), kCommandBookmark); }

    int asked = 0;
    std::vector<std::string> buttons;
};

TEST_P(BookmarkQuestion, OnlyAnAnswerThatSaysRemoveRemoves) {
    const QuestionCase& c = GetParam();
    const std::unique_ptr<MessageBoxes> real = MakeQtMessageBoxes(system);
    const ScopedRole<MessageBoxes> shown(real.get());
    AppState& app = App();
    app.lesson = 30;
    app.flags |= kFlagLessonChosen;
    // Lesson 30, the current one, is already bookmarked, so the command removes and must ask;
    // lesson 31 is ready for the second round.
    BookmarkAdd(app.bookmarks, 30);
    BookmarkAdd(app.bookmarks, 31);
    Open();

    // The answer is queued before the command because the command blocks until the box is closed.
    WhenAsked(c.leave);
    SendWindowMessage(window, CommandMessage(kCommandBookmark));
    ASSERT_EQ(asked, 1);
    EXPECT_EQ(IsBookmarked(app.bookmarks, 30), !c.removed);
    EXPECT_EQ(Checked(), c.removed ? 0 : 1);
    EXPECT_EQ(buttons.size(), 3u);
    EXPECT_NE(std::find(buttons.begin(), buttons.end(), "Remove, don't ask again"), buttons.end());

    // The next lesson's bookmark: asked again unless the third answer stopped the question.
    app.lesson = 31;
    // Answered No, so an asked removal keeps lesson 31; after the third answer it goes without a
    // box, which is why its bookmark state equals asksAgain.
    WhenAsked(Leave::No);
    SendWindowMessage(window, CommandMessage(kCommandBookmark));
    EXPECT_EQ(asked, c.asksAgain ? 2 : 1);
    EXPECT_EQ(IsBookmarked(app.bookmarks, 31), c.asksAgain);
}

// Escape and the close button count as keeping, like No.
INSTANTIATE_TEST_SUITE_P(Cases, BookmarkQuestion,
                         ::testing::Values(QuestionCase{"EscapeKeeps", Leave::Escape, false, true},
                                           QuestionCase{"CloseButtonKeeps", Leave::CloseButton, false, true},
                                           QuestionCase{"NoKeeps", Leave::No, false, true},
                                           QuestionCase{"YesRemoves", Leave::Yes, true, true},
                                           QuestionCase{"ThirdRemovesAndStopsAsking", Leave::Third, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumenta
