#pragma once
// The PalmDoc byte-code decompressor.

#include <cstdint>
#include <span>

#include "platform/memory.h"
#include "store/store_error.h"

namespace lumenta {

inline constexpr char kDecompressErrorMessage[] = "UnCompress() buffer error!";

// Decompresses `in` (the N compressed bytes) to exactly `expected` bytes. The caller owns the
// result: `expected` bytes, a zero byte and one spare zero byte. Returns an empty buffer and
// writes the code to `slot` on failure; a stream that runs short also shows the message.
ByteBuffer Decompress(std::span<const std::uint8_t> in, std::uint16_t expected, StoreError* slot);

}  // namespace lumenta
