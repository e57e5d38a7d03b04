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

std::array<std::uint16_t, 256> MakeFoldTable() {
    std::array<std::uint16_t, 256> table{};
    for (int code = 1; code < 256; ++code) {
        if (code >= kFirstLetterCode && code <= kLastLetterCode) {
            table[code] = LetterToCodePage(static_cast<std::uint8_t>(code));
        } else if (code > kLastTableCode || code < kFirstLetterCode) {
            table[code] = static_cast<std::uint16_t>(kOwnFold | code);
        }
    }
    return table;
}

const std::array<std::uint16_t, 256> kFold = MakeFoldTable();

inline constexpr std::size_t kAddressableBytes = 0xFFFF;

// The skip plan of a pattern: the letter of its last part (after its last '*') that is met
// least often in running text, and the byte values that fold as it does.
struct RareLetterPlan {
    std::size_t partStart = 0;  // the last part is pattern[partStart..]
    std::size_t rare = 0;       // pattern index of the rare letter
    std::array<std::uint8_t, 16> values{};
    std::size_t valueCount = 0;
};

// How often each letter alef..tav is met in running Yiddish and Hebrew, per thousand bytes
// (from the edition); only the order matters, and only for speed.
constexpr std::array<std::uint8_t, 27> kLetterFrequency = {36, 31, 7,  22, 51, 53, 8, 14, 11, 45, 7,  17, 42, 20,
                                                           33, 12, 17, 9,  26, 4,  9, 1,  8,  8,  34, 27, 18};

int Frequency(std::uint8_t code) {
    const std::uint16_t fold = FoldLetter(code);
    if (fold >= 0xE0 && fold < 0xE0 + kLetterFrequency.size()) return kLetterFrequency[fold - 0xE0];
    return 0;  // digits, signs and codes outside the table are rarer than any letter
}

std::optional<RareLetterPlan> PlanRareLetter(const SearchPattern& pattern) {
    if (pattern.empty()) return std::nullopt;
    RareLetterPlan plan;
    for (std::size_t i = 0; i < pattern.length; ++i)
        if (pattern.codes[i] == kWildcardRun) plan.partStart = i + 1;
    bool found = false;
    for (std::size_t i = plan.partStart; i < pattern.length; ++i) {
        if (pattern.codes[i] == kWildcardOne) continue;
        if (!found || Frequency(pattern.codes[i]) < Frequency(pattern.codes[plan.rare])) plan.rare = i;
        found = true;
    }
    if (!found) return std::nullopt;
    const std::uint16_t fold = FoldLetter(pattern.codes[plan.rare]);
    for (int value = 1; value < 256; ++value) {
        if (FoldLetter(static_cast<std::uint8_t>(value)) != fold) continue;
        if (plan.valueCount == plan.values.size()) return std::nullopt;
        plan.values[plan.valueCount++] = static_cast<std::uint8_t>(value);
    }
    return plan;
}

// The last occurrence of `value` in [from, to), or `to` when there is none.
std::size_t LastOf(std::span<const std::uint8_t> bytes, std::size_t from, std::size_t to, std::uint8_t value) {
    if (to <= from) return to;
#if defined(__GLIBC__)
    const void* hit = memrchr(bytes.data() + from, value, to - from);
    return hit ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(hit) - bytes.data()) : to;
#else
    for (std::size_t i = to; i > from; --i)
        if (bytes[i - 1] == value) return i - 1;
    return to;
#endif
}

bool Same(std::uint8_t wanted, std::uint8_t code) {
    return wanted == kWildcardOne || FoldLetter(wanted) == FoldLetter(code);
}

// Whether the pattern's last part matches with its rare letter at `at`; if so its anchor (the
// part's last letter) goes to `anchor`. The part stays inside first..terminator.
bool PartMatchesAround(std::span<const std::uint8_t> bytes, std::size_t first, std::size_t terminator,
                       const SearchPattern& pattern, const RareLetterPlan& plan, std::size_t at, std::size_t& anchor) {
    std::size_t t = at;
    for (std::size_t q = plan.rare + 1; q < pattern.length; ++q) {
        do ++t;
        while (t < terminator && IsIgnorable(bytes[t]));
        if (t >= terminator || !Same(pattern.codes[q], bytes[t])) return false;
    }
    anchor = t;
    t = at;
    for (std::size_t q = plan.rare; q > plan.partStart; --q) {
        do {
            if (t == first) return false;
            --t;
        } while (IsIgnorable(bytes[t]));
        if (!Same(pattern.codes[q - 1], bytes[t])) return false;
    }
    return true;
}

// The highest anchor at or below `position` at which the pattern's last part matches in the
// paragraph first..terminator, trying only the places that hold its rare letter.
std::optional<std::size_t> HighestAnchor(std::span<const std::uint8_t> bytes, std::size_t first, std::size_t terminator,
                                         std::size_t position, const SearchPattern& pattern,
                                         const RareLetterPlan& plan) {
    // The rare letter stands at most at the anchor; each value's last place below `to` is kept.
    std::size_t to = position + 1;
    std::array<std::size_t, 16> last{};
    for (std::size_t v = 0; v < plan.valueCount; ++v) last[v] = LastOf(bytes, first, to, plan.values[v]);
    while (true) {
        std::size_t best = to;
        std::size_t which = 0;
        for (std::size_t v = 0; v < plan.valueCount; ++v)
            if (last[v] < to && (best == to || last[v] > best)) {
                best = last[v];
                which = v;
            }
        if (best == to) return std::nullopt;
        std::size_t anchor = 0;
        if (PartMatchesAround(bytes, first, terminator, pattern, plan, best, anchor) && anchor <= position)
            return anchor;
        to = best;
        last[which] = LastOf(bytes, first, to, plan.values[which]);
    }
}

}  // namespace

std::uint16_t FoldLetter(std::uint8_t code) { return kFold[code]; }

SearchPattern MakeSearchPattern(std::span<const char> stored) {
    SearchPattern pattern;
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
            if (t < low) {
                failed = true;
                break;
            }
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

namespace {

// Each paragraph from the one that holds `start` on, from `start` in its own and from its end in
// the others: `highest` says where in it the highest match can end, if anywhere, and the plain
// backward match from there decides.
template <typename Highest>
std::uint16_t SearchParagraphs(std::span<const std::uint8_t> text, std::uint16_t start, const SearchPattern& pattern,
                               std::uint16_t* length, Highest highest) {
    const auto bytes = text.first(std::min(text.size(), kAddressableBytes));
    for (const ParagraphRecord& record : Paragraphs(bytes)) {
        const std::size_t first = record.textOffset();
        const std::size_t terminator = first + record.text.size();
        if (start > terminator || record.text.empty()) continue;
        const std::size_t position = start >= first ? std::min<std::size_t>(start, terminator - 1) : terminator - 1;
        const std::optional<std::size_t> from = highest(bytes, first, terminator, position);
        if (!from) continue;
        if (const auto match = MatchBackward(bytes, first, pattern.view(), *from)) {
            if (length) *length = static_cast<std::uint16_t>(match->length);
            return static_cast<std::uint16_t>(match->anchor);
        }
    }
    return 0;
}

}  // namespace

std::uint16_t SearchTextPlain(std::span<const std::uint8_t> text, std::uint16_t start, const SearchPattern& pattern,
                              std::uint16_t* length) {
    if (pattern.empty()) return 0;
    return SearchParagraphs(text, start, pattern, length,
                            [](std::span<const std::uint8_t>, std::size_t, std::size_t, std::size_t position) {
                                return std::optional<std::size_t>(position);
                            });
}

std::uint16_t SearchText(std::span<const std::uint8_t> text, std::uint16_t start, const SearchPattern& pattern,
                         std::uint16_t* length) {
    const std::optional<RareLetterPlan> plan = PlanRareLetter(pattern);
    if (!plan) return SearchTextPlain(text, start, pattern, length);
    // Every anchor above the highest one fails the pattern's last part, so the plain scan from
    // there decides too: the same match, or none in that paragraph.
    return SearchParagraphs(text, start, pattern, length,
                            [&](std::span<const std::uint8_t> bytes, std::size_t first, std::size_t terminator,
                                std::size_t position) {
                                return HighestAnchor(bytes, first, terminator, position, pattern, *plan);
                            });
}

}  // namespace lumenta
