// The commands that open the secondary dialogs, through the main window as the menu, the bar
// and the help key send them.

#include "shell/main_window_fixture.h"

#include "dialogs/about_box.h"
#include "dialogs/dialog_driver.h"
#include "dialogs/font_chooser.h"
#include "dialogs/update_check.h"
#include "platform/qt/qt_font.h"
#include "shell/command_ids.h"
#include "shell/commands.h"
#include "support/fake_platform.h"

namespace lumenta {
namespace {

// Opens the main window on lesson 40 with a fake desktop and Qt-backed font families installed as
// roles, then sends the commands that open secondary dialogs. Each test hands WhenDialogOpens a
// callback that picks list items and presses a button in the dialog it's given. Tests then check
// the font record and the page layout after OK or Cancel, the About caption from both the command
// and the help message, and the address the desktop is asked to open for updates.
class DialogCommands : public testing::MainWindowTestBase<> {
protected:
    void SetUp() override {
        MainWindowTestBase::SetUp();
        InstalledRole<Desktop>::Install(&desktop);
        App().lesson = 40;
        App().flags |= kFlagLessonChosen;
        Open();
        ASSERT_NE(App().view, nullptr);
    }
    LResult Command(std::uint16_t id) { return SendWindowMessage(window, CommandMessage(id)); }
    // Reads the face name up to its terminating null in the fixed-size buffer.
    std::u16string ViewFace() { return std::u16string(View().font->faceName.data()); }

    testing::FakeDesktop desktop;  // remembers the addresses it is asked to open
    std::unique_ptr<FontFamilies> families = MakeQtFontFamilies();
    // Declared after `families`, so the families object exists when it is installed and, by
    // reverse destruction order, outlives the installation.
    ScopedRole<FontFamilies> familiesInstalled{families.get()};
};

// Choosing 32-point Frank Ruehl CLM and pressing OK must update the record, make the page draw
// from that record, take more lines, and keep the top line at or below the new maximum.
TEST_F(DialogCommands, FontWithOkLaysThePageOutAgainInTheNewFontAtOnce) {
    const std::uint16_t linesBefore = View().visualLineCount;
    testing::WhenDialogOpens(system, [&](WindowHandle dialog) {
        testing::Pick(system, dialog, kFontListId, u"Frank Ruehl CLM");
        testing::Pick(system, dialog, kSizeListId, u"32");
        testing::Press(system, dialog, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(Command(kCommandFont), 0);
    EXPECT_EQ(std::u16string(App().fontSpec.faceName.data()), u"Frank Ruehl CLM");
    EXPECT_EQ(App().fontSpec.size, 32);
    EXPECT_EQ(View().font, &App().fontSpec) << "the page draws in the record's font, not a copy";
    EXPECT_EQ(ViewFace(), u"Frank Ruehl CLM");
    EXPECT_EQ(View().font->size, 32);
    EXPECT_GT(View().visualLineCount, linesBefore) << "larger letters take more lines";
    EXPECT_LE(View().topLine, View().maxTopLine);
}

// Cancel after the same picks must leave every font field, the face the page opened with and the
// line count unchanged.
TEST_F(DialogCommands, FontWithCancelChangesNothing) {
    const std::uint16_t linesBefore = View().visualLineCount;
    const FontSpec before = App().fontSpec;
    testing::WhenDialogOpens(system, [&](WindowHandle dialog) {
        testing::Pick(system, dialog, kFontListId, u"Frank Ruehl CLM");
        testing::Pick(system, dialog, kSizeListId, u"32");
        testing::Press(system, dialog, QDialogButtonBox::Cancel);
    });
    EXPECT_EQ(Command(kCommandFont), 0);
    EXPECT_EQ(App().fontSpec.faceName, before.faceName);
    EXPECT_EQ(App().fontSpec.size, before.size);
    EXPECT_EQ(App().fontSpec.letterBase, before.letterBase);
    EXPECT_EQ(View().font, &App().fontSpec);
    EXPECT_EQ(ViewFace(), u"DejaVu Sans");
    EXPECT_EQ(View().visualLineCount, linesBefore);
}

TEST_F(DialogCommands, AboutOpensFromTheMenuCommandAndFromTheHelpKey) {
    std::vector<QString> captions;
    // Each time About opens, its caption is recorded, its link button must exist, and OK closes
    // it.
    auto closeAbout = [&](WindowHandle dialog) {
        captions.push_back(system.Live(dialog)->widget->windowTitle());
        EXPECT_NE(DialogItem(dialog, kLinkButtonId), nullptr);
        testing::Press(system, dialog, QDialogButtonBox::Ok);
    };
    testing::WhenDialogOpens(system, closeAbout);
    EXPECT_EQ(HandleCommand(window, kCommandAbout), kCommandHandled);
    testing::WhenDialogOpens(system, closeAbout);
    SendWindowMessage(window, {Msg::Help});
    // Both paths give the same caption, and neither changes lesson 40.
    EXPECT_EQ(captions, (std::vector<QString>{"Lumenta - 5765 (yid)", "Lumenta - 5765 (yid)"}));
    EXPECT_EQ(App().lesson, 40);
}

TEST_F(DialogCommands, CheckForUpdatesAsksTheDesktopForTheUpdatePage) {
    // The fake desktop must have been asked for exactly one address, the update address.
    EXPECT_EQ(Command(kCommandCheckForUpdates), 0);
    EXPECT_EQ(desktop.opened, std::vector<std::string>{*UpdateAddress()});
}

}  // namespace
}  // namespace lumenta
