#pragma once
// The day whose lesson is today's: the local civil date, or, for readers who keep the Hebrew
// day that begins in the evening, the next civil date from a time of the evening they choose.

#include <optional>

#include "calendar/calendar_date.h"
#include "platform/clock.h"

namespace lumenta {

// The Gregorian date whose lesson is current at `now`: its own date, or the next one when
// `newDayMinute` (minutes after midnight, 1..1439) is given and `now` is at or past it.
CalendarDate StudyDate(LocalTimeParts now, std::optional<int> newDayMinute);

// The time of day at which the reader takes the next day's lesson; none (the default): at
// midnight, with the civil date. Set once the settings are read or changed.
void SetNewDayBegins(std::optional<int> minute);
std::optional<int> NewDayBegins();

}  // namespace lumenta
