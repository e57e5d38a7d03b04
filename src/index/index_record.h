#pragma once
// An index record stream: records of a little-endian key, a format byte, an indent level and
// a zero-terminated text, ended by a record whose format is 0. Every walk over one goes
// through ReadIndexRecord, which never reads outside the stream.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "store/record_walk.h"

namespace lumenta {

// Key bits.
inline constexpr std::uint16_t kIndexHeadingBit = 0x8000;  // collapsible section heading
inline constexpr std::uint16_t kIndexLinkBit = 0x4000;     // a link to a lesson
inline constexpr std::uint16_t kIndexNumberMask = 0x3FFF;  // lesson number, or heading number

// Bits of the format byte with a meaning of their own in the index.
inline constexpr std::uint8_t kIndexShown = 0x80;
inline constexpr std::uint8_t kIndexExpanded = 0x40;
inline constexpr std::uint8_t kIndexStyleMask = 0x1F;
inline constexpr std::uint8_t kIndexBlueStyle = 0x0C;  // larger and bold together: blue text

inline constexpr std::size_t kIndexRecordHead = 4;        // key (2), format, indent
inline constexpr std::size_t kIndexEndRecord = 5;         // a whole empty record ends a stream
inline constexpr std::size_t kIndexStreamLimit = 0xFFFF;  // offsets into a stream are 16-bit

struct IndexRecord {
    std::uint16_t offset = 0;  // of the key's first byte
    std::uint16_t key = 0;
    std::uint8_t format = 0;
    std::uint8_t indent = 0;
    std::span<const std::uint8_t> text;  // without its zero byte

    std::uint16_t textOffset() const { return static_cast<std::uint16_t>(offset + kIndexRecordHead); }
    std::size_t next() const { return std::size_t{offset} + kIndexRecordHead + text.size() + 1; }
};

// The part of `stream` that 16-bit offsets reach.
std::span<const std::uint8_t> AddressableIndex(std::span<const std::uint8_t> stream);

// The record at `offset`, or nothing at the end of the stream: a zero format byte, the end of
// the buffer, or a record whose text has no zero byte inside the buffer.
std::optional<IndexRecord> ReadIndexRecord(std::span<const std::uint8_t> stream, std::size_t offset);

// Walks the records in order: for (const IndexRecord& r : IndexRecords(stream)) ...
class IndexRecords : public RecordWalk<IndexRecord, ReadIndexRecord> {
public:
    explicit IndexRecords(std::span<const std::uint8_t> stream) : RecordWalk(AddressableIndex(stream)) {}
};

}  // namespace lumenta
