/*
 * Reads paragraph records from a stream buffer: ReadParagraph bounds-checks one record and finds
 * its text's zero byte, and StreamLength walks them all through Paragraphs, which resumes at each
 * record's next().
 */
#include "store/paragraph_stream.h"

#include <cstring>

namespace lumenta {

std::optional<ParagraphRecord> ReadParagraph(std::span<const std::uint8_t> stream, std::size_t offset) {
    // Offsets are 16-bit throughout, so no record starts beyond 0xFFFF.
    if (offset > 0xFFFF || offset + 2 > stream.size() || stream[offset] == 0) return std::nullopt;
    const std::uint8_t* text = stream.data() + offset + 2;
    const std::size_t room = stream.size() - offset - 2;
    const void* zero = std::memchr(text, 0, room);
    if (!zero) return std::nullopt;
    ParagraphRecord record;
    record.offset = static_cast<std::uint16_t>(offset);
    record.format = stream[offset];
    record.second = stream[offset + 1];
    record.text = {text, static_cast<std::size_t>(static_cast<const std::uint8_t*>(zero) - text)};
    return record;
}

std::uint16_t StreamLength(std::span<const std::uint8_t> stream) {
    std::size_t end = 0;
    // Example: a single record with text "ab" at offset 0 gives next() = 0 + 2 + 2 + 1 = 5; a
    // stream starting with a zero byte gives 0.
    for (const ParagraphRecord& record : Paragraphs(stream)) end = record.next();
    return static_cast<std::uint16_t>(end);
}

}  // namespace lumenta
