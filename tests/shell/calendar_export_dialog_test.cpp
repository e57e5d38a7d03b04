// File ▸ Export Calendar through the main window: the dialog writes the year the user names,
// with or without a reminder, and stays open, with what was typed, when it cannot.

#include "shell/main_window_fixture.h"

#include <filesystem>

#include "dialogs/dialog_driver.h"
#include "platform/temp_config_home.h"
#include "shell/calendar_export_dialog.h"
#include "shell/command_ids.h"
#include "shell/utf_text.h"
#include "support/fake_platform.h"

namespace lumenta {
namespace {

class CalendarExportDialog : public testing::MainWindowTestBase<> {
protected:
    // Opening the main window may show boxes, and those are cleared so that each test sees only
    // boxes raised by the export.
    void SetUp() override {
        MainWindowTestBase::SetUp();
        App().lesson = 40;
        Open();
        boxes.shown.clear();
    }
    // Dialog items hold UTF-16 text, so the UTF-8 test strings are converted before they are set.
    void Type(WindowHandle dialog, int id, const std::string& text) {
        SetWindowText(DialogItem(dialog, id), Utf16FromUtf8(text));
    }
    // Sends the export command to the main window as a menu choice would; the dialog callbacks run
    // while this call is in progress.
    LResult Export() { return SendWindowMessage(window, CommandMessage(kCommandExportCalendar)); }

    // A second temporary home, used only for output files, so a test can check that nothing was
    // written in it.
    testing::TempConfigHome folder;
};

TEST_F(CalendarExportDialog, WritesTheYearWithADailyReminder) {
    const std::filesystem::path file = folder.root() / "year.ics";
    testing::WhenDialogOpens(system, [&](WindowHandle dialog) {
        // The no-reminder choice is checked when the dialog opens.
        EXPECT_TRUE(testing::Checked(dialog, kCalendarNoReminderId)) << "no reminder unless asked";
        Type(dialog, kCalendarYearEditId, "5785");
        Type(dialog, kCalendarFileEditId, file.string());
        testing::Click(system, dialog, kCalendarReminderId);
        Type(dialog, kCalendarReminderTimeEditId, "21:15");
        // Press OK only after every field is set, since OK is what writes the file.
        testing::Press(system, dialog, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(Export(), 0);
    const std::string text = testing::ReadFile(file);
    EXPECT_TRUE(text.starts_with("BEGIN:VCALENDAR\r\n"));
    // Tishri 1, 5785 was 3 October 2024: lesson 1.
    EXPECT_NE(text.find("DTSTART;VALUE=DATE:20241003\r\n"), std::string::npos);
    // The reminder time 21:15 becomes the duration PT21H15M, that is 21 hours and 15 minutes after
    // the start of the day.
    EXPECT_NE(text.find("TRIGGER;RELATED=START:PT21H15M\r\n"), std::string::npos);
    EXPECT_TRUE(boxes.shown.empty());
}

struct RefusalCase {
    const char* name;
    // `year`, `file` and `reminder` are typed into the dialog as given; `file` is relative to the
    // fixture's folder, and empty means the file field is left blank.
    std::string year, file, reminder;  // reminder empty: none asked for
    // `said` is a fragment that must appear in the refusal box text.
    std::string said;
};

class CalendarExportRefusals : public CalendarExportDialog, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(CalendarExportRefusals, SayWhyAndKeepTheDialogOpen) {
    const RefusalCase& c = GetParam();
    // An empty file name stays an empty path instead of becoming the folder itself.
    std::filesystem::path file = c.file.empty() ? std::filesystem::path() : folder.root() / c.file;
    std::u16string yearAfter;
    testing::WhenDialogOpens(system, [&](WindowHandle dialog) {
        Type(dialog, kCalendarYearEditId, c.year);
        Type(dialog, kCalendarFileEditId, file.string());
        if (!c.reminder.empty()) {
            testing::Click(system, dialog, kCalendarReminderId);
            Type(dialog, kCalendarReminderTimeEditId, c.reminder);
        }
        testing::Press(system, dialog, QDialogButtonBox::Ok);
        // The year field is read after the refused OK to show the dialog kept what was typed;
        // Cancel then closes it so Export can return.
        yearAfter = WindowText(DialogItem(dialog, kCalendarYearEditId));
        testing::Press(system, dialog, QDialogButtonBox::Cancel);
    });
    Export();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find(c.said), std::string::npos) << boxes.shown[0].text;
    EXPECT_EQ(yearAfter, Utf16FromUtf8(c.year)) << "what was typed stays";
    // The folder must still be empty. For "missing/y.ics" this also shows the missing subfolder
    // was not created.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.root()), {}), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CalendarExportRefusals,
    ::testing::Values(RefusalCase{"YearOutOfRange", "2240", "y.ics", "", "civil year from 1900 to 2239"},
                      RefusalCase{"YearNotANumber", "20 25", "y.ics", "", "civil year from 1900 to 2239"},
                      RefusalCase{"NoFile", "2025", "", "", "name of the file"},
                      RefusalCase{"ReminderNotATime", "2025", "y.ics", "7 pm", "HH:MM"},
                      RefusalCase{"FolderMissing", "2025", "missing/y.ics", "", "could not be written"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumenta
