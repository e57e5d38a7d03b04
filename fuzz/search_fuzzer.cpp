// Arbitrary patterns (any byte values, stars and question marks anywhere) over arbitrary
// streams: the fast scan must answer exactly as the plain one, every match must lie inside the
// stream, and the search box's text conversions must take any input (the sanitizers watch).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "search/matcher.h"
#include "search/search_keyboard.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lumenta;
    if (size < 4) return 0;
    // First a pattern length, a start offset and a letter base, then the pattern, then the stream.
    const std::size_t patternLength = std::min<std::size_t>(data[0] % 40, size - 4);
    const auto start = static_cast<std::uint16_t>(data[1] | data[2] << 8);
    const int letterBase = data[3] % 3 == 0 ? 97 : data[3] % 3 == 1 ? 224 : 1488;
    const std::span<const char> stored(reinterpret_cast<const char*>(data + 4), patternLength);
    const std::span<const std::uint8_t> stream(data + 4 + patternLength, size - 4 - patternLength);

    const SearchPattern pattern = MakeSearchPattern(stored);
    std::uint16_t fastLength = 0, plainLength = 0;
    const std::uint16_t fast = SearchText(stream, start, pattern, &fastLength);
    const std::uint16_t plain = SearchTextPlain(stream, start, pattern, &plainLength);
    if (fast != plain || (plain != 0 && fastLength != plainLength)) std::abort();
    if (plain != 0 && (plain >= stream.size() || plainLength == 0 || plainLength > plain + 1u)) std::abort();

    // The matcher alone from any position of the stream.
    if (!stream.empty() && !pattern.empty()) {
        const std::size_t position = start % stream.size();
        const std::size_t begin = (start >> 8) % (position + 1);
        if (const auto match = MatchBackward(stream, begin, pattern.view(), position))
            if (match->anchor > position || match->anchor < begin || match->length > match->anchor - begin + 1)
                std::abort();
    }

    // The search box: the stream as typed or pasted UTF-16, stored, shown and stored again.
    std::u16string typed;
    for (std::size_t i = 0; i + 1 < stream.size(); i += 2)
        typed += static_cast<char16_t>(stream[i] | stream[i + 1] << 8);
    const std::u16string entered = SearchInput(typed, letterBase);
    if (entered.size() > 2 * typed.size()) std::abort();
    char once[34] = {}, twice[34] = {};
    StoreSearchString(entered, letterBase, once);
    StoreSearchString(PatternForDisplay(stored, letterBase), letterBase, twice);
    if (std::char_traits<char>::length(once) > 33 || std::char_traits<char>::length(twice) > 33) std::abort();
    return 0;
}
