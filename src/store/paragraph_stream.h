#pragma once
// A ParagraphStream: paragraph records (format byte, second byte, text, zero byte) one after
// the other, ended by a zero format byte. Every walk over one goes through ReadParagraph, which
// never reads outside the buffer.

#include <cstdint>
#include <optional>
#include <span>

#include "platform/memory.h"
#include "store/record_walk.h"

namespace lumenta {

// An owned stream. Whoever holds it frees it; handing it over is a move.
using ParagraphStream = ByteBuffer;

inline constexpr std::uint8_t kFormatRuleMask = 0x07;
inline constexpr std::uint8_t kFormatRightToLeft = 0x10;
inline constexpr std::uint8_t kFormatSpaceAfter = 0x80;

struct ParagraphRecord {
    std::uint16_t offset = 0;  // of the format byte
    std::uint8_t format = 0;
    std::uint8_t second = 0;             // indent byte, or a rule's width byte
    std::span<const std::uint8_t> text;  // without its zero byte

    std::uint16_t textOffset() const { return static_cast<std::uint16_t>(offset + 2); }
    // Offset of the record after this one.
    std::size_t next() const { return std::size_t{offset} + 2 + text.size() + 1; }
    bool isRule() const { return (format & kFormatRuleMask) == kFormatRuleMask; }
};

// The record at `offset`, or nothing at the end of the stream: a zero format byte, the end of
// the buffer, or a record whose text has no zero byte inside the buffer.
std::optional<ParagraphRecord> ReadParagraph(std::span<const std::uint8_t> stream, std::size_t offset);

// Walks the records in order: for (const ParagraphRecord& r : Paragraphs(stream)) ...
using Paragraphs = RecordWalk<ParagraphRecord, ReadParagraph>;

// The number of bytes before the stream's closing zero format byte, as an unsigned 16-bit
// value. A stream without one ends after its last whole record inside the buffer.
std::uint16_t StreamLength(std::span<const std::uint8_t> stream);

}  // namespace lumenta
