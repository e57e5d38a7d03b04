#include "calendar/study_day.h"

#include "calendar/gregorian.h"

namespace lumenta {
namespace {

// One user-interface thread reads and sets it, as with the rest of the run's state.
std::optional<int> gNewDayMinute;

}  // namespace

CalendarDate StudyDate(LocalTimeParts now, std::optional<int> newDayMinute) {
    const CalendarDate civil{now.date.month, now.date.day, now.date.year};
    // A day that begins at midnight is the civil day itself.
    if (!newDayMinute || *newDayMinute == 0 || now.minute < *newDayMinute) return civil;
    return GregorianFromAbsolute(AbsoluteFromGregorian(civil) + 1);
}

void SetNewDayBegins(std::optional<int> minute) {
    if (minute && (*minute < 0 || *minute >= 24 * 60)) minute.reset();
    gNewDayMinute = minute;
}

std::optional<int> NewDayBegins() { return gNewDayMinute; }

}  // namespace lumenta
