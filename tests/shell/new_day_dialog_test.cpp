// File ▸ New Day Begins through the main window: the evening rule takes effect at once for
// the lesson of the date, and leaves a lesson the user chose alone.

#include "shell/main_window_fixture.h"

#include "calendar/gregorian.h"
#include "calendar/study_day.h"
#include "dialogs/dialog_driver.h"
#include "shell/command_ids.h"
#include "shell/new_day_settings.h"
#include "support/fake_platform.h"

namespace lumenta {
namespace {

// 10 March 2005, Adar I 29 of 5765: lesson 123; the next day's is 124.
constexpr LocalDateParts kAdarI29{2005, 3, 10};

// The clock is set to 10 March 2005 at 20:01, one minute past the 20:00 evening hour the tests
// choose. An evening rule at 20:00 therefore already puts the date's lesson at the next day's.
class NewDayDialog : public testing::MainWindowTestBase<> {
protected:
    void SetUp() override {
        MainWindowTestBase::SetUp();
        clock.today = kAdarI29;
        // 20 * 60 + 1 = 1201 minutes after midnight, which is 20:01.
        clock.minute = 20 * 60 + 1;
    }
    void TearDown() override {
        MainWindowTestBase::TearDown();
        // The new-day hour is reset after the base teardown, so a rule set by one test does not
        // reach the next.
        SetNewDayBegins(std::nullopt);
    }
    // The handler is registered before the command is sent, because the dialog runs during that
    // SendWindowMessage call.
    void Choose(bool evening, const std::u16string& time, QDialogButtonBox::StandardButton button) {
        testing::WhenDialogOpens(system, [&, evening, time, button](WindowHandle dialog) {
            // Records what the dialog showed on opening: "midnight" if that button was checked,
            // otherwise the time in the edit box.
            opened = testing::Checked(dialog, kNewDayAtMidnightId) ? u"midnight"
                                                                   : WindowText(DialogItem(dialog, kNewDayTimeEditId));
            testing::Click(system, dialog, evening ? kNewDayInEveningId : kNewDayAtMidnightId);
            SetWindowText(DialogItem(dialog, kNewDayTimeEditId), time);
            testing::Press(system, dialog, button);
            // If pressing the button brought up a message box, the dialog is still open, so Cancel
            // closes it.
            if (!boxes.shown.empty()) testing::Press(system, dialog, QDialogButtonBox::Cancel);
        });
        SendWindowMessage(window, CommandMessage(kCommandNewDay));
    }
    std::u16string opened;
};

TEST_F(NewDayDialog, EveningHourMovesTheDatesLessonAtOnce) {
    App().lesson = 123;
    Open();
    ASSERT_EQ(App().lesson, 123);
    Choose(true, u"20:00", QDialogButtonBox::Ok);
    EXPECT_EQ(opened, u"midnight") << "off by default";
    EXPECT_EQ(NewDayBegins(), 20 * 60);
    // At 20:01 with a 20:00 rule, the date's lesson becomes the next day's lesson, 123 to 124. The
    // lesson-chosen flag stays clear.
    EXPECT_EQ(App().lesson, 124);
    EXPECT_EQ(App().flags & kFlagLessonChosen, 0u) << "still the lesson of the date";

    Choose(false, u"20:00", QDialogButtonBox::Ok);
    EXPECT_EQ(opened, u"20:00") << "the dialog shows the hour in force";
    EXPECT_EQ(NewDayBegins(), std::nullopt);
    EXPECT_EQ(App().lesson, 123);
}

TEST_F(NewDayDialog, ChosenLessonStays) {
    App().lesson = 40;
    App().flags |= kFlagLessonChosen;
    Open();
    // A chosen lesson is not replaced when the rule changes. The rule itself is still stored.
    Choose(true, u"19:30", QDialogButtonBox::Ok);
    EXPECT_EQ(NewDayBegins(), 19 * 60 + 30);
    EXPECT_EQ(App().lesson, 40);
}

TEST_F(NewDayDialog, CancelOrABadTimeChangesNothing) {
    App().lesson = 123;
    Open();
    Choose(true, u"20:00", QDialogButtonBox::Cancel);
    EXPECT_EQ(NewDayBegins(), std::nullopt);
    EXPECT_TRUE(boxes.shown.empty());
    // Each bad time must bring up exactly one message box and leave both the rule and the lesson
    // unchanged. The list includes 24:00, 00:00, a free-form time and an empty box.
    for (const std::u16string bad : {u"24:00", u"00:00", u"8 pm", u""}) {
        boxes.shown.clear();
        Choose(true, bad, QDialogButtonBox::Ok);
        EXPECT_EQ(boxes.shown.size(), 1u) << "said why";
        EXPECT_EQ(NewDayBegins(), std::nullopt);
        EXPECT_EQ(App().lesson, 123);
    }
}

}  // namespace
}  // namespace lumenta
