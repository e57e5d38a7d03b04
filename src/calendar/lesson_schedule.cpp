/*
 * Holds the table of lessons by Hebrew month and day and reads it. LessonForDay turns an absolute
 * day into its Hebrew date and picks the entry. LocalToday gives the Gregorian date to look up,
 * passed through StudyDate when a new-day setting is present.
 */
#include "calendar/lesson_schedule.h"

#include "calendar/hebrew_calendar.h"
#include "calendar/study_day.h"
#include "platform/clock.h"

namespace lumenta {

// clang-format off
// Not monotonic: Av 14-15 come back to 231, and Elul 30, never a real date, points at the
// year's first lesson.
const std::array<std::uint16_t, kScheduleMonths * kScheduleDays> LessonSchedule{
    // Nisan
    144, 145, 146, 147, 148, 149, 149, 149, 150, 151,
    152, 153, 154, 155, 155, 155, 155, 156, 157, 158,
    159, 159, 159, 160, 161, 162, 163, 163, 163, 164,
    // Iyyar
    165, 166, 167, 168, 168, 168, 169, 170, 171, 172,
    173, 173, 173, 174, 175, 176, 177, 178, 178, 178,
    179, 180, 181, 182, 183, 183, 183, 184, 185, 186,
    // Sivan
    186, 187, 188, 188, 188, 189, 189, 189, 190, 191,
    191, 191, 192, 193, 194, 195, 196, 196, 196, 197,
    198, 199, 200, 201, 201, 201, 202, 203, 204, 205,
    // Tammuz
    206, 206, 206, 207, 208, 209, 210, 211, 211, 211,
    212, 213, 214, 215, 216, 216, 216, 217, 218, 219,
    220, 221, 221, 221, 222, 223, 224, 225, 226, 226,
    // Av
    226, 226, 227, 228, 229, 230, 232, 232, 232, 232,
    233, 234, 235, 231, 231, 236, 237, 238, 239, 240,
    241, 241, 241, 242, 243, 244, 245, 246, 246, 246,
    // Elul
    247, 248, 249, 250, 251, 251, 251, 252, 253, 254,
    255, 256, 256, 256, 257, 258, 259, 260, 261, 261,
    261, 262, 263, 264, 265, 266, 266, 266, 267, 1,
    // Tishri
    1, 1, 1, 1, 2, 3, 4, 5, 6, 7,
    7, 8, 9, 10, 11, 11, 11, 11, 12, 13,
    14, 14, 14, 14, 14, 15, 16, 17, 18, 19,
    // Heshvan
    19, 19, 20, 21, 22, 23, 24, 24, 24, 25,
    26, 27, 28, 29, 29, 29, 30, 31, 32, 33,
    34, 34, 34, 35, 36, 37, 38, 39, 39, 39,
    // Kislev
    39, 40, 41, 42, 43, 44, 44, 44, 45, 46,
    47, 48, 49, 49, 49, 50, 51, 52, 53, 54,
    54, 54, 55, 56, 57, 58, 59, 59, 59, 60,
    // Teveth
    60, 61, 62, 63, 64, 64, 64, 65, 66, 67,
    68, 69, 69, 69, 70, 71, 72, 73, 74, 74,
    74, 75, 76, 77, 78, 79, 79, 79, 80, 81,
    // Shevat
    81, 82, 83, 84, 84, 84, 85, 86, 87, 88,
    89, 89, 89, 90, 91, 92, 93, 94, 94, 94,
    95, 96, 97, 98, 99, 99, 99, 100, 101, 102,
    // Adar
    103, 104, 104, 104, 105, 106, 107, 108, 109, 109,
    109, 110, 111, 112, 113, 114, 114, 114, 115, 116,
    117, 118, 119, 119, 119, 120, 121, 122, 123, 124,
    // Adar II
    124, 124, 125, 126, 127, 128, 129, 129, 129, 130,
    131, 132, 133, 134, 134, 134, 135, 136, 137, 138,
    139, 139, 139, 140, 141, 142, 143, 144, 144, 144,
};
// clang-format on

std::uint16_t LessonForDay(std::int32_t absolute) {
    // Days out of range are refused before any calendar conversion; 0 is no entry of the table, so
    // it always means no lesson.
    if (absolute < 1 || absolute > kLastScheduledDay) return 0;
    const CalendarDate hebrew = HebrewFromAbsolute(absolute);
    // There are 30 entries per month: Tishri 1 (month 7, day 1) is index 180, whose entry is
    // lesson 1.
    const std::int32_t index = kScheduleDays * (hebrew.month - 1) + (hebrew.day - 1);
    // A month or day that would land outside the 390 entries gives 0, the same answer as a day out
    // of range.
    if (index < 0 || index >= static_cast<std::int32_t>(LessonSchedule.size())) return 0;
    return LessonSchedule[static_cast<std::size_t>(index)];
}

CalendarDate LocalToday() {
    // When NewDayBegins() tests false, the platform's local date is used as it stands.
    if (!NewDayBegins()) {
        const LocalDateParts local = LocalDate();
        return {local.month, local.day, local.year};
    }
    // Otherwise StudyDate gets the local time together with that same setting and decides the
    // date.
    return StudyDate(LocalTime(), NewDayBegins());
}

}  // namespace lumenta
