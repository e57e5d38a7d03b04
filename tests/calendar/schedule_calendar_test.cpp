/*
 * Tests the pieces of the calendar file export and the whole file. YearDays turns a civil or
 * Hebrew year number into a range of absolute days. FoldContentLine, EscapeCalendarText and
 * ParseTimeOfDay prepare content lines, text and reminder times, and ScheduleCalendarFile writes
 * one event per day of a range. The helpers split and unfold the output as a reader of the format
 * does, so the assertions work on logical lines.
 */
#include "calendar/schedule_calendar.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "calendar/gregorian.h"
#include "calendar/hebrew_calendar.h"
#include "calendar/lesson_schedule.h"

namespace lumenta {
namespace {

std::vector<std::string> PhysicalLines(const std::string& file) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Splits on CRLF only. A final line without CRLF is left out of the result and caught by the
    // check below.
    for (std::size_t end; (end = file.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(file.substr(start, end - start));
    EXPECT_EQ(start, file.size()) << "the file ends with CRLF";
    return lines;
}

// Unfolds continuation lines, as a reader of the format does.
std::vector<std::string> ContentLines(const std::string& file) {
    std::vector<std::string> lines;
    for (const std::string& line : PhysicalLines(file)) {
        // A line starting with a space continues the previous one: the single space is dropped and
        // the rest is appended. A space-led first line stays as its own line.
        if (!line.empty() && line[0] == ' ' && !lines.empty()) {
            lines.back() += line.substr(1);
        } else {
            lines.push_back(line);
        }
    }
    return lines;
}

TEST(YearDays, CivilAndHebrewYears) {
    struct Case {
        std::int32_t year;
        CalendarDate first, last;  // civil
    } const cases[] = {
        {2026, {1, 1, 2026}, {12, 31, 2026}},
        {5787, {9, 12, 2026}, {10, 1, 2027}},  // a common year of 5787: 355 days
        {5784, {9, 16, 2023}, {10, 2, 2024}},  // a leap year: 385 days
    };
    for (const Case& c : cases) {
        const auto days = YearDays(c.year);
        ASSERT_TRUE(days) << c.year;
        EXPECT_EQ(days->first, AbsoluteFromGregorian(c.first)) << c.year;
        EXPECT_EQ(days->last, AbsoluteFromGregorian(c.last)) << c.year;
    }
    // Numbers outside the accepted civil and Hebrew ranges give no range, such as 1899 and 2240 on
    // the civil side and 5659 and 6000 on the Hebrew side.
    for (const std::int32_t year : {0, 1899, 2240, 3000, 5659, 6000, -5}) EXPECT_FALSE(YearDays(year)) << year;
}

TEST(FoldContentLine, FoldsAt75OctetsAndNeverInsideALetter) {
    const std::string ascii(200, 'x');
    const std::string hebrew = "SUMMARY:" + std::string(60, 'a') + "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D";  // שלום
    for (const std::string& line : {ascii, hebrew, std::string("short")}) {
        const std::string folded = FoldContentLine(line);
        std::string unfolded;
        for (const std::string& physical : PhysicalLines(folded)) {
            EXPECT_LE(physical.size(), 75u);
            unfolded += unfolded.empty() ? physical : physical.substr(1);
            ASSERT_FALSE(physical.empty());
            // A UTF-8 byte whose top two bits are both set starts a multi-byte letter, so no
            // physical line may end on one. In the Hebrew case, 8 + 60 = 68 octets come before its
            // 8 octets of letters, so the 75-octet fold falls among them.
            EXPECT_NE(static_cast<unsigned char>(physical.back()) & 0xC0, 0xC0) << "cut after a lead byte";
        }
        EXPECT_EQ(unfolded, line);
    }
}

TEST(EscapeCalendarText, EscapesTheSpecialCharacters) {
    // Comma, semicolon and backslash each gain a leading backslash, a newline becomes backslash-n,
    // and the carriage return is dropped.
    EXPECT_EQ(EscapeCalendarText("a,b;c\\d\ne\r"), "a\\,b\\;c\\\\d\\ne");
}

TEST(ParseTimeOfDay, AcceptsOnlyARealTime) {
    EXPECT_EQ(ParseTimeOfDay("00:00"), 0);
    EXPECT_EQ(ParseTimeOfDay("20:01"), 20 * 60 + 1);
    EXPECT_EQ(ParseTimeOfDay("23:59"), 1439);
    // Hours and minutes must be two digits each and in range, so 24:00, 12:60 and 8:00 are
    // rejected. A valid time gives minutes since midnight: 20:01 is 1201.
    for (const char* bad : {"24:00", "12:60", "8:00", "08-00", "", "12:3x", "123:45"})
        EXPECT_FALSE(ParseTimeOfDay(bad)) << bad;
}

TEST(ScheduleCalendarFile, OneEventPerDayWithThatDaysLesson) {
    const DayRange days = *YearDays(5784);
    CalendarFileOptions options;
    options.stamp = "20261213T120000Z";
    // 450 minutes, that is 7:30, is expected as the trigger PT7H30M.
    options.reminderMinute = 7 * 60 + 30;
    const std::string file = ScheduleCalendarFile(
        days, [](std::uint16_t lesson) { return lesson == 1 ? std::string("Opening, first; part") : ""; }, options);
    const std::vector<std::string> lines = ContentLines(file);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "BEGIN:VCALENDAR");
    EXPECT_EQ(lines.back(), "END:VCALENDAR");

    // Events are expected in day order, so the counter advances by one per VEVENT and must end one
    // past the range's last day.
    std::int32_t day = days.first;
    std::vector<std::string> uids;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != "BEGIN:VEVENT") continue;
        const CalendarDate civil = GregorianFromAbsolute(day);
        char date[16];
        std::snprintf(date, sizeof date, "%04d%02d%02d", civil.year, civil.month, civil.day);
        const std::string lesson = std::to_string(LessonForDay(day));
        std::string summary, start, uid, trigger;
        for (std::size_t j = i + 1; j < lines.size() && lines[j] != "END:VEVENT"; ++j) {
            const std::string& l = lines[j];
            if (l.rfind("SUMMARY:", 0) == 0) summary = l.substr(8);
            if (l.rfind("DTSTART;VALUE=DATE:", 0) == 0) start = l.substr(19);
            if (l.rfind("UID:", 0) == 0) uid = l.substr(4);
            if (l.rfind("TRIGGER", 0) == 0) trigger = l;
        }
        EXPECT_EQ(start, date);
        if (lesson == "1") {
            EXPECT_EQ(summary, "Lesson 1: Opening\\, first\\; part");
        } else {
            EXPECT_EQ(summary, "Lesson " + lesson);
        }
        EXPECT_EQ(trigger, "TRIGGER;RELATED=START:PT7H30M");
        uids.push_back(uid);
        ++day;
    }
    EXPECT_EQ(day, days.last + 1) << "every day of the year has its event";
    std::sort(uids.begin(), uids.end());
    EXPECT_EQ(std::adjacent_find(uids.begin(), uids.end()), uids.end()) << "UIDs are unique";
}

TEST(ScheduleCalendarFile, NoReminderNoAlarm) {
    // The braces give no reminder minute and a stamp, with a null title lookup. Without a reminder
    // the file must hold no VALARM, and 13 December 2026 still gets its all-day event.
    const std::string file = ScheduleCalendarFile(*YearDays(2026), nullptr, {std::nullopt, "20261213T120000Z"});
    EXPECT_EQ(file.find("VALARM"), std::string::npos);
    EXPECT_NE(file.find("DTSTART;VALUE=DATE:20261213\r\n"), std::string::npos);
}

}  // namespace
}  // namespace lumenta
