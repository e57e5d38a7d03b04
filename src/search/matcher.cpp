/*
 * Turns a stored pattern into codes and matches it backward. An anchor for the pattern's last code
 * is sought from a position downward, and from there the earlier codes are compared with the text
 * below, stepping over ignorable bytes. SearchTextPlain applies this to each paragraph's text in
 * stored order.
 */
#include "search/matcher.h"

#include <algorithm>
#include <cstring>

#include "store/paragraph_stream.h"
#include "text/letter_code.h"
#include "text/width_table.h"

namespace lumenta {
namespace {

// Codes the letter table does not cover keep their identity, apart from every code page byte.
inline constexpr std::uint16_t kOwnFold = 0x100;

// Code 0, and the codes above kLastLetterCode up to kLastTableCode, keep a fold of 0; letters fold
// to their code page byte.
std::array<std::uint16_t, 256> MakeFoldTable() {
    std::array<std::uint16_t, 256> table{};
    for (int code = 1; code < 256; ++code) {
        if (code >= kFirstLetterCode && code <= kLastLetterCode) {
            table[code] = LetterToCodePage(static_cast<std::uint8_t>(code));
        } else if (code > kLastTableCode || code < kFirstLetterCode) {
            // The 0x100 bit puts these codes at 256 or more, so they never fold equal to any value
            // that fits in a byte.
            table[code] = static_cast<std::uint16_t>(kOwnFold | code);
        }
    }
    return table;
}

// Positions go back as 16-bit values, so only the first 0xFFFF bytes are searched.
inline constexpr std::size_t kAddressableBytes = 0xFFFF;

}  // namespace

const std::array<std::uint16_t, 256> kFoldTable = MakeFoldTable();

SearchPattern MakeSearchPattern(std::span<const char> stored) {
    SearchPattern pattern;
    // Reads up to kSearchPatternCodes codes or up to the first 0. Ignorable codes are dropped, a
    // run of stars becomes one and trailing stars go, so a, star, star, b, star gives a, star, b.
    for (std::size_t i = 0; i < stored.size() && i < kSearchPatternCodes && stored[i] != 0; ++i) {
        const auto code = static_cast<std::uint8_t>(stored[i]);
        if (IsIgnorable(code)) continue;
        if (code == kWildcardRun && pattern.length > 0 && pattern.codes[pattern.length - 1] == kWildcardRun) continue;
        pattern.codes[pattern.length++] = code;
    }
    while (pattern.length > 0 && pattern.codes[pattern.length - 1] == kWildcardRun) --pattern.length;
    return pattern;
}

std::optional<Match> MatchBackward(std::span<const std::uint8_t> text, std::size_t begin,
                                   std::span<const std::uint8_t> pattern, std::size_t position) {
    if (pattern.empty() || position >= text.size() || position < begin) return std::nullopt;
    const std::uint8_t last = pattern.back();
    const bool anyAnchor = last == kWildcardOne;
    const std::uint16_t anchor = FoldLetter(last);
    // Signed positions: the walk steps one below `begin` before it stops.
    const auto low = static_cast<std::ptrdiff_t>(begin);
    for (auto s = static_cast<std::ptrdiff_t>(position); s >= low; --s) {
        const std::uint16_t fold = FoldLetter(text[s]);
        if (anyAnchor ? fold == 0 : fold != anchor) continue;
        auto q = static_cast<std::ptrdiff_t>(pattern.size()) - 2;
        std::ptrdiff_t t = s - 1;
        bool failed = false;
        while (q >= 0) {
            // Running below begin fails this anchor, and the loop tries the next lower one.
            if (t < low) {
                failed = true;
                break;
            }
            // Ignorable bytes inside the match are stepped over and still count in its length.
            if (IsIgnorable(text[t])) {
                --t;
                continue;
            }
            const std::uint8_t wanted = pattern[q];
            if (wanted == kWildcardRun) {
                // The part before the star is matched on its own, nearest first. If it is not
                // found below this anchor, a lower anchor leaves it even less room.
                if (q == 0) return Match{static_cast<std::size_t>(s), static_cast<std::size_t>(s - t)};
                const auto part =
                    MatchBackward(text, begin, pattern.first(static_cast<std::size_t>(q)), static_cast<std::size_t>(t));
                if (!part) return std::nullopt;
                // The match runs from the part's first byte up to s: s at 50 and a part anchored
                // at 40 with length 3 give length 13.
                return Match{static_cast<std::size_t>(s), static_cast<std::size_t>(s) - part->anchor + part->length};
            }
            if (wanted != kWildcardOne && FoldLetter(wanted) != FoldLetter(text[t])) {
                failed = true;
                break;
            }
            --q;
            --t;
        }
        if (failed) continue;
        while (t >= low && IsIgnorable(text[t])) --t;
        return Match{static_cast<std::size_t>(s), static_cast<std::size_t>(s - t)};
    }
    return std::nullopt;
}

std::uint16_t SearchTextPlain(std::span<const std::uint8_t> text, std::uint16_t start, const SearchPattern& pattern,
                              std::uint16_t* length) {
    if (pattern.empty()) return 0;
    const auto bytes = text.first(std::min(text.size(), kAddressableBytes));
    for (const ParagraphRecord& record : Paragraphs(bytes)) {
        const std::size_t first = record.textOffset();
        const std::size_t terminator = first + record.text.size();
        // Paragraphs whose text ends below start, and empty ones, are skipped. The first paragraph
        // reached is searched from start, capped at its last text byte, and every later one from
        // its last byte.
        if (start > terminator || record.text.empty()) continue;
        const std::size_t position = start >= first ? std::min<std::size_t>(start, terminator - 1) : terminator - 1;
        if (const auto match = MatchBackward(bytes, first, pattern.view(), position)) {
            if (length) *length = static_cast<std::uint16_t>(match->length);
            // The first match found wins; 0 means none, and the length is written only when a
            // place for it is given.
            return static_cast<std::uint16_t>(match->anchor);
        }
    }
    return 0;
}

}  // namespace lumenta
