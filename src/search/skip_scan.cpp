// SearchText: the answer of SearchTextPlain, found by skipping. Each part of the pattern (the
// runs between its stars) is looked for from one occurrence of its rarest letter to the next,
// the part after the last star first; the part before a star then gets the same skipping below
// it. One pass over the stream finds both the paragraph ends and whether a paragraph holds the
// last part's rare letter at all, sixteen bytes at a time where the processor allows.

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "search/matcher.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lumenta {
namespace {

inline constexpr std::size_t kAddressableBytes = 0xFFFF;
inline constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// How often each code-page value stands in the edition's text, per ten thousand codes; the
// space is the most frequent of all. Values not listed are rarer than any listed.
constexpr std::array<std::uint16_t, 256> MakeFrequencies() {
    std::array<std::uint16_t, 256> f{};
    f[0x20] = 1409, f[0x21] = 15, f[0x22] = 2, f[0x28] = 7, f[0x29] = 7, f[0x2c] = 150, f[0x2d] = 19;
    f[0x2e] = 158, f[0x30] = 26, f[0x31] = 43, f[0x32] = 19, f[0x33] = 7, f[0x34] = 8, f[0x35] = 64;
    f[0x36] = 5, f[0x37] = 5, f[0x38] = 6, f[0x39] = 7, f[0x3a] = 25, f[0x3b] = 2, f[0x3f] = 2, f[0x40] = 1;
    f[0x5b] = 8, f[0x5d] = 8;
    constexpr std::array<std::uint16_t, 27> letters = {367, 311, 67,  220, 517, 541, 85,  142, 110,
                                                       459, 68,  177, 433, 205, 338, 123, 170, 95,
                                                       261, 43,  92,  13,  83,  80,  344, 272, 187};
    for (std::size_t i = 0; i < letters.size(); ++i) f[0xE0 + i] = letters[i];
    return f;
}
constexpr std::array<std::uint16_t, 256> kFrequency = MakeFrequencies();

int Frequency(std::uint8_t code) {
    const std::uint16_t fold = FoldLetter(code);
    return fold < kFrequency.size() ? kFrequency[fold] : 0;
}

// The byte values that fold as one letter; a letter has at most six.
struct ByteClass {
    static constexpr std::size_t kRoom = 8;
    std::array<std::uint8_t, kRoom> values;
    std::size_t count = 0;
    std::uint16_t fold = 0;
#if defined(__SSE2__)
    __m128i lanes[kRoom];
#endif

    bool Holds(std::uint8_t byte) const { return FoldLetter(byte) == fold; }
};

// For every code, the values that fold as it does; 0 values when they do not fit.
struct ClassTable {
    std::array<std::array<std::uint8_t, ByteClass::kRoom>, 256> values{};
    std::array<std::uint8_t, 256> counts{};
};

const ClassTable& Classes() {
    static const ClassTable table = [] {
        ClassTable t;
        for (int code = 1; code < 256; ++code) {
            std::size_t count = 0;
            for (int value = 1; value < 256; ++value) {
                if (FoldLetter(static_cast<std::uint8_t>(value)) != FoldLetter(static_cast<std::uint8_t>(code)))
                    continue;
                if (count == ByteClass::kRoom) {
                    count = 0;
                    break;
                }
                t.values[code][count++] = static_cast<std::uint8_t>(value);
            }
            t.counts[code] = static_cast<std::uint8_t>(count);
        }
        return t;
    }();
    return table;
}

// Fills `c` with the class of `code`; false when it does not fit.
bool MakeClass(std::uint8_t code, ByteClass& c) {
    const ClassTable& table = Classes();
    if (table.counts[code] == 0) return false;
    c.fold = FoldLetter(code);
    c.count = table.counts[code];
    for (std::size_t v = 0; v < c.count; ++v) {
        c.values[v] = table.values[code][v];
#if defined(__SSE2__)
        c.lanes[v] = _mm_set1_epi8(static_cast<char>(c.values[v]));
#endif
    }
    return true;
}

// One run of the pattern between stars, pattern[begin..end), with its rarest letter.
struct PartPlan {
    std::size_t begin = 0, end = 0;
    bool skips = false;    // a rare letter was found and its class fits
    std::size_t rare = 0;  // pattern index of that letter
    int frequency = 0;     // of that letter
    ByteClass rareClass;
};

struct ScanPlan {
    const SearchPattern* pattern = nullptr;
    std::array<PartPlan, kSearchPatternCodes / 2 + 1> parts;
    std::size_t count = 0;
};

void MakePlan(const SearchPattern& pattern, ScanPlan& plan) {
    plan.pattern = &pattern;
    std::size_t begin = 0;
    for (std::size_t i = 0; i <= pattern.length; ++i) {
        if (i < pattern.length && pattern.codes[i] != kWildcardRun) continue;
        PartPlan& part = plan.parts[plan.count++];
        part.begin = begin;
        part.end = i;
        begin = i + 1;
        bool found = false;
        for (std::size_t j = part.begin; j < part.end; ++j) {
            if (pattern.codes[j] == kWildcardOne) continue;
            if (!found || Frequency(pattern.codes[j]) < Frequency(pattern.codes[part.rare])) part.rare = j;
            found = true;
        }
        part.skips = found && MakeClass(pattern.codes[part.rare], part.rareClass);
        if (part.skips) part.frequency = Frequency(pattern.codes[part.rare]);
    }
}

#if defined(__SSE2__)
inline unsigned ClassMask(__m128i chunk, const ByteClass& c) {
    __m128i any = _mm_cmpeq_epi8(chunk, c.lanes[0]);
    for (std::size_t v = 1; v < c.count; ++v) any = _mm_or_si128(any, _mm_cmpeq_epi8(chunk, c.lanes[v]));
    return static_cast<unsigned>(_mm_movemask_epi8(any));
}
#endif

// The highest offset in [from, to) whose byte is in the class, or `to` when there is none.
std::size_t LastInClass(const std::uint8_t* bytes, std::size_t from, std::size_t to, const ByteClass& c) {
    std::size_t end = to;
#if defined(__SSE2__)
    while (end >= from + 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + end - 16));
        if (const unsigned mask = ClassMask(chunk, c)) return end - 16 + (31 - __builtin_clz(mask));
        end -= 16;
    }
#endif
    for (std::size_t i = end; i > from; --i)
        if (c.Holds(bytes[i - 1])) return i - 1;
    return to;
}

bool Same(std::uint8_t wanted, std::uint8_t code) {
    return wanted == kWildcardOne || FoldLetter(wanted) == FoldLetter(code);
}

// Whether the part matches with its rare letter at `at`, its letters inside [begin, limit); if
// so its anchor (last letter) and its first letter's offset are given back.
bool PartMatchesAround(const std::uint8_t* bytes, std::size_t begin, std::size_t limit, const SearchPattern& pattern,
                       const PartPlan& part, std::size_t at, std::size_t& anchor, std::size_t& first) {
    std::size_t t = at;
    for (std::size_t q = part.rare + 1; q < part.end; ++q) {
        do ++t;
        while (t < limit && IsIgnorable(bytes[t]));
        if (t >= limit || !Same(pattern.codes[q], bytes[t])) return false;
    }
    anchor = t;
    t = at;
    for (std::size_t q = part.rare; q > part.begin; --q) {
        do {
            if (t == begin) return false;
            --t;
        } while (IsIgnorable(bytes[t]));
        if (!Same(pattern.codes[q - 1], bytes[t])) return false;
    }
    first = t;
    return true;
}

// Without a letter to skip to (only '?', or a class too large), the highest anchor is the
// highest letter at or below `position`: if the part does not fit below it, it fits nowhere.
bool PartMatchesBelow(const std::uint8_t* bytes, std::size_t begin, std::size_t position, const SearchPattern& pattern,
                      const PartPlan& part, std::size_t& anchor, std::size_t& first) {
    for (std::size_t s = position + 1; s > begin; --s) {
        if (!Same(pattern.codes[part.end - 1], bytes[s - 1]) || IsIgnorable(bytes[s - 1])) continue;
        std::size_t t = s - 1;
        for (std::size_t q = part.end - 1; q > part.begin; --q) {
            do {
                if (t == begin) return false;
                --t;
            } while (IsIgnorable(bytes[t]));
            if (!Same(pattern.codes[q - 1], bytes[t])) {
                t = kNone;
                break;
            }
        }
        if (t == kNone) continue;
        anchor = s - 1;
        first = t;
        return true;
    }
    return false;
}

// What MatchBackward answers for pattern[0..parts[k].end) from `position` down to `begin`.
std::optional<Match> MatchParts(const std::uint8_t* bytes, std::size_t begin, const ScanPlan& plan, std::size_t k,
                                std::size_t position) {
    const PartPlan& part = plan.parts[k];
    const SearchPattern& pattern = *plan.pattern;
    std::size_t anchor = 0, first = 0;
    if (part.skips) {
        std::size_t to = position + 1;
        while (true) {
            const std::size_t at = LastInClass(bytes, begin, to, part.rareClass);
            if (at == to) return std::nullopt;
            if (PartMatchesAround(bytes, begin, position + 1, pattern, part, at, anchor, first)) break;
            to = at;
        }
    } else if (!PartMatchesBelow(bytes, begin, position, pattern, part, anchor, first)) {
        return std::nullopt;
    }
    // Signed: the walk below the part may step one below `begin`.
    auto t = static_cast<std::ptrdiff_t>(first) - 1;
    const auto low = static_cast<std::ptrdiff_t>(begin);
    while (t >= low && IsIgnorable(bytes[t])) --t;
    if (k == 0) return Match{anchor, anchor - static_cast<std::size_t>(t)};
    // A star needs a letter below the part; a lower anchor would leave it even less room.
    if (t < low) return std::nullopt;
    if (plan.parts[k - 1].begin == plan.parts[k - 1].end) return Match{anchor, anchor - static_cast<std::size_t>(t)};
    const auto before = MatchParts(bytes, begin, plan, k - 1, static_cast<std::size_t>(t));
    if (!before) return std::nullopt;
    return Match{anchor, anchor - before->anchor + before->length};
}

// Whether the part can match with its rare letter at `at` anywhere in the buffer: the same walk
// as PartMatchesAround with only a 0 byte, which no paragraph's text holds, for its bounds. Every
// real match passes, and most other places fail at the first letter beside the rare one.
bool MayMatchAround(const std::uint8_t* bytes, std::size_t size, const SearchPattern& pattern, const PartPlan& part,
                    std::size_t at) {
    std::size_t t = at;
    for (std::size_t q = part.rare + 1; q < part.end; ++q) {
        do ++t;
        while (t < size && bytes[t] != 0 && IsIgnorable(bytes[t]));
        if (t >= size || !Same(pattern.codes[q], bytes[t])) return false;
    }
    t = at;
    for (std::size_t q = part.rare; q > part.begin; --q) {
        do {
            if (t == 0) return false;
            --t;
        } while (bytes[t] != 0 && IsIgnorable(bytes[t]));
        if (!Same(pattern.codes[q - 1], bytes[t])) return false;
    }
    return true;
}

// The records as ReadParagraph reads them, one after the other: a format byte that is not 0, a
// second byte, and the text up to a 0 inside the buffer.
class RecordCursor {
public:
    RecordCursor(const std::uint8_t* bytes, std::size_t size) : bytes_(bytes), size_(size) { Read(0); }

    bool valid() const { return first_ != kNone; }
    std::size_t first() const { return first_; }
    std::size_t terminator() const { return terminator_; }
    void Next() { Read(terminator_ + 1); }
    // Moves on to the record whose terminator is at or after `offset`.
    void Reach(std::size_t offset) {
        while (valid() && terminator_ < offset) Next();
    }

private:
    void Read(std::size_t offset) {
        first_ = terminator_ = kNone;
        if (offset + 2 > size_ || bytes_[offset] == 0) return;
        const void* zero = std::memchr(bytes_ + offset + 2, 0, size_ - offset - 2);
        if (!zero) return;
        first_ = offset + 2;
        terminator_ = static_cast<std::size_t>(static_cast<const std::uint8_t*>(zero) - bytes_);
    }

    const std::uint8_t* bytes_;
    std::size_t size_;
    std::size_t first_ = kNone, terminator_ = kNone;
};

// The paragraph under the cursor searched as SearchTextPlain does: from the start in the
// start's own paragraph, from its end in any later one.
std::optional<Match> MatchRecord(const std::uint8_t* bytes, const ScanPlan& plan, const RecordCursor& record,
                                 std::size_t start) {
    const std::size_t first = record.first(), terminator = record.terminator();
    if (terminator == first) return std::nullopt;
    const std::size_t position = start >= first ? std::min(start, terminator - 1) : terminator - 1;
    return MatchParts(bytes, first, plan, plan.count - 1, position);
}

#if defined(__SSE2__)
// Visits the places of the class's bytes in order, 32 bytes a step from `i` while they last,
// until `visit` says to stop; `i` is left where the steps ended. N is the class's size, or 0
// for any size.
template <std::size_t N, typename Visit>
bool VisitClass(const std::uint8_t* bytes, std::size_t& i, std::size_t size, const ByteClass& c, Visit& visit) {
    const std::size_t count = N ? N : c.count;
    for (; i + 32 <= size; i += 32) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i + 16));
        __m128i inLow = _mm_cmpeq_epi8(low, c.lanes[0]);
        __m128i inHigh = _mm_cmpeq_epi8(high, c.lanes[0]);
        for (std::size_t v = 1; v < count; ++v) {
            inLow = _mm_or_si128(inLow, _mm_cmpeq_epi8(low, c.lanes[v]));
            inHigh = _mm_or_si128(inHigh, _mm_cmpeq_epi8(high, c.lanes[v]));
        }
        auto mask = static_cast<std::uint32_t>(_mm_movemask_epi8(inLow)) |
                    static_cast<std::uint32_t>(_mm_movemask_epi8(inHigh)) << 16;
        for (; mask; mask &= mask - 1)
            if (visit(i + static_cast<std::size_t>(__builtin_ctz(mask)))) return true;
    }
    return false;
}
#endif

// How many bytes of the class lie in [from, to), counted up to `enough`.
std::size_t CountInClass(const std::uint8_t* bytes, std::size_t from, std::size_t to, const ByteClass& c,
                         std::size_t enough) {
    std::size_t count = 0;
    std::size_t i = from;
#if defined(__SSE2__)
    for (; i + 16 <= to && count < enough; i += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
        // Few bits are set: clearing them one by one beats a popcount call without the instruction.
        for (unsigned mask = ClassMask(chunk, c); mask; mask &= mask - 1) ++count;
    }
#endif
    for (; i < to && count < enough; ++i) count += c.Holds(bytes[i]) ? 1 : 0;
    return count;
}

// Each letter of the pattern stands on a byte of its own in a match: a paragraph holding fewer
// of a letter than the pattern does cannot match. The letters the pattern repeats, each with
// its count, the filter's class first.
struct RepeatedLetters {
    static constexpr std::size_t kRoom = 4;
    std::array<ByteClass, kRoom> classes;
    std::array<std::size_t, kRoom> needed{};
    std::size_t count = 0;

    RepeatedLetters(const SearchPattern& pattern, const ByteClass& filter) {
        Add(pattern, filter);
        for (std::size_t i = 0; i < pattern.length && count < kRoom; ++i) {
            const std::uint8_t code = pattern.codes[i];
            if (code == kWildcardOne || code == kWildcardRun) continue;
            bool seen = false;
            for (std::size_t k = 0; k < count && !seen; ++k) seen = classes[k].Holds(code);
            ByteClass c;
            if (!seen && MakeClass(code, c)) Add(pattern, c);
        }
    }
    // Whether [from, to) holds enough of every repeated letter.
    bool HeldIn(const std::uint8_t* bytes, std::size_t from, std::size_t to) const {
        for (std::size_t k = 0; k < count; ++k)
            if (CountInClass(bytes, from, to, classes[k], needed[k]) < needed[k]) return false;
        return true;
    }

private:
    void Add(const SearchPattern& pattern, const ByteClass& c) {
        std::size_t n = 0;
        for (std::size_t i = 0; i < pattern.length; ++i)
            if (pattern.codes[i] != kWildcardOne && pattern.codes[i] != kWildcardRun && c.Holds(pattern.codes[i])) ++n;
        if (n < 2 || count == kRoom) return;
        classes[count] = c;
        needed[count++] = n;
    }
};

// Candidates first: every place of the rarest letter of the pattern (of the part `filter`), in
// stream order, over the whole buffer at once. A match holds every part, so only a place where
// that part may match is put in its paragraph, which is then searched whole; paragraphs without
// one cost nothing of their own.
std::optional<Match> SearchByCandidates(const std::uint8_t* bytes, std::size_t size, const ScanPlan& plan,
                                        const PartPlan& filter, RecordCursor& record, std::size_t start) {
    const SearchPattern& pattern = *plan.pattern;
    // Returns true when the search is over: a match, or no record left.
    std::optional<Match> found;
    std::size_t resume = record.first();
    // With stars between repeated letters, counting them spares the search of most paragraphs.
    const RepeatedLetters repeated(pattern, filter.rareClass);
    auto candidate = [&](std::size_t at) {
        if (at < resume || !MayMatchAround(bytes, size, pattern, filter, at)) return false;
        record.Reach(at);
        if (!record.valid()) return true;
        if (at < record.first()) return false;  // a header byte
        if (repeated.count > 0) {
            const std::size_t first = record.first(), terminator = record.terminator();
            const std::size_t end = start >= first ? std::min(start + 1, terminator) : terminator;
            if (!repeated.HeldIn(bytes, first, end)) {
                resume = terminator + 1;
                return false;
            }
        }
        found = MatchRecord(bytes, plan, record, start);
        if (found) return true;
        resume = record.terminator() + 1;
        return false;
    };
    std::size_t i = resume;
#if defined(__SSE2__)
    const ByteClass& c = filter.rareClass;
    const bool stopped = c.count == 1   ? VisitClass<1>(bytes, i, size, c, candidate)
                         : c.count == 2 ? VisitClass<2>(bytes, i, size, c, candidate)
                         : c.count == 3 ? VisitClass<3>(bytes, i, size, c, candidate)
                                        : VisitClass<0>(bytes, i, size, c, candidate);
    if (stopped) return found;
#endif
    for (; i < size; ++i)
        if (filter.rareClass.Holds(bytes[i]) && candidate(i)) return found;
    return std::nullopt;
}

}  // namespace

std::uint16_t SearchText(std::span<const std::uint8_t> text, std::uint16_t start, const SearchPattern& pattern,
                         std::uint16_t* length) {
    if (pattern.empty() || text.empty()) return 0;
    ScanPlan plan;
    MakePlan(pattern, plan);
    const std::uint8_t* bytes = text.data();
    const std::size_t size = std::min(text.size(), kAddressableBytes);
    RecordCursor record(bytes, size);
    // Paragraphs that end before the start are not searched.
    record.Reach(start);
    const PartPlan* filter = nullptr;
    for (std::size_t k = 0; k < plan.count; ++k)
        if (plan.parts[k].skips && (!filter || plan.parts[k].frequency < filter->frequency)) filter = &plan.parts[k];
    std::optional<Match> match;
    if (filter) {
        if (record.valid()) match = SearchByCandidates(bytes, size, plan, *filter, record, start);
    } else {
        for (; record.valid() && !match; record.Next()) match = MatchRecord(bytes, plan, record, start);
    }
    if (!match) return 0;
    if (length) *length = static_cast<std::uint16_t>(match->length);
    return static_cast<std::uint16_t>(match->anchor);
}

}  // namespace lumenta
