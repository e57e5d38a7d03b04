#pragma once
// Hebrew dates and the days a lesson is read, as the interface writes them.

#include <cstdint>
#include <string>
#include <vector>

#include "calendar/calendar_date.h"

namespace lumenta {

// "Kislev", "Adar I"...: month 12 is "Adar" in a common year and "Adar I" in a leap year.
std::string HebrewMonthName(std::int32_t month, std::int32_t year);

// "23 Kislev 5787".
std::string HebrewDateText(CalendarDate hebrew);

// A month and day of the schedule (a leap year's months: 12 is Adar I, 13 Adar II).
struct ScheduleDay {
    std::int32_t month = 0;
    std::int32_t day = 0;
    friend constexpr bool operator==(const ScheduleDay&, const ScheduleDay&) = default;
};

// The days whose lesson is `lesson`, from Tishri on as a year runs; a 30th day that no year
// has is left out.
std::vector<ScheduleDay> LessonDays(std::uint16_t lesson);

// Those days as a reader says them: "6–8 Nisan", "30 Adar I, 1–2 Adar II"; empty for
// a lesson of no day.
std::string LessonDaysText(std::uint16_t lesson);

}  // namespace lumenta
