#include "calendar/hebrew_date_text.h"

#include <array>
#include <string_view>

#include "calendar/hebrew_calendar.h"
#include "calendar/lesson_schedule.h"
#include "platform/ui_text.h"

namespace lumenta {
namespace {

constexpr std::array<UiText, 13> kMonthNames{
    Ui("HebrewMonth", "Nisan"),   Ui("HebrewMonth", "Iyyar"),   Ui("HebrewMonth", "Sivan"),
    Ui("HebrewMonth", "Tammuz"),  Ui("HebrewMonth", "Av"),      Ui("HebrewMonth", "Elul"),
    Ui("HebrewMonth", "Tishri"),  Ui("HebrewMonth", "Heshvan"), Ui("HebrewMonth", "Kislev"),
    Ui("HebrewMonth", "Teveth"),  Ui("HebrewMonth", "Shevat"),  Ui("HebrewMonth", "Adar"),
    Ui("HebrewMonth", "Adar II"),
};

std::string ScheduleMonthName(std::int32_t month) {
    return month == 12 ? Shown(Ui("HebrewMonth", "Adar I")) : HebrewMonthName(month, 0);
}

// Iyyar, Tammuz, Elul, Teveth and Adar II always have 29 days: the schedule's 30th of those
// is never a date.
bool HasThirtiethDay(std::int32_t month) {
    // Elul's 30th, whose entry is lesson 1, is dropped by this test too.
    return month != 2 && month != 4 && month != 6 && month != 10 && month != 13;
}

}  // namespace

std::string HebrewMonthName(std::int32_t month, std::int32_t year) {
    if (month < 1 || month > 13) return {};
    // A year of 0 or below never reaches the leap test and gets plain Adar.
    if (month == 12 && year > 0 && IsHebrewLeapYear(year)) return Shown(Ui("HebrewMonth", "Adar I"));
    return Shown(kMonthNames[static_cast<std::size_t>(month - 1)]);
}

std::string HebrewDateText(CalendarDate hebrew) {
    return std::to_string(hebrew.day) + " " + HebrewMonthName(hebrew.month, hebrew.year) + " " +
           std::to_string(hebrew.year);
}

std::vector<ScheduleDay> LessonDays(std::uint16_t lesson) {
    std::vector<ScheduleDay> days;
    for (std::int32_t i = 0; i < kScheduleMonths; ++i) {
        // i = 0 gives Tishri (7), i = 6 Adar II (13), and i = 7 wraps to Nisan (1).
        const std::int32_t month = (kTishri - 1 + i) % kScheduleMonths + 1;
        for (std::int32_t day = 1; day <= kScheduleDays; ++day) {
            if (day == 30 && !HasThirtiethDay(month)) continue;
            if (LessonSchedule[static_cast<std::size_t>(kScheduleDays * (month - 1) + day - 1)] == lesson)
                days.push_back({month, day});
        }
    }
    return days;
}

std::string LessonDaysText(std::uint16_t lesson) {
    const std::vector<ScheduleDay> days = LessonDays(lesson);
    std::string text;
    for (std::size_t i = 0; i < days.size();) {
        std::size_t last = i;
        while (last + 1 < days.size() && days[last + 1].month == days[i].month &&
               days[last + 1].day == days[last].day + 1)
            ++last;
        if (!text.empty()) text += ", ";
        // Lesson 144 gives "28–30 Adar II, 1 Nisan", since Adar II comes before Nisan in this
        // order.
        text += std::to_string(days[i].day);
        if (last != i) {
            text += "\u2013";
            text += std::to_string(days[last].day);
        }
        text += ' ';
        text += ScheduleMonthName(days[i].month);
        i = last + 1;
    }
    return text;
}

}  // namespace lumenta
