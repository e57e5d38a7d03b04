#pragma once
// The reader's own setting for the day that begins in the evening, and the dialog that sets it.

#include <string_view>

#include "platform/dialog_template.h"
#include "platform/handles.h"
#include "platform/messages.h"
#include "platform/settings_store.h"

namespace lumenta {

// Minutes after midnight (1..1439) from which today's lesson is the next day's; missing, 0 or
// out of range: the civil date's lesson all day.
inline constexpr std::string_view kSettingNewDayBegins = "NewDayBeginsAt";

void ReadNewDayBegins(SettingsStore& store);
void WriteNewDayBegins(SettingsStore& store);

inline constexpr int kNewDayAtMidnightId = 1111;
inline constexpr int kNewDayInEveningId = 1112;
inline constexpr int kNewDayTimeEditId = 1113;

DialogTemplate NewDayDialogTemplate();
LResult NewDayDialogProc(WindowHandle dialog, const Message& message);

// Runs the dialog over `owner`; kCommandOk when a choice was taken (it holds from then on),
// else kCommandCancel.
LResult RunNewDayDialog(WindowHandle owner);

}  // namespace lumenta
