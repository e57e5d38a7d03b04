/*
 * Keeps the evening start of the study day. It is read from and written to the settings store and
 * edited in a small dialog with two radio buttons and a time box. Open fills the dialog from
 * NewDayBegins, and Take checks the time on OK and stores it with SetNewDayBegins. Cancel leaves
 * the setting as it was.
 */
#include "shell/new_day_settings.h"

#include <optional>

#include "calendar/schedule_calendar.h"
#include "calendar/study_day.h"
#include "platform/dialog.h"
#include "platform/ui_text.h"
#include "platform/window.h"
#include "shell/dialog_controls.h"
#include "shell/utf_text.h"

namespace lumenta {
namespace {

constexpr int kMinutesInDay = 24 * 60;
constexpr int kDefaultEvening = 20 * 60;

// Formats minutes as HH:MM and needs 0..1439 so the hours stay two digits. For example, 1230 gives
// 2, 0, 3, 0, so "20:30".
std::u16string TimeText(int minute) {
    const char text[] = {static_cast<char>('0' + minute / 600), static_cast<char>('0' + minute / 60 % 10), ':',
                         static_cast<char>('0' + minute % 60 / 10), static_cast<char>('0' + minute % 10)};
    return Utf16FromUtf8(std::string_view(text, sizeof text));
}

void Open(WindowHandle dialog) {
    const std::optional<int> begins = NewDayBegins();
    // With no evening start the midnight button is checked, and the time box still shows the
    // default of 20:00.
    SetButtonChecked(DialogItem(dialog, begins ? kNewDayInEveningId : kNewDayAtMidnightId), true);
    SetWindowText(DialogItem(dialog, kNewDayTimeEditId), TimeText(begins.value_or(kDefaultEvening)));
}

// The choice the dialog holds, or false after saying why it cannot be taken.
bool Take(WindowHandle dialog) {
    // When midnight is chosen the time box is ignored, even if it holds text that is not a time.
    if (!IsButtonChecked(DialogItem(dialog, kNewDayInEveningId))) {
        SetNewDayBegins(std::nullopt);
        return true;
    }
    const std::optional<int> minute = ParseTimeOfDay(Utf8FromUtf16(WindowText(DialogItem(dialog, kNewDayTimeEditId))));
    // 00:00 is turned down because a stored 0 means no evening start.
    if (!minute || *minute == 0) {
        ShowMessageBox(dialog, Shown(Ui("NewDay", "Give the time as HH:MM, from 00:01 to 23:59.")),
                       Shown(Ui("NewDay", "New Day")), MessageButtons::Ok, MessageIcon::Exclamation);
        return false;
    }
    SetNewDayBegins(minute);
    return true;
}

}  // namespace

void ReadNewDayBegins(SettingsStore& store) {
    // 0 and anything outside 1..1439 read as no evening start.
    const std::int32_t minute = store.ReadSettingNumber(kSettingNewDayBegins, 0);
    SetNewDayBegins(minute > 0 && minute < kMinutesInDay ? std::optional<int>(minute) : std::nullopt);
}

void WriteNewDayBegins(SettingsStore& store) {
    // A value left unwritten keeps what the file held, so turning the option off writes 0.
    if (const std::optional<int> minute = NewDayBegins()) store.WriteSettingNumber(kSettingNewDayBegins, *minute);
    else if (store.HasSetting(kProductKey, kSettingNewDayBegins)) store.WriteSettingNumber(kSettingNewDayBegins, 0);
}

DialogTemplate NewDayDialogTemplate() {
    DialogTemplate t;
    t.width = 170;
    t.height = 62;
    t.caption = Shown(Ui("NewDay", "New Day"));
    t.centred = true;
    t.okButton = true;
    t.cancelButton = true;
    t.controls = {
        Control(ControlKind::RadioButton, kNewDayAtMidnightId, 7, 7, 156, 10,
                Shown(Ui("NewDay", "A new day begins at &midnight")), kControlTabStop),
        Control(ControlKind::RadioButton, kNewDayInEveningId, 7, 23, 100, 10,
                Shown(Ui("NewDay", "A new day begins &at")), kControlTabStop),
        Control(ControlKind::Edit, kNewDayTimeEditId, 110, 22, 40, 12, {}, kControlBorder | kControlTabStop),
        Control(ControlKind::Text, -1, 7, 40, 156, 16,
                Shown(Ui("NewDay", "From then on, today's lesson is the next day's."))),
    };
    return t;
}

LResult NewDayDialogProc(WindowHandle dialog, const Message& message) {
    switch (message.kind) {
    case Msg::InitDialog:
        Open(dialog);
        return 1;
    case Msg::Command: {
        const int id = message.Value<CommandInput>().id;
        if (id == kCommandCancel) {
            EndDialog(dialog, kCommandCancel);
            return 1;
        }
        // Other commands return 0. OK ends the dialog only when Take accepts, so a bad time keeps
        // it open.
        if (id != kCommandOk) return 0;
        if (Take(dialog)) EndDialog(dialog, kCommandOk);
        return 1;
    }
    default:
        return 0;
    }
}

LResult RunNewDayDialog(WindowHandle owner) {
    // The dialog runs with no parameter, because Open and Take work on the global setting.
    return RunDialogFromTemplate(owner, NewDayDialogTemplate(), NewDayDialogProc, {});
}

}  // namespace lumenta
