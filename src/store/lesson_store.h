#pragma once
// Stored records: the 267 lessons (record n + 1000) and the index (32767, fetched as 31767).
// Each record: a six-byte big-endian header (body length, two numbers), then the body: the
// compressed length N, the decompressed length U, N compressed bytes and four zero bytes.

#include <cstdint>
#include <span>

#include "store/paragraph_stream.h"
#include "store/store_error.h"

namespace lumenta {

inline constexpr int kLessonCount = 267;
inline constexpr int kIndexRecordNumber = 31767;
inline constexpr int kRecordIdentifierOffset = 1000;
inline constexpr std::size_t kRecordHeaderSize = 6;

// Record `number` as a new stream the caller owns: a lesson with the footer appended, or the
// index as stored. Empty when there is none; `slot` (optional) then says why, except for a
// number below 1, which reports nothing.
ParagraphStream LoadRecord(int number, StoreError* slot = nullptr);

// Checks the body's lengths and decompresses it: U bytes, a zero byte and a spare zero byte.
// `body` is what the record holds after its header; `bodyLength` is the header's claim.
ByteBuffer UnpackBody(std::span<const std::uint8_t> body, std::uint16_t bodyLength, StoreError* slot);

}  // namespace lumenta
