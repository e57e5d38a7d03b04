#pragma once
// The Go to Date window: a civil month as a calendar page with the Hebrew date under each day,
// any month from 1900 to 2239. Choosing a day opens the lesson the schedule gives it and says
// which Hebrew day it is; in a common Hebrew year the lessons no day of it reaches are listed
// beside the page, each opening its lesson.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/calendar_date.h"
#include "platform/messages.h"

namespace lumenta {

inline constexpr std::string_view kDateWindowClassName = "Lumenta Go to Date";

// Opens the window on today's date (or brings it forward) over `owner`.
void OpenDateWindow(WindowHandle owner);
WindowHandle DateWindow();

// The day the window has chosen, Gregorian.
CalendarDate DateWindowDay();
// Moves the choice to a Gregorian day, clamped to the years the window shows.
void SetDateWindowDay(const CalendarDate& civil);
// Opens the lesson of the chosen day; false when it cannot be loaded.
bool ChooseDateWindowDay();
// What the window says about the chosen day, UTF-8.
std::string DateWindowStatus();
// The lessons listed beside the page: none in a leap year.
std::vector<std::uint16_t> DateWindowUnreached();
void CloseDateWindow();

LResult DateWindowProc(WindowHandle window, const Message& message);

}  // namespace lumenta
