/*
 * Converts settings values between their in-memory form and an editable text file. Parsing first
 * decodes a UTF-16 file and strips a UTF-8 byte order mark. LogicalLines then joins continued hex
 * lists, each logical line goes to ReadValueLine, and ParseSettingsText keeps the last value for
 * each case-folded name. Writing goes the other way: FormatSettingLine picks the dword, quoted or
 * hex form for each type, and FormatSettingsTextWithin drops the longest lines until the file fits
 * a byte limit. Both directions share the strict UTF-8 and UTF-16LE converters.
 */
#include "platform/settings_text.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

namespace lumenta {
namespace {

// Only space, tab and CR count as blanks; LF never reaches Trim because NextLine splits on it.
constexpr std::string_view kSpace = " \t\r";

std::string_view Trim(std::string_view s) {
    std::size_t first = s.find_first_not_of(kSpace);
    // An all-blank input gives an empty view, so callers only need to test for emptiness.
    if (first == std::string_view::npos) return {};
    std::size_t last = s.find_last_not_of(kSpace);
    return s.substr(first, last - first + 1);
}

// Returns -1 for any non-hex character, so callers can reject the whole item.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Lowers ASCII only: bytes of multi-byte UTF-8 characters pass through unchanged, so names fold
// case only for A–Z.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Reads a quoted name or text starting at s[0] == '"'; `rest` gets what follows the quote.
std::optional<std::string> ReadQuoted(std::string_view s, std::string_view& rest) {
    std::string out;
    // Starts just past the opening quote; reaching the end without a closing quote yields nothing.
    for (std::size_t i = 1; i < s.size(); ++i) {
        char c = s[i];
        if (c == '"') {
            rest = s.substr(i + 1);
            return out;
        }
        // Only \\ and \" are escapes; a lone backslash stands for itself, as people type paths.
        if (c == '\\' && i + 1 < s.size() && (s[i + 1] == '\\' || s[i + 1] == '"')) c = s[++i];
        out.push_back(c);
    }
    return std::nullopt;
}

// Reads comma-separated items of one or two hex digits, with blanks allowed around them: " 5, ff "
// gives {0x05, 0xFF}. An empty list is valid and yields no bytes; an empty item or a three-digit
// one rejects the whole list.
std::optional<std::vector<std::uint8_t>> ReadHexList(std::string_view s) {
    std::vector<std::uint8_t> bytes;
    s = Trim(s);
    if (s.empty()) return bytes;
    while (true) {
        std::size_t comma = s.find(',');
        std::string_view item = Trim(s.substr(0, comma));
        // The limit of two digits keeps each value within a byte before the cast.
        if (item.empty() || item.size() > 2) return std::nullopt;
        int value = 0;
        for (char c : item) {
            int d = HexDigit(c);
            if (d < 0) return std::nullopt;
            value = value * 16 + d;
        }
        bytes.push_back(static_cast<std::uint8_t>(value));
        if (comma == std::string_view::npos) return bytes;
        s = s.substr(comma + 1);
        if (Trim(s).empty()) return bytes;  // a trailing comma
    }
}

// At most eight hex digits, so the value cannot overflow 32 bits: "d1140040" gives 0xD1140040, and
// no digits or nine digits are refused.
std::optional<std::uint32_t> ReadDword(std::string_view s) {
    s = Trim(s);
    if (s.empty() || s.size() > 8) return std::nullopt;
    std::uint32_t value = 0;
    for (char c : s) {
        int d = HexDigit(c);
        if (d < 0) return std::nullopt;
        value = value * 16 + static_cast<std::uint32_t>(d);
    }
    return value;
}

// Little-endian, matching the Number layout: 0x11223344 gives bytes 44, 33, 22, 11.
std::vector<std::uint8_t> NumberBytes(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16),
            static_cast<std::uint8_t>(v >> 24)};
}

// The next physical line of `text`, ended by LF, CRLF or CR alone; `text` moves past it.
std::string_view NextLine(std::string_view& text) {
    const std::size_t end = text.find_first_of("\r\n");
    std::string_view line = text.substr(0, end);
    if (end == std::string_view::npos) {
        // A last line without a break empties `text`, which ends the loop in LogicalLines.
        text = {};
    } else {
        const std::size_t next =
            text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? end + 2 : end + 1;
        text.remove_prefix(next);
    }
    return line;
}

// A line that starts an entry of its own, never a continuation of the one before.
bool StartsEntry(std::string_view trimmed) {
    return !trimmed.empty() && (trimmed.front() == '"' || trimmed.front() == '@' || trimmed.front() == '[' ||
                                trimmed.front() == ';' || trimmed.front() == '#');
}

// Only quoted names and the default value '@' carry data that can be continued.
bool IsValueLine(std::string_view trimmed) {
    return !trimmed.empty() && (trimmed.front() == '"' || trimmed.front() == '@');
}

// Joins hex lists continued with a trailing backslash into one logical line each. Only a value
// line continues (a comment ending in a backslash does not swallow the next line), and a line
// that starts an entry of its own ends a continuation that was left open.
std::vector<std::string> LogicalLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string pending;
    bool continuing = false;
    while (!text.empty()) {
        std::string_view trimmed = Trim(NextLine(text));
        // An open continuation is flushed as it stands when a new entry starts, so the new line is
        // never glued onto it.
        if (continuing && StartsEntry(trimmed)) {
            lines.push_back(std::move(pending));
            pending.clear();
            continuing = false;
        }
        // Once a continuation is open, every further line is taken as hex data; otherwise only a
        // value line that mentions hex in lower or upper case may continue.
        const bool hexValue = continuing || (IsValueLine(trimmed) && (trimmed.find("hex") != std::string_view::npos ||
                                                                      trimmed.find("HEX") != std::string_view::npos));
        const bool continues = hexValue && !trimmed.empty() && trimmed.back() == '\\';
        if (continues) trimmed.remove_suffix(1);
        pending.append(continuing ? Trim(trimmed) : trimmed);
        continuing = continues;
        if (!continuing) {
            lines.push_back(std::move(pending));
            pending.clear();
        }
    }
    // A file that ends inside a continuation still yields what was gathered.
    if (continuing) lines.push_back(std::move(pending));
    return lines;
}

// Builds the case-folded key that ParseSettingsText uses to spot duplicates.
std::string LowerName(std::string_view name) {
    std::string out(name);
    for (char& c : out) c = Lower(c);
    return out;
}

// The caller has already checked that the line starts with '"' or '@'; '@' gives a value with an
// empty name. "=-" sets `remove`. Otherwise the right side must be a quoted string, dword: or one
// of the hex forms, and prefixes match without regard to case.
std::optional<SettingValue> ReadValueLine(std::string_view line, bool& remove) {
    SettingValue value;
    std::string_view rest;
    if (line.front() == '@') {
        rest = line.substr(1);
    } else {
        std::optional<std::string> name = ReadQuoted(line, rest);
        if (!name) return std::nullopt;
        value.name = std::move(*name);
    }
    rest = Trim(rest);
    if (rest.empty() || rest.front() != '=') return std::nullopt;
    rest = Trim(rest.substr(1));
    remove = false;
    if (rest == "-") {
        remove = true;
        return value;
    }
    if (!rest.empty() && rest.front() == '"') {
        std::string_view after;
        std::optional<std::string> text = ReadQuoted(rest, after);
        // Anything after the closing quote makes the line unreadable instead of being ignored.
        if (!text || !Trim(after).empty()) return std::nullopt;
        // Stored as UTF-16LE with a terminator; invalid UTF-8 or an embedded NUL rejects the line.
        std::optional<std::vector<std::uint8_t>> data = Utf8ToStringValue(*text);
        if (!data) return std::nullopt;
        value.type = SettingType::String;
        value.data = std::move(*data);
        return value;
    }
    auto startsWith = [&](std::string_view prefix) {
        // The prefixes are all lower case, so only `rest` is lowered: "DWORD:" matches "dword:".
        if (rest.size() < prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i)
            if (Lower(rest[i]) != prefix[i]) return false;
        return true;
    };
    if (startsWith("dword:")) {
        std::optional<std::uint32_t> number = ReadDword(rest.substr(6));
        if (!number) return std::nullopt;
        value.type = SettingType::Number;
        value.data = NumberBytes(*number);
        return value;
    }
    struct HexForm {
        std::string_view prefix;
        SettingType type;
    };
    // hex and hex(3) both give raw bytes, hex(1) gives a string and hex(4) a number; the listed
    // bytes are stored as they are.
    for (const HexForm& form : {HexForm{"hex:", SettingType::Bytes}, HexForm{"hex(3):", SettingType::Bytes},
                                HexForm{"hex(1):", SettingType::String}, HexForm{"hex(4):", SettingType::Number}}) {
        if (!startsWith(form.prefix)) continue;
        std::optional<std::vector<std::uint8_t>> bytes = ReadHexList(rest.substr(form.prefix.size()));
        // A number must be exactly four bytes, so hex(4):01,02 is refused.
        if (!bytes || (form.type == SettingType::Number && bytes->size() != 4)) return std::nullopt;
        value.type = form.type;
        value.data = std::move(*bytes);
        return value;
    }
    return std::nullopt;
}

// Escapes only backslash and quote, the two escapes ReadQuoted undoes, so names and text read back
// unchanged.
void AppendQuoted(std::string& out, std::string_view text) {
    out.push_back('"');
    for (char c : text) {
        if (c == '\\' || c == '"') out.push_back('\\');
        out.push_back(c);
    }
    out.push_back('"');
}

// Writes two lower-case hex digits per byte, separated by commas: {5, 255} gives "05,ff". `item`
// fits a comma, two digits and the terminator.
void AppendHex(std::string& out, std::span<const std::uint8_t> bytes) {
    char item[4];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(item, sizeof item, i == 0 ? "%02x" : ",%02x", bytes[i]);
        out.append(item);
    }
}

// Control characters (below 0x20, and DEL) are refused, so strings holding them go out as hex(1)
// and never break a line.
bool Printable(std::string_view utf8) {
    for (char c : utf8) {
        auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) return false;
    }
    return true;
}

}  // namespace

// Names match when their lengths are equal and their bytes are equal up to ASCII case: "FontName"
// matches "fontname".
bool SameSettingName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// Decodes each UTF-8 sequence into UTF-16LE units, then appends a zero unit. Overlong forms,
// surrogate code points, values above 0x10FFFF, cut sequences and NUL are refused; NUL is refused
// because the terminator must be the only zero.
std::optional<std::vector<std::uint8_t>> Utf8ToStringValue(std::string_view utf8) {
    std::vector<std::uint8_t> out;
    auto put = [&](std::uint32_t unit) {
        out.push_back(static_cast<std::uint8_t>(unit));
        out.push_back(static_cast<std::uint8_t>(unit >> 8));
    };
    for (std::size_t i = 0; i < utf8.size();) {
        auto lead = static_cast<std::uint8_t>(utf8[i]);
        int extra = lead < 0x80             ? 0
                    : (lead & 0xE0) == 0xC0 ? 1
                    : (lead & 0xF0) == 0xE0 ? 2
                    : (lead & 0xF8) == 0xF0 ? 3
                                            : -1;
        // `extra` must not exceed the bytes left after the lead byte: a lone 0xC3 at the end is
        // refused.
        if (extra < 0 || static_cast<std::size_t>(extra) > utf8.size() - 1 - i) return std::nullopt;
        // Keeps the lead byte's payload bits: 0x3F >> 1 = 0x1F for two-byte leads, 0x0F for
        // three-byte leads and 0x07 for four-byte leads.
        std::uint32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<std::uint8_t>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (next & 0x3F);
        }
        static constexpr std::uint32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
        // kMinimum rejects overlong encodings: C0 80 decodes to 0, which is below 0x80.
        if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF) || cp == 0) return std::nullopt;
        if (cp >= 0x10000) {
            // A code point above 0xFFFF is split into a surrogate pair: U+1F600 gives 0xD83D,
            // 0xDE00.
            put(0xD800 + ((cp - 0x10000) >> 10));
            put(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            put(cp);
        }
        i += static_cast<std::size_t>(extra) + 1;
    }
    put(0);
    return out;
}

// The reverse conversion. It needs an even size of at least one unit, with the last unit zero, and
// encodes each earlier unit as UTF-8. A zero inside, an unpaired surrogate or a pair cut by the
// terminator give nothing, which sends FormatSettingLine to hex(1).
std::optional<std::string> StringValueToUtf8(std::span<const std::uint8_t> data) {
    if (data.size() < 2 || data.size() % 2 != 0) return std::nullopt;
    std::size_t units = data.size() / 2;
    auto unit = [&](std::size_t k) -> std::uint32_t { return Utf16Unit(data, k); };
    if (unit(units - 1) != 0) return std::nullopt;
    std::string out;
    for (std::size_t k = 0; k + 1 < units; ++k) {
        std::uint32_t cp = unit(k);
        if (cp == 0 || (cp >= 0xDC00 && cp <= 0xDFFF)) return std::nullopt;
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            // The low half must come before the terminator unit, so k + 1 must stay below units −
            // 1.
            if (k + 2 >= units) return std::nullopt;
            std::uint32_t low = unit(++k);
            if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
            // 0xD83D, 0xDE00 combine back to 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

// Reads unit k low byte first, without a bounds check.
std::uint16_t Utf16Unit(std::span<const std::uint8_t> utf16le, std::size_t k) {
    return static_cast<std::uint16_t>(utf16le[2 * k] | (utf16le[2 * k + 1] << 8));
}

// Stops at a zero unit, so a stored terminator never becomes part of the text.
std::u16string Utf16Units(std::span<const std::uint8_t> utf16le) {
    std::u16string out;
    for (std::size_t k = 0; k < utf16le.size() / 2; ++k) {
        const std::uint16_t unit = Utf16Unit(utf16le, k);
        if (unit == 0) break;
        out.push_back(static_cast<char16_t>(unit));
    }
    return out;
}

namespace {

// A file saved as UTF-16 (its byte order mark says which way round) as UTF-8; nothing when it
// is not one, or does not decode.
std::optional<std::string> FromUtf16File(std::string_view text) {
    // FF FE marks little-endian and FE FF big-endian; any other start is left to be read as UTF-8.
    const bool little = text.substr(0, 2) == "\xFF\xFE";
    if (!little && text.substr(0, 2) != "\xFE\xFF") return std::nullopt;
    text.remove_prefix(2);
    // A last unit cut in half (a file cut at the read limit) is left out.
    std::vector<std::uint8_t> units;
    units.reserve(text.size() + 2);
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const auto a = static_cast<std::uint8_t>(text[i]), b = static_cast<std::uint8_t>(text[i + 1]);
        // Units are stored little-endian whatever the file's order, as StringValueToUtf8 expects.
        units.push_back(little ? a : b);
        units.push_back(little ? b : a);
    }
    // Adds the terminator unit that StringValueToUtf8 requires; a zero unit inside the file still
    // makes the decoding fail.
    units.insert(units.end(), {0, 0});
    return StringValueToUtf8(units);
}

}  // namespace

ParsedSettings ParseSettingsText(std::string_view text) {
    ParsedSettings parsed;
    const std::optional<std::string> decoded = FromUtf16File(text);
    // When UTF-16 decoding fails, the raw bytes are parsed as they are.
    if (decoded) text = *decoded;
    // Drops a UTF-8 byte order mark so it does not hide the first line's opening character.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    // Later duplicates replace earlier ones: the earlier entry is only marked, so that reading
    // stays linear in the number of values.
    std::vector<std::optional<SettingValue>> entries;
    std::unordered_map<std::string, std::size_t> latest;  // lower-case name → entry
    for (const std::string& logical : LogicalLines(text)) {
        std::string_view line = Trim(logical);
        // Blank lines and comments are not counted as skipped.
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            // A section line is only checked for its closing bracket; its key name is not compared
            // with anything.
            if (line.back() != ']') ++parsed.skipped;
            continue;
        }
        bool remove = false;
        std::optional<SettingValue> value;
        // A line starting with any other character gets no value and is counted as skipped.
        if (line.front() == '"' || line.front() == '@') value = ReadValueLine(line, remove);
        if (!value) {
            ++parsed.skipped;
            continue;
        }
        std::string key = LowerName(value->name);
        if (auto found = latest.find(key); found != latest.end()) {
            // The earlier entry is blanked in place and its map slot freed, so "A"=1 then "a"=2
            // keeps only the second, at the second's position.
            entries[found->second].reset();
            latest.erase(found);
        }
        // A removal clears any earlier value of that name and adds nothing; a later line can
        // define the name again.
        if (remove) continue;
        latest.emplace(std::move(key), entries.size());
        entries.push_back(std::move(value));
    }
    // `latest` holds exactly one index per surviving entry, so its size is the final count.
    parsed.values.reserve(latest.size());
    for (std::optional<SettingValue>& entry : entries)
        if (entry) parsed.values.push_back(std::move(*entry));
    return parsed;
}

std::string FormatSettingLine(const SettingValue& value) {
    std::string out;
    AppendQuoted(out, value.name);
    out.push_back('=');
    switch (value.type) {
    case SettingType::Number:
        // Only a four-byte number fits the dword form; any other length keeps its exact bytes as
        // hex(4).
        if (value.data.size() == 4) {
            char number[16];
            // Bytes join low first, so 40, 00, 14, d1 gives dword:d1140040. The top byte is
            // widened first so that shifting it by 24 stays in unsigned range.
            std::uint32_t v = value.data[0] | (value.data[1] << 8) | (value.data[2] << 16) |
                              (static_cast<std::uint32_t>(value.data[3]) << 24);
            std::snprintf(number, sizeof number, "dword:%08x", v);
            out.append(number);
        } else {
            out.append("hex(4):");
            AppendHex(out, value.data);
        }
        break;
    case SettingType::String:
        // Quoted only when the bytes decode exactly and print on one line; otherwise hex(1) keeps
        // the raw bytes.
        if (std::optional<std::string> text = StringValueToUtf8(value.data); text && Printable(*text)) {
            AppendQuoted(out, *text);
        } else {
            out.append("hex(1):");
            AppendHex(out, value.data);
        }
        break;
    case SettingType::Bytes:
        out.append("hex:");
        AppendHex(out, value.data);
        break;
    }
    out.push_back('\n');
    return out;
}

std::string FormatSettingsText(std::string_view keyPath, std::span<const SettingValue> values) {
    // Applies no size limit, unlike FormatSettingsTextWithin.
    std::string out = SettingsTextHeader(keyPath);
    for (const SettingValue& value : values) out.append(FormatSettingLine(value));
    return out;
}

std::string SettingsTextHeader(std::string_view keyPath) {
    std::string out = "; Lumenta settings, UTF-8. Types: dword:<hex>, \"text\", hex:<bytes>.\n[HKEY_CURRENT_USER\\";
    out.append(keyPath);
    out.append("]\n");
    return out;
}

// Formats every line first to learn the full size. If that exceeds `limit`, it drops lines longest
// first until the total fits, always keeping the header. The surviving values are then moved back
// into `values`.
std::string FormatSettingsTextWithin(std::string_view keyPath, std::vector<SettingValue>& values, std::size_t limit,
                                     std::vector<std::string>* dropped) {
    const std::string header = SettingsTextHeader(keyPath);
    std::vector<std::string> lines;
    lines.reserve(values.size());
    std::size_t total = header.size();
    for (const SettingValue& value : values) {
        lines.push_back(FormatSettingLine(value));
        total += lines.back().size();
    }
    std::vector<bool> keep(values.size(), true);
    if (total > limit) {
        // The largest values go first: the program's own are all small.
        std::vector<std::size_t> order(values.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        // stable_sort keeps file order among equal lengths, so of two equally long lines the
        // earlier one is dropped first.
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return lines[a].size() > lines[b].size(); });
        for (std::size_t i : order) {
            if (total <= limit) break;
            keep[i] = false;
            total -= lines[i].size();
            if (dropped) dropped->push_back(values[i].name);
        }
    }
    std::string out;
    out.reserve(total);
    out.append(header);
    std::vector<SettingValue> kept;
    kept.reserve(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!keep[i]) continue;
        out.append(lines[i]);
        kept.push_back(std::move(values[i]));
    }
    // `values` ends up holding only the kept values, in their original order.
    values = std::move(kept);
    return out;
}

}  // namespace lumenta
