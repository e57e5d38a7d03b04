#pragma once
// The edition's text on standard output, without a window: a lesson as Copy gives it, and
// every match of a pattern with its lesson, Hebrew dates and context.

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "search/find_all.h"
#include "shell/command_line.h"

namespace lumenta {

inline constexpr int kPrintedSomething = 0;
inline constexpr int kPrintedNothing = 1;
inline constexpr int kPrintUsage = 2;

// Whether the arguments (without the program name) name --text or --find.
bool AsksForPrintedText(std::span<const std::string_view> arguments);

// Runs --text or --find from `line` (which asks for one of them): 0 with output, 1 with
// nothing found, 2 with a message on `err` for input that cannot be used.
int RunStudyOutput(const CommandLine& line, std::FILE* out, std::FILE* err);

// Lesson `lesson`'s text as Copy gives it with no match shown, UTF-8; none when it cannot load.
std::optional<std::string> LessonTextUtf8(int lesson);

// A pattern typed in reading order (UTF-8) made the stored pattern, letter codes up to a 0; an
// empty pattern when nothing searchable is left or the text is not UTF-8.
std::string StoredPatternOf(std::string_view typed);

// One printed match: lesson, its Hebrew dates, and the context with the match in [ ].
std::string MatchLine(const FoundMatch& match, const MatchContext& context);

std::string Utf8Of(std::u16string_view text);
// None when `text` is not well-formed UTF-8.
std::optional<std::u16string> Utf16Of(std::string_view text);

}  // namespace lumenta
