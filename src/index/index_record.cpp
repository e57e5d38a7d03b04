/*
 * Reads index records from a byte stream that is first cut to the part 16-bit offsets reach.
 * ReadIndexRecord checks that the four-byte head and a zero-terminated text both lie inside that
 * part before it builds a record. A walk driven by it therefore ends instead of reading beyond the
 * buffer.
 */
#include "index/index_record.h"

#include <algorithm>

namespace lumenta {

std::span<const std::uint8_t> AddressableIndex(std::span<const std::uint8_t> stream) {
    return stream.first(std::min(stream.size(), kIndexStreamLimit));
}

std::optional<IndexRecord> ReadIndexRecord(std::span<const std::uint8_t> stream, std::size_t offset) {
    stream = AddressableIndex(stream);
    if (offset >= stream.size() || stream.size() - offset < kIndexRecordHead) return std::nullopt;
    const std::uint8_t format = stream[offset + 2];
    if (format == 0) return std::nullopt;
    const std::span<const std::uint8_t> rest = stream.subspan(offset + kIndexRecordHead);
    const auto zero = std::find(rest.begin(), rest.end(), std::uint8_t{0});
    if (zero == rest.end()) return std::nullopt;
    IndexRecord record;
    record.offset = static_cast<std::uint16_t>(offset);
    // Low byte first: bytes 0x05 and 0x40 give key 0x4005.
    record.key = static_cast<std::uint16_t>(stream[offset] | (stream[offset + 1] << 8));
    record.format = format;
    record.indent = stream[offset + 3];
    record.text = rest.first(static_cast<std::size_t>(zero - rest.begin()));
    return record;
}

}  // namespace lumenta
