#pragma once
// The program's command line: the reader's own "/today", and the options a desktop program
// is expected to have.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/clock.h"
#include "platform/theme.h"
#include "platform/ui_language.h"
#include "platform/ui_text.h"

namespace lumenta {

struct CommandLine {
    bool help = false;
    bool version = false;
    std::optional<LocalDateParts> date;  // --date YYYY-MM-DD: stands in for the local date
    std::string screenshot;              // --screenshot FILE: the first page as PNG, then exit
    int width = 0, height = 0;           // --size WxH of the window; 0: the usual size
    std::string show;                    // --show NAME: the screen the picture shows; empty: the page
    int lesson = 0;                      // --lesson N of the picture; 0: the one a start would open
    int topLine = -1;                    // --line K: the picture's top line; −1: where a start would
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

// A real calendar date written as YYYY-MM-DD.
std::optional<LocalDateParts> ParseIsoDate(std::string_view text);

inline constexpr UiText kUsageText =
    Ui("CommandLine",
       "Usage: lumenta [/today] [--date YYYY-MM-DD] [--language en|yi|he]\n"
       "       lumenta --screenshot FILE [--size WxH] [--lesson N] [--line K] [--show NAME]\n"
       "                [--theme NAME] [--points on|off]\n"
       "       lumenta --text [--lesson N | --date YYYY-MM-DD]\n"
       "       lumenta --find PATTERN\n"
       "  /today              open on today's lesson, not the one chosen last time\n"
       "  --date YYYY-MM-DD   take this date as today's\n"
       "  --screenshot FILE   draw the window into FILE (PNG, or the format its suffix names) and exit\n"
       "  --size WxH          the window's size in pixels, for example 480x640\n"
       "  --lesson N          the picture shows lesson N (1-267)\n"
       "  --line K            the picture's page starts at line K of the lesson\n"
       "  --show NAME         the picture shows page, index, search, font, about, find, date or log\n"
       "  --theme NAME        the picture is drawn in the Light, Sepia or Night theme\n"
       "  --points on|off     the picture shows the vowel points, or hides them\n"
       "  --language CODE     the interface in English (en), Yiddish (yi) or Hebrew (he)\n"
       "  --text              print the lesson (today's, the date's or N) in reading order\n"
       "  --find PATTERN      print every match of PATTERN: lesson, Hebrew dates, context\n"
       "  --help              show this text\n"
       "  --version           show the version\n"
       "Without a display the reader draws today's page into a PNG file and says where.\n");

}  // namespace lumenta
