/*
 * Encodes one line of UTF-8 text as letter-code bytes. Left-to-right text must be printable ASCII
 * and is copied byte for byte. Right-to-left text is decoded and its presentation forms are split
 * into letter and marks. Each Hebrew letter with the marks after it becomes a cluster through
 * EncodeCluster and the inverse of LetterToUnicode, and other allowed characters become single
 * bytes. ToDisplayOrder then reverses the clusters, except that numbers keep their order. Errors
 * are thrown as EncodeError with the 1-based character column.
 */
#include "letter_encoder.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>

#include "text/display_order.h"
#include "text/letter_code.h"

namespace lumenta::edition {
namespace {

constexpr char32_t kDagesh = 0x05BC;
constexpr char32_t kShinDot = 0x05C1;
constexpr char32_t kSinDot = 0x05C2;
constexpr char32_t kHolam = 0x05B9;
constexpr char32_t kShin = 0x05E9;

bool IsHebrewLetter(char32_t c) { return c >= 0x05D0 && c <= 0x05EA; }
// Marks are U+05B0..U+05BC, which includes the dagesh, plus the shin and sin dots.
bool IsMark(char32_t c) { return (c >= 0x05B0 && c <= 0x05BC) || c == kShinDot || c == kSinDot; }

std::string CodePointName(char32_t c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return buffer;
}

struct Decoded {
    char32_t c;
    int column;
};

std::vector<Decoded> DecodeUtf8(std::string_view text) {
    std::vector<Decoded> out;
    int column = 0;
    for (std::size_t i = 0; i < text.size();) {
        ++column;
        const auto b = static_cast<unsigned char>(text[i]);
        // The lead byte gives the number of continuation bytes: 0 for ASCII, then 1, 2 or 3 for
        // 110, 1110 and 11110 prefixes, and -1 for anything else. A sequence cut off at the end of
        // the text is refused.
        const int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + extra >= text.size()) throw EncodeError(column, "invalid UTF-8");
        // The mask 0x3F >> extra keeps the lead byte's payload bits. D7 90 gives 0x17, then 0x17
        // << 6 | 0x10 = 0x5D0.
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) throw EncodeError(column, "invalid UTF-8");
            c = c << 6 | (next & 0x3F);
        }
        out.push_back({c, column});
        i += extra + 1;
    }
    return out;
}

// Canonical decompositions of the presentation forms that the letter code holds.
const std::map<char32_t, std::pair<char32_t, std::vector<char32_t>>>& PresentationForms() {
    // Each form maps to its base letter and its marks. The table is built once, on first use.
    static const std::map<char32_t, std::pair<char32_t, std::vector<char32_t>>> forms = {
        {0xFB2A, {kShin, {kShinDot}}},         {0xFB2B, {kShin, {kSinDot}}},  {0xFB2C, {kShin, {kDagesh, kShinDot}}},
        {0xFB2D, {kShin, {kDagesh, kSinDot}}}, {0xFB31, {0x05D1, {kDagesh}}}, {0xFB32, {0x05D2, {kDagesh}}},
        {0xFB33, {0x05D3, {kDagesh}}},         {0xFB34, {0x05D4, {kDagesh}}}, {0xFB35, {0x05D5, {kDagesh}}},
        {0xFB36, {0x05D6, {kDagesh}}},         {0xFB38, {0x05D8, {kDagesh}}}, {0xFB39, {0x05D9, {kDagesh}}},
        {0xFB3A, {0x05DA, {kDagesh}}},         {0xFB3B, {0x05DB, {kDagesh}}}, {0xFB3C, {0x05DC, {kDagesh}}},
        {0xFB3E, {0x05DE, {kDagesh}}},         {0xFB40, {0x05E0, {kDagesh}}}, {0xFB41, {0x05E1, {kDagesh}}},
        {0xFB44, {0x05E4, {kDagesh}}},         {0xFB46, {0x05E6, {kDagesh}}}, {0xFB47, {0x05E7, {kDagesh}}},
        {0xFB48, {0x05E8, {kDagesh}}},         {0xFB49, {kShin, {kDagesh}}},  {0xFB4A, {0x05EA, {kDagesh}}},
        {0xFB4B, {0x05D5, {kHolam}}},
    };
    return forms;
}

// The inverse of LetterToUnicode: one or two units to their letter code.
struct InverseTable {
    std::map<char32_t, std::uint8_t> single;
    std::map<std::pair<char32_t, char32_t>, std::uint8_t> pair;  // (point, letter)
};

const InverseTable& Inverse() {
    // Built once on first call. When several codes give the same single unit, the lowest code is
    // kept; pair entries keep the last code for a pair.
    static const InverseTable table = [] {
        InverseTable t;
        for (int code = kFirstLetterCode; code <= kLastLetterCode; ++code) {
            const UnicodeLetter u = LetterToUnicode(static_cast<std::uint8_t>(code));
            if (u.second) {
                t.pair[{u.first, u.second}] = static_cast<std::uint8_t>(code);
            } else if (!t.single.contains(u.first)) {
                t.single[u.first] = static_cast<std::uint8_t>(code);
            }
        }
        return t;
    }();
    return table;
}

// The letter with its dagesh and dot folded into one presentation form, if there is one.
char32_t Compose(char32_t letter, bool dagesh, char32_t dot) {
    // No dagesh and no dot means the plain letter. Otherwise a form must match both exactly. 0x0
    // is returned when none does, for instance for a dagesh on a letter with no form in the table.
    if (!dagesh && !dot) return letter;
    for (const auto& [form, parts] : PresentationForms()) {
        if (parts.first != letter) continue;
        const auto& marks = parts.second;
        const bool formDagesh = std::find(marks.begin(), marks.end(), kDagesh) != marks.end();
        const bool formShinDot = std::find(marks.begin(), marks.end(), kShinDot) != marks.end();
        const bool formSinDot = std::find(marks.begin(), marks.end(), kSinDot) != marks.end();
        const char32_t formDot = formShinDot ? kShinDot : formSinDot ? kSinDot : 0;
        if (formDagesh == dagesh && formDot == dot) return form;
    }
    return 0;
}

// One letter with its marks, as letter codes: the points first, then the letter.
std::vector<std::uint8_t> EncodeCluster(char32_t letter, std::vector<char32_t> marks, int column) {
    // Marks are sorted into a dagesh flag, one dot (a later dot replaces an earlier one) and the
    // remaining points. A repeated dagesh only sets the flag again.
    bool dagesh = false;
    char32_t dot = 0;
    std::vector<char32_t> points;
    for (char32_t m : marks) {
        if (m == kDagesh) {
            dagesh = true;
        } else if (m == kShinDot || m == kSinDot) {
            if (letter != kShin) throw EncodeError(column, "shin or sin dot on a letter other than shin");
            dot = m;
        } else {
            points.push_back(m);
        }
    }
    char32_t form = Compose(letter, dagesh, dot);
    if (!form) throw EncodeError(column, "no letter code for " + CodePointName(letter) + " with dagesh");

    const InverseTable& inverse = Inverse();
    std::vector<std::uint8_t> out;
    std::uint8_t letterCode = 0;
    // A point that the code combines with its letter is taken into the combined form.
    for (auto it = points.begin(); it != points.end() && !letterCode; ++it) {
        // Vav with holam is a single unit (U+FB4B), not a pair, so it is found through the single
        // table.
        if (form == 0x05D5 && *it == kHolam) {
            letterCode = inverse.single.at(0xFB4B);
        } else if (auto pair = inverse.pair.find({*it, form}); pair != inverse.pair.end()) {
            letterCode = pair->second;
        } else {
            continue;
        }
        // At most one point is folded into the letter, and the loop stops right after erase, so
        // the erased iterator is never used again.
        points.erase(it);
        break;
    }
    for (char32_t p : points) {
        auto code = inverse.single.find(p);
        // Each remaining point needs a single-unit code that IsPointCode accepts, and is written
        // before the letter.
        if (code == inverse.single.end() || !IsPointCode(code->second)) {
            throw EncodeError(column, "no letter code for the point " + CodePointName(p));
        }
        out.push_back(code->second);
    }
    if (!letterCode) {
        // With no combined form, the composed letter alone must have a code.
        auto code = inverse.single.find(form);
        if (code == inverse.single.end()) throw EncodeError(column, "no letter code for " + CodePointName(form));
        letterCode = code->second;
    }
    out.push_back(letterCode);
    return out;
}

bool IsAsciiLetter(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Display order: clusters from last to first, except that a number (digits, with separators
// between digits) keeps its own order, as a reader sees it.
std::vector<std::uint8_t> ToDisplayOrder(const std::vector<std::vector<std::uint8_t>>& clusters) {
    std::vector<std::uint8_t> out;
    // Only ASCII stands alone below 0x61, so a lone byte is a character; braces are out of
    // reach, and 123 is tav.
    const auto characterAt = [&](std::size_t i) -> char32_t { return clusters[i].size() == 1 ? clusters[i][0] : 0; };
    // Inside each piece the clusters go out in stored order. A lone byte outside a number goes
    // through MirroredBracket, because a bracket in reversed text must face the other way.
    // Multi-byte clusters keep their points-then-letter order.
    ForEachPieceReversed(clusters.size(), characterAt, [&](std::size_t begin, std::size_t end, bool number) {
        for (std::size_t k = begin; k < end; ++k) {
            if (clusters[k].size() == 1) {
                const std::uint8_t c = clusters[k][0];
                out.push_back(number ? c : static_cast<std::uint8_t>(MirroredBracket(c)));
            } else {
                out.insert(out.end(), clusters[k].begin(), clusters[k].end());
            }
        }
    });
    return out;
}

}  // namespace

std::vector<std::uint8_t> EncodeText(std::string_view utf8, Direction direction) {
    const std::vector<Decoded> chars = DecodeUtf8(utf8);
    if (direction == Direction::LeftToRight) {
        std::vector<std::uint8_t> out;
        for (const Decoded& d : chars) {
            // Left-to-right text allows only 0x20..0x7E, one byte per character.
            if (d.c < 0x20 || d.c > 0x7E) {
                throw EncodeError(d.column, "left-to-right text holds only printable ASCII, not " + CodePointName(d.c));
            }
            out.push_back(static_cast<std::uint8_t>(d.c));
        }
        return out;
    }

    std::vector<std::vector<std::uint8_t>> clusters;
    for (std::size_t i = 0; i < chars.size();) {
        const Decoded d = chars[i];
        char32_t letter = d.c;
        std::vector<char32_t> marks;
        // A presentation form is split first, so marks after it join its own. A shin-dot form
        // followed by a dagesh thus composes to U+FB2C.
        if (auto form = PresentationForms().find(letter); form != PresentationForms().end()) {
            letter = form->second.first;
            marks = form->second.second;
        }
        if (IsHebrewLetter(letter)) {
            // Every mark following the letter joins its cluster, and the cluster's column is the
            // letter's.
            std::size_t j = i + 1;
            while (j < chars.size() && IsMark(chars[j].c)) marks.push_back(chars[j++].c);
            clusters.push_back(EncodeCluster(letter, marks, d.column));
            i = j;
            continue;
        }
        // A mark that follows no letter, at the start of the text or after a space, is refused.
        if (IsMark(d.c)) throw EncodeError(d.column, "a point without a letter (" + CodePointName(d.c) + ")");
        // Only space, digits, punctuation and the non-letters up to 0x60 stand alone. Latin
        // letters get their own message.
        if (d.c < 0x20 || d.c > 0x60 || IsAsciiLetter(d.c)) {
            throw EncodeError(d.column, "no letter code for " + CodePointName(d.c) +
                                            (IsAsciiLetter(d.c) ? " (Latin letter in right-to-left text)" : ""));
        }
        clusters.push_back({static_cast<std::uint8_t>(d.c)});
        ++i;
    }
    // Clusters are built in reading order and only reversed into display order at the end.
    return ToDisplayOrder(clusters);
}

}  // namespace lumenta::edition
