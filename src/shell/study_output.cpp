/*
 * Serves the command-line output modes and the text conversions that they and the study windows
 * share. RunStudyOutput chooses between printing a lesson's text and printing the lines of a
 * search. Each mode writes to `out`, reports problems on `err` and returns one of the kPrinted
 * codes; a failed flush can turn a success into nothing printed. Typed patterns go from UTF-8 to
 * UTF-16 and then to the stored search form through StoredPatternOf, and results come back to
 * UTF-8 through Utf8Of.
 */
#include "shell/study_output.h"

#include <array>

#include "calendar/gregorian.h"
#include "calendar/hebrew_date_text.h"
#include "calendar/lesson_schedule.h"
#include "search/search_keyboard.h"
#include "store/lesson_store.h"
#include "view/reading_text.h"

namespace lumenta {
namespace {

constexpr int kUnicodeBase = 1488;

// True only when fwrite took every byte.
bool Write(std::FILE* out, const std::string& text) {
    return std::fwrite(text.data(), 1, text.size(), out) == text.size();
}

int PrintText(const CommandLine& line, std::FILE* out, std::FILE* err) {
    int lesson = line.lesson;
    // Lesson 0 means none was given, so the lesson is the one scheduled for the given date, or for
    // today when there is no date.
    if (lesson == 0) {
        const LocalDateParts date = line.date ? *line.date : LocalDate();
        lesson = LessonForDay(AbsoluteFromGregorian(date.month, date.day, date.year));
    }
    const std::optional<std::string> text =
        lesson >= 1 && lesson <= kLessonCount ? LessonTextUtf8(lesson) : std::nullopt;
    if (!text || text->empty()) {
        std::fprintf(err, "lumenta: %s\n",
                     ShownWith(Ui("CommandLine", "lesson %1 has no text"), {std::to_string(lesson)}).c_str());
        return kPrintedNothing;
    }
    return Write(out, *text) ? kPrintedSomething : kPrintedNothing;
}

int PrintFind(const CommandLine& line, std::FILE* out, std::FILE* err) {
    const std::string stored = StoredPatternOf(line.find);
    // An empty stored form and one that yields no search pattern both lead to the usage text. The
    // span reaches one byte past the string so that it takes the terminating zero.
    if (stored.empty() || MakeSearchPattern(std::span<const char>(stored.data(), stored.size() + 1)).empty()) {
        std::fprintf(err, "lumenta: %s\n%s",
                     ShownWith(Ui("CommandLine", "nothing to search for in the pattern: %1"), {line.find}).c_str(),
                     Shown(kUsageText).c_str());
        return kPrintUsage;
    }
    const std::span<const char> pattern(stored.data(), stored.size() + 1);
    // The context is taken from the lesson the run has just decoded, not from a second copy.
    FindAllRun run(pattern, nullptr, true);
    std::vector<FoundMatch> found;
    bool any = false;
    // Lesson by lesson, so that the first lines come out while the rest is searched.
    while (!run.Done()) {
        found.clear();
        // One lesson per step; found is cleared first, so each step prints only its own matches.
        run.Step(1, found);
        for (const FoundMatch& match : found) Write(out, MatchLine(match, match.context) + "\n");
        any = any || !found.empty();
    }
    // Finding nothing gives kPrintedNothing, even though the search ran.
    return any ? kPrintedSomething : kPrintedNothing;
}

}  // namespace

bool AsksForPrintedText(std::span<const std::string_view> arguments) {
    for (std::string_view argument : arguments)
        if (argument == "--text" || argument == "--find" || argument.starts_with("--find=")) return true;
    return false;
}

int RunStudyOutput(const CommandLine& line, std::FILE* out, std::FILE* err) {
    const int code = line.text ? PrintText(line, out, err) : PrintFind(line, out, err);
    // Output that could not be flushed turns a successful run into nothing printed; an error code
    // is kept as it was.
    if (std::fflush(out) != 0 && code == kPrintedSomething) return kPrintedNothing;
    return code;
}

std::optional<std::string> LessonTextUtf8(int lesson) {
    const ParagraphStream text = LoadRecord(lesson);
    // A lesson whose record cannot be loaded gives no text rather than empty text.
    if (!text) return std::nullopt;
    return Utf8Of(StreamReadingText(text.bytes()));
}

std::string StoredPatternOf(std::string_view typed) {
    const std::optional<std::u16string> wide = Utf16Of(typed);
    // Text that is not valid UTF-8 gives an empty pattern, which PrintFind turns into the usage
    // message.
    if (!wide) return {};
    std::array<char, kSearchPatternCodes + 1> pattern{};
    StoreSearchString(SearchInput(*wide, kUnicodeBase), kUnicodeBase, pattern);
    // The array is zero-filled and one longer than the pattern codes; the string ends at its first
    // zero.
    return std::string(pattern.data());
}

// Example: lesson 12 gives "12", a tab, its days text, a tab, then "before [match] after". An
// empty before or after also drops the space next to it.
std::string MatchLine(const FoundMatch& match, const MatchContext& context) {
    std::string line = std::to_string(match.lesson) + "\t" + LessonDaysText(match.lesson) + "\t";
    if (!context.before.empty()) line += Utf8Of(context.before) + " ";
    line += "[" + Utf8Of(context.match) + "]";
    if (!context.after.empty()) line += " " + Utf8Of(context.after);
    return line;
}

std::string Utf8Of(std::u16string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A high surrogate followed by a low one makes one code point: D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600, which is written as F0 9F 98 80.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::optional<std::u16string> Utf16Of(std::string_view text) {
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            c = lead;
        } else if (lead >= 0xC2 && lead < 0xE0) {
            extra = 1, c = lead & 0x1F;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            extra = 2, c = lead & 0x0F;
        } else if (lead >= 0xF0 && lead < 0xF5) {
            extra = 3, c = lead & 0x07;
        } else {
            return std::nullopt;
        }
        // A sequence cut short by the end of the text is refused, because its last byte would lie
        // at i + extra.
        if (i + static_cast<std::size_t>(extra) >= text.size() && extra > 0) return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past Unicode's end are not UTF-8.
        if ((extra == 2 && c < 0x800) || (extra == 3 && (c < 0x10000 || c > 0x10FFFF)) || (c >= 0xD800 && c < 0xE000))
            return std::nullopt;
        // Code points above U+FFFF are split into a surrogate pair: 0x1F600 gives D83D DE00.
        if (c >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
        i += 1 + static_cast<std::size_t>(extra);
    }
    return out;
}

}  // namespace lumenta
