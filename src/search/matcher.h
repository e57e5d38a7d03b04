#pragma once
// The wildcard matcher. Text and pattern are letter codes compared through their folds, so
// vowel points are skipped and a letter with a dagesh, a dot or a mapiq matches the plain
// letter. '?' stands for one character that is not skipped, '*' for the shortest run of them.
// Each paragraph is scanned from a position towards its first stored byte: right-to-left text
// is stored in display order, so this reads it forwards.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace lumenta {

inline constexpr std::uint8_t kWildcardOne = '?';
inline constexpr std::uint8_t kWildcardRun = '*';
inline constexpr std::size_t kSearchPatternCodes = 33;

// The code-page value of a letter code 16..123; 0 for the codes that are skipped (the
// terminator, the points 21..31 and 124..127). Other codes, which stored text never holds,
// fold to a value of their own that only the same code shares.
extern const std::array<std::uint16_t, 256> kFoldTable;
inline std::uint16_t FoldLetter(std::uint8_t code) { return kFoldTable[code]; }
inline bool IsIgnorable(std::uint8_t code) { return FoldLetter(code) == 0; }

// A stored pattern made ready for matching: skipped codes dropped (they could never meet a
// text character), runs of '*' made one, and a '*' at the end dropped, since the shortest run
// there is none. Empty when nothing is left to look for.
struct SearchPattern {
    std::array<std::uint8_t, kSearchPatternCodes> codes{};
    std::size_t length = 0;

    std::span<const std::uint8_t> view() const { return {codes.data(), length}; }
    bool empty() const { return length == 0; }
};

// From the stored pattern: letter codes up to the first 0 or the end of `stored`, at most
// kSearchPatternCodes of them.
SearchPattern MakeSearchPattern(std::span<const char> stored);

struct Match {
    std::size_t anchor = 0;  // offset of the match's last stored byte
    std::size_t length = 0;  // bytes from its first stored byte to the anchor, both included
};

// Scans `text` from `position` down to `begin` for the nearest match of `pattern` (made by
// MakeSearchPattern, or a part of one before a '*') whose anchor lies in that range; the match
// never reaches below `begin`. Points stored just before the first matched letter belong to it.
// `position` must be inside `text`.
std::optional<Match> MatchBackward(std::span<const std::uint8_t> text, std::size_t begin,
                                   std::span<const std::uint8_t> pattern, std::size_t position);

// Searches a paragraph stream from offset `start` on: the paragraph holding `start` from there
// back to its first text byte, then every later paragraph whole, from its last byte back. A
// start before a paragraph's text scans that paragraph whole. Only the first 65,535 bytes are
// read, so every offset fits 16 bits. Returns the anchor's offset, or 0 without a match.
// Each run of the pattern between stars skips from one occurrence of its rarest letter to the
// next, and paragraphs without the last run's rare letter are passed over in one pass; it
// answers exactly as SearchTextPlain does.
std::uint16_t SearchText(std::span<const std::uint8_t> text, std::uint16_t start, const SearchPattern& pattern,
                         std::uint16_t* length);
// The same, trying every byte of every paragraph with MatchBackward.
std::uint16_t SearchTextPlain(std::span<const std::uint8_t> text, std::uint16_t start, const SearchPattern& pattern,
                              std::uint16_t* length);

}  // namespace lumenta
