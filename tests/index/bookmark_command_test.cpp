// The Bookmark command through the real main window: its check mark, its question, and the
// list saved when the reader ends.

#include "shell/main_window_fixture.h"

#include <vector>

#include "index/bookmarks.h"
#include "platform/menu.h"
#include "shell/command_ids.h"
#include "shell/commands.h"

namespace lumenta {
namespace {

using testing::MainWindowTest;
using testing::ReadFile;

class BookmarkCommand : public MainWindowTest {
protected:
    LResult Command(std::uint16_t id) { return SendWindowMessage(window, CommandMessage(id)); }
    int Checked() { return IsMenuItemChecked(MainMenu(window), kCommandBookmark); }
    // Answers the next questions with `answer`; every box shown is recorded in `asked`.
    void Answer(MessageAnswer answer) { boxes.answer = answer; }
    const std::vector<MessageBoxRequest>& asked = boxes.shown;
};

TEST_F(BookmarkCommand, TogglesTheCheckMarkAndExitSavesTheList) {
    AppState& app = App();
    app.lesson = 30;
    BookmarkAdd(app.bookmarks, app.lesson);
    app.flags |= kFlagLessonChosen;
    Open();
    ASSERT_NE(app.view, nullptr);
    EXPECT_EQ(Checked(), 1) << "set at creation";

    Answer(MessageAnswer::No);
    EXPECT_EQ(Command(kCommandBookmark), 0);
    EXPECT_EQ(Checked(), 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].owner, window);
    EXPECT_EQ(asked[0].caption, "Bookmark");

    Command(kCommandNextArticle);
    EXPECT_EQ(Checked(), 0);
    Command(kCommandBookmark);
    EXPECT_EQ(Checked(), 1);
    EXPECT_EQ(asked.size(), 1u) << "adding asks nothing";

    Command(kCommandPreviousArticle);
    EXPECT_EQ(Checked(), 1);
    Answer(MessageAnswer::Yes);
    Command(kCommandBookmark);
    EXPECT_EQ(Checked(), 0);
    EXPECT_EQ(asked.size(), 2u);

    EXPECT_EQ(Command(kCommandExit), 0);
    EXPECT_EQ(app.bookmarks.capacity(), 0u) << "freed with the run";
    const std::string saved = ReadFile(home.product());
    EXPECT_NE(saved.find("\"Bookmarks\"=hex:1f,00,00,00\n"), std::string::npos) << saved;
}

}  // namespace
}  // namespace lumenta
