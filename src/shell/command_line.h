#pragma once
// The program's command line: the reader's own "/today", and the options a desktop program
// is expected to have.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/clock.h"
#include "platform/printing.h"
#include "platform/theme.h"
#include "platform/ui_language.h"
#include "platform/ui_text.h"

namespace lumenta {

struct CommandLine {
    bool help = false;
    bool version = false;
    std::optional<LocalDateParts> date;  // --date YYYY-MM-DD: stands in for the local date
    std::optional<int> timeMinute;       // --time HH:MM with --date: the time of day, in minutes
    std::string screenshot;              // --screenshot FILE: the first page as PNG, then exit
    int width = 0, height = 0;           // --size WxH of the window; 0: the usual size
    std::string show;                    // --show NAME: the screen the picture shows; empty: the page
    int lesson = 0;                      // --lesson N of the picture; 0: the one a start would open
    int topLine = -1;                    // --line K: the picture's top line; −1: where a start would
    std::string ics;                     // --ics FILE: write a year's schedule as a calendar file
    int year = 0;                        // --year Y of that file, civil or Hebrew; 0: none given
    std::optional<int> reminderMinute;   // --reminder HH:MM: a daily reminder, minutes after midnight
    std::string pdf;                     // --pdf FILE: write lessons as a PDF file
    std::optional<LocalDateParts> from;  // --from and --to: the dates whose lessons it holds
    std::optional<LocalDateParts> to;
    std::optional<PaperSize> paper;      // --paper a4|letter; none: A4
    std::optional<ThemeId> theme;        // --theme NAME: the picture's theme; none: the stored one
    std::optional<bool> pointsShown;     // --points on|off: the picture's vowel points; none: as stored
    std::optional<UiLanguage> language;  // --language en|yi|he: over the chosen one, not kept
    bool text = false;                   // --text: print a lesson's text and exit
    std::string find;                    // --find PATTERN: print every match and exit
    std::string line;                    // what is left, the arguments joined by single spaces
    std::string error;                   // not empty: the line cannot be used; say this
};

// `arguments` excludes the program name.
CommandLine ParseCommandLine(std::span<const std::string_view> arguments);

// "/today" as the whole line, in any letter case.
bool IsTodaySwitch(std::string_view line);

// A window size written as WIDTHxHEIGHT, each 1..kMaxWindowSide pixels.
inline constexpr int kMaxWindowSide = 10000;
std::optional<std::pair<int, int>> ParseWindowSize(std::string_view text);

// The most days --from and --to may span: a Hebrew leap year and some.
inline constexpr int kLongestPrintedRange = 400;

// A real calendar date written as YYYY-MM-DD.
std::optional<LocalDateParts> ParseIsoDate(std::string_view text);

inline constexpr UiText kUsageText =
    Ui("CommandLine",
       "Usage: lumenta [/today] [--date YYYY-MM-DD [--time HH:MM]] [--language en|yi|he]\n"
       "       lumenta --screenshot FILE [--size WxH] [--lesson N] [--line K] [--show NAME]\n"
       "                [--theme NAME] [--points on|off]\n"
       "       lumenta --text [--lesson N | --date YYYY-MM-DD]\n"
       "       lumenta --find PATTERN\n"
       "       lumenta --ics FILE --year Y [--reminder HH:MM]\n"
       "       lumenta --pdf FILE [--lesson N | --from YYYY-MM-DD --to YYYY-MM-DD] [--paper a4|letter]\n"
       "  /today              open on today's lesson, not the one chosen last time\n"
       "  --date YYYY-MM-DD   take this date as today's\n"
       "  --time HH:MM        with --date, take this time of that day as now\n"
       "  --screenshot FILE   draw the window into FILE (PNG, or the format its suffix names) and exit\n"
       "  --size WxH          the window's size in pixels, for example 480x640\n"
       "  --lesson N          the picture shows lesson N (1-267)\n"
       "  --line K            the picture's page starts at line K of the lesson\n"
       "  --show NAME         the picture shows page, index, search, font, about, find, date, log, print, preview or pdf\n"
       "  --theme NAME        the picture is drawn in the Light, Sepia or Night theme\n"
       "  --points on|off     the picture shows the vowel points, or hides them\n"
       "  --language CODE     the interface in English (en), Yiddish (yi) or Hebrew (he)\n"
       "  --text              print the lesson (today's, the date's or N) in reading order\n"
       "  --find PATTERN      print every match of PATTERN: lesson, Hebrew dates, context\n"
       "  --ics FILE          write year Y's lessons as a calendar file (iCalendar) and exit\n"
       "  --year Y            a civil year (1900-2239) or a Hebrew year (5660-5999)\n"
       "  --reminder HH:MM    give each day of the calendar file a reminder at that time\n"
       "  --pdf FILE          write the lesson (today's, the date's or N) as a PDF file and exit\n"
       "  --from YYYY-MM-DD   with --pdf and --to, the lessons from this date on, each once\n"
       "  --to YYYY-MM-DD     with --pdf and --from, the lessons up to this date\n"
       "  --paper a4|letter   the PDF file's paper; A4 unless told\n"
       "  --help              show this text\n"
       "  --version           show the version\n"
       "Without a display the reader draws today's page into a PNG file and says where.\n");

}  // namespace lumenta
