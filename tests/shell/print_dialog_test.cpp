// File ▸ Print, Print Preview and Export PDF through the main window: the File menu offers
// them, and the dialog before them takes the lesson on the page or a range of dates.

#include "shell/main_window_fixture.h"

#include <cstdio>
#include <filesystem>

#include <QMenu>

#include "dialogs/dialog_driver.h"
#include "platform/menu.h"
#include "platform/qt/qt_platform.h"
#include "platform/temp_config_home.h"
#include "shell/command_ids.h"
#include "shell/print_dialog.h"
#include "shell/utf_text.h"
#include "support/fake_platform.h"

namespace lumenta {
namespace {

// Runs the command through a shell with popen and returns everything it wrote to standard output,
// read in 4096-byte chunks until fread returns zero; the tests use it to ask pdfinfo about a
// written PDF.
std::string Piped(const std::string& command) {
    std::FILE* pipe = popen(command.c_str(), "r");
    std::string text;
    char chunk[4096];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) text.append(chunk, got);
    pclose(pipe);
    return text;
}

// Fixture around the main window, with lesson 40 on the page and a Qt printing service installed
// for the length of each test.
class PrintDialog : public testing::MainWindowTestBase<> {
protected:
    void SetUp() override {
        MainWindowTestBase::SetUp();
        App().lesson = 40;
        Open();
        // Drops any message box shown while the window opened, so a test's count of boxes covers
        // only what its own command raised.
        boxes.shown.clear();
    }
    // Dialog fields take UTF-16, so the UTF-8 test text is converted before it is set.
    void Type(WindowHandle dialog, int id, const std::string& text) {
        SetWindowText(DialogItem(dialog, id), Utf16FromUtf8(text));
    }
    // Sends the command to the main window the way choosing it from the menu would.
    LResult Command(std::uint16_t id) { return SendWindowMessage(window, CommandMessage(id)); }

    // Members are destroyed in reverse order, so the role is removed before the printing object it
    // points to is freed.
    testing::TempConfigHome folder;
    std::unique_ptr<Printing> printing = MakeQtPrinting(system);
    ScopedRole<Printing> printingInstalled{printing.get()};
};

TEST_F(PrintDialog, FileMenuOffersPrintingWithCtrlP) {
    MenuHandle bar = WindowMenu(window);
    ASSERT_NE(bar, nullptr);
    // The File menu is taken to be the first submenu; the next assertion checks its title.
    QMenu* file = bar->submenus[0]->menu.get();
    ASSERT_EQ(file->title(), "&File");
    std::vector<std::string> items;
    // Each entry becomes "id text", plus a tab and the shortcut when there is one; separators are
    // skipped.
    for (QAction* action : file->actions()) {
        if (action->isSeparator()) continue;
        const QString keys = action->shortcut().toString(QKeySequence::NativeText);
        items.push_back(std::to_string(action->data().toUInt()) + " " + action->text().toStdString() +
                        (keys.isEmpty() ? "" : "\t" + keys.toStdString()));
    }
    const std::vector<std::string> expected = {"41302 &Print...\tCtrl+P", "41303 Print Pre&view...",
                                               "41304 Export P&DF...", "41300 Export &Calendar...",
                                               "41301 New &Day Begins..."};
    EXPECT_EQ(items, expected);
}

TEST_F(PrintDialog, WritesTheLessonsOfTheDatesOnLetterPaper) {
    const std::filesystem::path file = folder.root() / "week.pdf";
    // The callback must be registered before the command at the end of the test, because it runs
    // only once that command opens the dialog.
    testing::WhenDialogOpens(system, [&](WindowHandle dialog) {
        // The dialog starts on "this lesson", so the dates choice has to be clicked before the
        // From and To fields count.
        EXPECT_TRUE(testing::Checked(dialog, kPrintThisLessonId)) << "the page's lesson unless asked";
        testing::Click(system, dialog, kPrintDatesId);
        // 10 to 12 March 2005: lessons 123 and 124, which Adar I 30 and Adar II 1 share.
        Type(dialog, kPrintFromEditId, "2005-03-10");
        Type(dialog, kPrintToEditId, "2005-03-12");
        ListBoxSelectPrefix(DialogItem(dialog, kPrintPaperListId), u"Letter");
        Type(dialog, kPrintFileEditId, file.string());
        testing::Press(system, dialog, QDialogButtonBox::Ok);
    });
    Command(kCommandExportPdf);
    // No message box means the dialog accepted every field.
    EXPECT_TRUE(boxes.shown.empty());
    ASSERT_TRUE(std::filesystem::exists(file));
    // Letter paper is 8.5 × 11 inches, which at 72 points per inch is 612 × 792 points, the size
    // pdfinfo must report.
    const std::string info = Piped("pdfinfo '" + file.string() + "'");
    EXPECT_NE(info.find("612 x 792 pts (letter)"), std::string::npos) << info;
}

// One refused input: the dates and file name typed, and a fragment the message box must contain.
struct RefusalCase {
    const char* name;
    std::string from, to, file;
    std::string said;
};

class PrintRefusals : public PrintDialog, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(PrintRefusals, SayWhyAndKeepTheDialogOpen) {
    const RefusalCase& c = GetParam();
    // An empty file name is typed as an empty path rather than as the bare temporary folder.
    const std::filesystem::path file = c.file.empty() ? std::filesystem::path() : folder.root() / c.file;
    std::u16string fromAfter;
    testing::WhenDialogOpens(system, [&](WindowHandle dialog) {
        testing::Click(system, dialog, kPrintDatesId);
        Type(dialog, kPrintFromEditId, c.from);
        Type(dialog, kPrintToEditId, c.to);
        Type(dialog, kPrintFileEditId, file.string());
        testing::Press(system, dialog, QDialogButtonBox::Ok);
        // Read after the refused OK and before Cancel, to show that the dialog stayed open and
        // kept the typed date.
        fromAfter = WindowText(DialogItem(dialog, kPrintFromEditId));
        // Cancel closes the dialog so that the command, and the test, can return.
        testing::Press(system, dialog, QDialogButtonBox::Cancel);
    });
    Command(kCommandExportPdf);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find(c.said), std::string::npos) << boxes.shown[0].text;
    EXPECT_EQ(fromAfter, Utf16FromUtf8(c.from)) << "what was typed stays";
    // The folder holds no entries at all, so a refusal writes nothing.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.root()), {}), 0);
}

// 30 February does not exist; 2024-01-01 to 2025-06-01 spans 366 + 151 = 517 days, beyond the
// 400-day limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintRefusals,
    ::testing::Values(RefusalCase{"NotADate", "2025-02-30", "2025-03-01", "l.pdf", "YYYY-MM-DD"},
                      RefusalCase{"ToBeforeFrom", "2025-03-08", "2025-03-01", "l.pdf", "earlier date first"},
                      RefusalCase{"TooLong", "2024-01-01", "2025-06-01", "l.pdf", "at most 400 days"},
                      RefusalCase{"NoFile", "2025-03-01", "2025-03-02", "", "name of the file"}),
    [](const auto& info) { return std::string(info.param.name); });

// The file's parent folder "missing" does not exist, so the write fails; the dialog is left on its
// default lesson choice.
TEST_F(PrintDialog, SaysSoWhenThePdfCannotBeWritten) {
    const std::filesystem::path file = folder.root() / "missing" / "l.pdf";
    testing::WhenDialogOpens(system, [&](WindowHandle dialog) {
        Type(dialog, kPrintFileEditId, file.string());
        testing::Press(system, dialog, QDialogButtonBox::Ok);
    });
    Command(kCommandExportPdf);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("could not be written"), std::string::npos) << boxes.shown[0].text;
}

}  // namespace
}  // namespace lumenta
