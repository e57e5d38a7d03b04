/*
 * Converts between absolute days and Hebrew dates by arithmetic. HebrewElapsedDays fixes each
 * Tishri 1. Year length, the varying Heshvan and Kislev, and AbsoluteFromHebrew's month sums all
 * rest on it. HebrewFromAbsolute then searches forward with AbsoluteFromHebrew from a guess taken
 * through the Gregorian date.
 */
#include "calendar/hebrew_calendar.h"

#include "calendar/gregorian.h"

namespace lumenta {
namespace {

// Absolute day of the day before the epoch count starts.
constexpr std::int32_t kElapsedDaysOrigin = -1373429;

constexpr std::int32_t kPartsPerHour = 1080;

std::int32_t LastMonthOf(std::int32_t year) { return IsHebrewLeapYear(year) ? 13 : 12; }

}  // namespace

// Seven years in each 19 are leap: year 3 gives 22 % 19 = 3, leap; year 1 gives 8, common.
bool IsHebrewLeapYear(std::int32_t year) { return (7 * year + 1) % 19 < 7; }

std::int32_t HebrewElapsedDays(std::int32_t year) {
    // Months before this year are 235 per whole 19-year cycle, plus 12 per year of the current
    // cycle and the leap months among them: year 4 gives 36 + 22 / 19 = 37.
    const std::int32_t cycles = (year - 1) / 19;
    const std::int32_t inCycle = (year - 1) % 19;
    const std::int32_t months = 235 * cycles + 12 * inCycle + (7 * inCycle + 1) / 19;

    // The mean conjunction (molad) of Tishri, in days, hours and parts of an hour.
    const std::int32_t parts = 204 + 793 * (months % kPartsPerHour);
    // The 793 parts added per month are split so each whole block of 1080 months enters as whole
    // hours and the rest carries in from parts.
    const std::int32_t hours = 5 + 12 * months + 793 * (months / kPartsPerHour) + parts / kPartsPerHour;
    std::int32_t day = 1 + 29 * months + hours / 24;
    const std::int32_t conjunctionParts = kPartsPerHour * (hours % 24) + parts % kPartsPerHour;

    // The same test as IsHebrewLeapYear(year - 1), written out: 7 * (year - 1) + 1 = 7 * year - 6.
    const bool previousIsLeap = (7 * year - 6) % 19 < 7;
    // Each condition moves the new year one day later; the weekday rule below may then add
    // another.
    if (conjunctionParts >= 19440 || (day % 7 == 2 && conjunctionParts >= 9924 && !IsHebrewLeapYear(year)) ||
        (day % 7 == 1 && conjunctionParts >= 16789 && previousIsLeap)) {
        ++day;
    }
    // The new year never falls on a Sunday, Wednesday or Friday.
    const std::int32_t weekday = day % 7;
    if (weekday == 0 || weekday == 3 || weekday == 5) ++day;
    return day;
}

std::int32_t HebrewYearLength(std::int32_t year) { return HebrewElapsedDays(year + 1) - HebrewElapsedDays(year); }

// A 355- or 385-day year has a 30-day Heshvan; 353 or 383 gives a 29-day Kislev; 354 or 384
// changes neither.
bool HasLongHeshvan(std::int32_t year) { return HebrewYearLength(year) % 10 == 5; }

bool HasShortKislev(std::int32_t year) { return HebrewYearLength(year) % 10 == 3; }

std::int32_t HebrewMonthLength(std::int32_t month, std::int32_t year) {
    switch (month) {
    case 2:
    case 4:
    case 6:
    case 10:
    case 13:
        return 29;
    case 12:
        return IsHebrewLeapYear(year) ? 30 : 29;
    case 8:
        return HasLongHeshvan(year) ? 30 : 29;
    case 9:
        return HasShortKislev(year) ? 29 : 30;
    default:
        return 30;
    }
}

std::int32_t AbsoluteFromHebrew(std::int32_t month, std::int32_t day, std::int32_t year) {
    std::int32_t n = day;
    // Nisan..Elul come after Tishri..Adar within a year, so such a month first adds the whole
    // Tishri part of the year.
    if (month < kTishri) {
        const std::int32_t last = LastMonthOf(year);
        for (std::int32_t m = kTishri; m <= last; ++m) n += HebrewMonthLength(m, year);
        for (std::int32_t m = 1; m < month; ++m) n += HebrewMonthLength(m, year);
    } else {
        for (std::int32_t m = kTishri; m < month; ++m) n += HebrewMonthLength(m, year);
    }
    return n + HebrewElapsedDays(year) + kElapsedDaysOrigin;
}

CalendarDate HebrewFromAbsolute(std::int32_t absolute) {
    const CalendarDate g = GregorianFromAbsolute(absolute);

    // The search only moves forward, a new year at a time, from the Gregorian year plus 3760.
    std::int32_t year = g.year + 3760;
    while (absolute >= AbsoluteFromHebrew(kTishri, 1, year + 1)) ++year;

    const std::int32_t last = LastMonthOf(year);
    std::int32_t month = FirstHebrewMonthGuess[g.month - 1];
    // The guess is never past the true month, so the search only moves forward.
    while (absolute > AbsoluteFromHebrew(month, HebrewMonthLength(month, year), year)) {
        // Wraps after the year's last month: 12 goes to 1 in a common year, 13 to 1 in a leap
        // year.
        month = month % last + 1;
    }
    const std::int32_t day = absolute - AbsoluteFromHebrew(month, 1, year) + 1;
    return {month, day, year};
}

}  // namespace lumenta
