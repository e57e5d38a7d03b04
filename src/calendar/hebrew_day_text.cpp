/*
 * Writes Hebrew dates for a reader and lists the days of kEditionYear that give a lesson.
 * EditionDaysOf walks that year's own months from MonthsOfYear with their real lengths.
 * LessonDaysText joins consecutive days of a month into hyphenated ranges named by
 * HebrewMonthName.
 */
#include "calendar/hebrew_day_text.h"

#include "calendar/hebrew_calendar.h"
#include "calendar/lesson_schedule.h"
#include "platform/ui_text.h"

namespace lumenta {
namespace {

constexpr std::int32_t kAdar = 12;
constexpr std::int32_t kAdarII = 13;

// The months of a year in its own order: Tishri .. Adar (II), then Nisan .. Elul.
std::vector<std::int32_t> MonthsOfYear(std::int32_t year) {
    // kEditionYear passes the leap test, (7 * 5765 + 1) % 19 = 0, so its list runs Tishri..Adar
    // II, then Nisan..Elul: 13 months.
    const std::int32_t last = IsHebrewLeapYear(year) ? kAdarII : kAdar;
    std::vector<std::int32_t> months;
    for (std::int32_t m = kTishri; m <= last; ++m) months.push_back(m);
    for (std::int32_t m = 1; m < kTishri; ++m) months.push_back(m);
    return months;
}

}  // namespace

std::string HebrewMonthName(std::int32_t month, std::int32_t year) {
    switch (month) {
    case 1:
        return Shown(Ui("HebrewDate", "Nisan"));
    case 2:
        return Shown(Ui("HebrewDate", "Iyyar"));
    case 3:
        return Shown(Ui("HebrewDate", "Sivan"));
    case 4:
        return Shown(Ui("HebrewDate", "Tammuz"));
    case 5:
        return Shown(Ui("HebrewDate", "Av"));
    case 6:
        return Shown(Ui("HebrewDate", "Elul"));
    case 7:
        return Shown(Ui("HebrewDate", "Tishri"));
    case 8:
        return Shown(Ui("HebrewDate", "Heshvan"));
    case 9:
        return Shown(Ui("HebrewDate", "Kislev"));
    case 10:
        return Shown(Ui("HebrewDate", "Teveth"));
    case 11:
        return Shown(Ui("HebrewDate", "Shevat"));
    case kAdar:
        // Only month 12 depends on the year.
        return IsHebrewLeapYear(year) ? Shown(Ui("HebrewDate", "Adar I")) : Shown(Ui("HebrewDate", "Adar"));
    case kAdarII:
        return Shown(Ui("HebrewDate", "Adar II"));
    default:
        // An empty name still sits between the day and the year in HebrewDateText.
        return {};
    }
}

std::string HebrewDateText(const CalendarDate& hebrew) {
    return std::to_string(hebrew.day) + " " + HebrewMonthName(hebrew.month, hebrew.year) + " " +
           std::to_string(hebrew.year);
}

std::vector<CalendarDate> EditionDaysOf(std::uint16_t lesson) {
    std::vector<CalendarDate> days;
    for (std::int32_t month : MonthsOfYear(kEditionYear)) {
        // Days past a month's real length are never looked up; Elul has 29, so its 30th entry,
        // lesson 1, is skipped.
        const std::int32_t length = HebrewMonthLength(month, kEditionYear);
        for (std::int32_t day = 1; day <= length; ++day) {
            // A month of 1..13 and a day of 1..30 keep the index within the 390 entries; Tishri 1
            // is 30 * 6 + 0 = 180.
            const auto index = static_cast<std::size_t>(kScheduleDays * (month - 1) + (day - 1));
            if (LessonSchedule[index] == lesson) days.push_back({month, day, kEditionYear});
        }
    }
    return days;
}

std::string LessonDaysText(std::uint16_t lesson) {
    const std::vector<CalendarDate> days = EditionDaysOf(lesson);
    std::string text;
    for (std::size_t i = 0; i < days.size();) {
        std::size_t j = i;
        while (j + 1 < days.size() && days[j + 1].month == days[i].month && days[j + 1].day == days[j].day + 1) ++j;
        if (!text.empty()) text += ", ";
        text += std::to_string(days[i].day);
        // Lesson 149 gives "6-8 Nisan" from three equal Nisan entries.
        if (j > i) text += "-" + std::to_string(days[j].day);
        text += " " + HebrewMonthName(days[i].month, kEditionYear);
        i = j + 1;
    }
    return text;
}

}  // namespace lumenta
