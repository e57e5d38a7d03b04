/*
 * Turns the edition's UTF-8 source files into the byte streams of its records. SourceLines keeps
 * the lines that are not blank or '#' comments, with their 1-based numbers. SplitTag parses the
 * bracket tag, and ParseParagraphs or ParseIndex turn the tag into a record head and the body into
 * letter codes through EncodeText; each record ends in a zero. ParseLesson, ParseFooter and
 * ParseIndex add their own terminators and limits. ReadEditionSource reads the footer first,
 * because its size enters each lesson's joined length, and reads the index last. Every error is
 * thrown as a SourceError naming the file and, where known, the line and column.
 */
#include "edition_source.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <set>
#include <sstream>

#include "letter_encoder.h"

namespace lumenta::edition {
namespace {

struct Line {
    std::string_view text;
    int number;
};

std::vector<Line> SourceLines(std::string_view text) {
    std::vector<Line> lines;
    // The counter counts every physical line, skipped ones too, so reported numbers match an
    // editor.
    int number = 0;
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline is still read, and a trailing newline ends the loop
        // without an extra empty line.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // The '\r' of a CRLF file is dropped. Leading blanks stay in the line's text.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line[first] == '#') continue;
        lines.push_back({line, number});
    }
    return lines;
}

// A line or column of 0 is left out of the message, so a whole-file error reads "name: message".
[[noreturn]] void Fail(const std::string& name, int line, int column, const std::string& message) {
    std::ostringstream out;
    out << name;
    if (line > 0) out << ':' << line;
    if (column > 0) out << ':' << column;
    out << ": " << message;
    throw SourceError(out.str());
}

struct Tagged {
    std::vector<std::string_view> words;  // inside the brackets; empty for untagged text
    std::string_view body;
    int bodyColumn;  // 1-based column of the body's first byte
};

// A tag counts only when '[' is the very first byte, so an indented tag is read as text. Lines are
// never empty here, since SourceLines drops them. Words are split on runs of spaces, and exactly
// one space after ']' is dropped. For "[small ltr] Hi", close is 10, the body starts at byte 12
// and its column is 13.
Tagged SplitTag(const Line& line, const std::string& name) {
    Tagged tagged{{}, line.text, 1};
    if (line.text.front() != '[') return tagged;
    const std::size_t close = line.text.find(']');
    if (close == std::string_view::npos) Fail(name, line.number, 1, "a tag without its closing ']'");
    std::string_view inside = line.text.substr(1, close - 1);
    while (!inside.empty()) {
        const std::size_t start = inside.find_first_not_of(' ');
        if (start == std::string_view::npos) break;
        inside.remove_prefix(start);
        // The last word has no space after it, and find returns npos, which min turns into the
        // word's end.
        const std::size_t end = std::min(inside.find(' '), inside.size());
        tagged.words.push_back(inside.substr(0, end));
        inside.remove_prefix(end);
    }
    std::size_t body = close + 1;
    if (body < line.text.size() && line.text[body] == ' ') ++body;
    tagged.body = line.text.substr(body);
    tagged.bodyColumn = static_cast<int>(body) + 1;
    return tagged;
}

int ParseNumber(std::string_view word, int low, int high, const std::string& name, int line, const char* what) {
    int value = 0;
    // The whole word must parse, so "12a" and "" fail. The range is inclusive at both ends.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size() || value < low || value > high) {
        Fail(name, line, 1,
             std::string(what) + " must be a number from " + std::to_string(low) + " to " + std::to_string(high) +
                 ", not '" + std::string(word) + "'");
    }
    return value;
}

// The column counts characters, as an editor shows them.
int CharacterColumn(std::string_view line, int byteColumn, int characterInBody) {
    // Bytes before the body are counted except UTF-8 continuation bytes (10xxxxxx), so a
    // multi-byte character counts once. The encoder's 1-based column within the body is then
    // added.
    int column = 0;
    for (int i = 0; i < byteColumn - 1 && i < static_cast<int>(line.size()); ++i) {
        if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++column;
    }
    return column + characterInBody;
}

std::vector<std::uint8_t> Encode(const Tagged& tagged, const Line& line, Direction direction, const std::string& name) {
    try {
        std::vector<std::uint8_t> text = EncodeText(tagged.body, direction);
        // A zero byte would end the record early in the stream. Column 0 leaves the column out of
        // the message.
        if (std::find(text.begin(), text.end(), 0) != text.end()) Fail(name, line.number, 0, "a zero byte in the text");
        return text;
    } catch (const EncodeError& error) {
        // Columns from EncodeError count within the body, so they are moved to the line's
        // character columns.
        Fail(name, line.number, CharacterColumn(line.text, tagged.bodyColumn, error.column), error.what());
    }
}

void Append(std::vector<std::uint8_t>& out, std::initializer_list<std::uint8_t> head,
            const std::vector<std::uint8_t>& text) {
    // A record is its head bytes, its text and a closing zero.
    out.insert(out.end(), head);
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
}

// Paragraph records of a lesson or the footer.
std::vector<std::uint8_t> ParseParagraphs(std::string_view source, const std::string& name) {
    std::vector<std::uint8_t> out;
    for (const Line& line : SourceLines(source)) {
        const Tagged tagged = SplitTag(line, name);
        const auto& w = tagged.words;
        // The tag's words must match the list exactly and in order, so "[ltr small]" is unknown.
        auto is = [&](std::initializer_list<std::string_view> words) {
            return std::equal(w.begin(), w.end(), words.begin(), words.end());
        };
        if (!w.empty() && w[0] == "rule") {
            // 0x47 is written for [rule W tight] and 0xC7 for [rule W]. The second byte is the
            // width 0..255, and with no text the record is its head and one zero.
            if (w.size() < 2 || w.size() > 3 || (w.size() == 3 && w[2] != "tight")) {
                Fail(name, line.number, 1, "a rule is written [rule W] or [rule W tight]");
            }
            if (!tagged.body.empty()) Fail(name, line.number, tagged.bodyColumn, "a rule holds no text");
            const int width = ParseNumber(w[1], 0, 255, name, line.number, "a rule's width");
            Append(out, {static_cast<std::uint8_t>(w.size() == 3 ? 0x47 : 0xC7), static_cast<std::uint8_t>(width)}, {});
            continue;
        }
        std::uint8_t format = 0;
        Direction direction = Direction::RightToLeft;
        // Untagged text is a right-to-left 0xB1 record, and only the two ltr tags encode left to
        // right.
        if (w.empty()) format = 0xB1;
        else if (is({"subtitle"})) format = 0xD1;
        else if (is({"small"})) format = 0xB2;
        else if (is({"small", "centred"})) format = 0xD2;
        else if (is({"ltr"})) format = 0x81, direction = Direction::LeftToRight;
        else if (is({"small", "ltr"})) format = 0x82, direction = Direction::LeftToRight;
        else
            Fail(name, line.number, 1,
                 "unknown tag '" + std::string(line.text.substr(0, line.text.find(']') + 1)) + "'");
        const std::vector<std::uint8_t> text = Encode(tagged, line, direction, name);
        // An empty body, as in "[subtitle]" alone, is refused.
        if (text.empty()) Fail(name, line.number, tagged.bodyColumn, "a text record without text");
        Append(out, {format, 0}, text);
    }
    // A file of only comments and blank lines is refused.
    if (out.empty()) Fail(name, 0, 0, "no records");
    return out;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SourceError(path.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string LessonFileName(int lesson) {
    char name[16];
    std::snprintf(name, sizeof name, "%03d.txt", lesson);
    return name;
}

}  // namespace

std::vector<std::uint8_t> ParseLesson(std::string_view text, const std::string& name) {
    std::vector<std::uint8_t> out = ParseParagraphs(text, name);
    // The three zeros are the closing zero format byte and two more. Offsets are 16-bit, so the
    // whole stream must stay below kStreamLimit.
    out.insert(out.end(), 3, 0);
    if (out.size() >= kStreamLimit) {
        Fail(name, 0, 0, "the lesson's stream is " + std::to_string(out.size()) + " bytes; it must stay below 65,536");
    }
    return out;
}

std::vector<std::uint8_t> ParseFooter(std::string_view text, const std::string& name) {
    std::vector<std::uint8_t> out = ParseParagraphs(text, name);
    // The footer ends with a single zero, because ReadEditionSource joins it to each lesson.
    out.push_back(0);
    return out;
}

std::vector<std::uint8_t> ParseIndex(std::string_view text, const std::string& name, int lessonCount) {
    std::vector<std::uint8_t> out;
    std::set<int> linked;
    // position counts every kept line of the index, headings and links alike, from 1.
    int position = 0;
    for (const Line& line : SourceLines(text)) {
        const Tagged tagged = SplitTag(line, name);
        ++position;
        std::uint16_t key = 0;
        std::uint8_t format = 0;
        std::uint8_t indent = 0;
        if (tagged.words.size() == 1 && tagged.words[0] == "heading") {
            // Headings get descending keys from 0x8000 + 0x3FFF - position, so the first line's
            // heading is 0xBFFE.
            key = static_cast<std::uint16_t>(0x8000 + 0x3FFF - position);
            format = 0x8C;
            indent = 1;
        } else if (tagged.words.size() == 2 && tagged.words[0] == "link") {
            const int lesson = ParseNumber(tagged.words[1], 1, lessonCount, name, line.number, "a link's lesson");
            // insert returns false for a lesson already in the set, which is how a second link to
            // it is caught.
            if (!linked.insert(lesson).second)
                Fail(name, line.number, 1, "lesson " + std::to_string(lesson) + " is linked twice");
            // A link's key is 0x4000 plus its lesson; lesson 12 gives 0x400C, written low byte
            // first as 0x0C, 0x40.
            key = static_cast<std::uint16_t>(0x4000 + lesson);
            format = 0x01;
            indent = 2;
        } else {
            Fail(name, line.number, 1, "an index line starts with [heading] or [link N]");
        }
        const std::vector<std::uint8_t> encoded = Encode(tagged, line, Direction::RightToLeft, name);
        if (encoded.empty()) Fail(name, line.number, tagged.bodyColumn, "an index entry without text");
        Append(out, {static_cast<std::uint8_t>(key), static_cast<std::uint8_t>(key >> 8), format, indent}, encoded);
    }
    // Each lesson 1..lessonCount must have a link, or the index is refused.
    for (int lesson = 1; lesson <= lessonCount; ++lesson) {
        if (!linked.contains(lesson)) Fail(name, 0, 0, "lesson " + std::to_string(lesson) + " has no link");
    }
    // The index ends with five zero bytes, and the whole stream must stay below 65,536 bytes.
    out.insert(out.end(), 5, 0);
    if (out.size() >= kStreamLimit) Fail(name, 0, 0, "the index is 65,536 bytes or more");
    return out;
}

EditionSource ReadEditionSource(const std::filesystem::path& folder, int lessonCount) {
    const std::filesystem::path lessons = folder / "lessons";
    std::error_code error;
    int found = 0;
    // Any .txt file counts, whatever its name. With an error_code the iterator reports failure
    // through error and does not throw.
    for (const auto& entry : std::filesystem::directory_iterator(lessons, error)) {
        if (entry.path().extension() == ".txt") ++found;
    }
    if (error) throw SourceError(lessons.string() + ": cannot be read");
    EditionSource edition;
    edition.footer = ParseFooter(ReadFile(folder / "footer.txt"), (folder / "footer.txt").string());
    // This is the footer's size without its closing zero.
    const std::size_t footerRecords = edition.footer.size() - 1;
    for (int lesson = 1; lesson <= lessonCount; ++lesson) {
        const std::filesystem::path path = lessons / LessonFileName(lesson);
        if (!std::filesystem::exists(path)) {
            throw SourceError(path.string() + ": lesson " + std::to_string(lesson) + " is missing");
        }
        std::vector<std::uint8_t> stream = ParseLesson(ReadFile(path), path.string());
        // In memory the lesson's records are followed by the footer block and three zeros.
        const std::size_t joined = stream.size() - 3 + footerRecords + 1 + 3;
        // For example, a 100-byte lesson (97 bytes of records) and a 21-byte footer join to 97 +
        // 20 + 1 + 3 = 121 bytes.
        if (joined >= kStreamLimit) {
            throw SourceError(path.string() + ": with the footer the lesson is " + std::to_string(joined) +
                              " bytes; it must stay below 65,536");
        }
        edition.lessons.push_back(std::move(stream));
    }
    // The count is checked only after every numbered lesson has parsed, so a stray extra .txt file
    // fails even when 001..267 are all present.
    if (found != lessonCount) {
        throw SourceError(lessons.string() + ": " + std::to_string(found) + " lesson files, but the edition has " +
                          std::to_string(lessonCount));
    }
    edition.index = ParseIndex(ReadFile(folder / "index.txt"), (folder / "index.txt").string(), lessonCount);
    return edition;
}

}  // namespace lumenta::edition
