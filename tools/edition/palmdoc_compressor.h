#pragma once
// A PalmDoc compressor that picks, among all the encodings its matches allow, one of the fewest
// bytes: literal runs, single bytes, the space-plus-character byte and back-references of 3 to
// 10 bytes within 2,047 bytes.

#include <cstdint>
#include <span>
#include <vector>

namespace lumenta::edition {

inline constexpr std::size_t kMaxDistance = 2047;
inline constexpr std::size_t kMinMatch = 3;
inline constexpr std::size_t kMaxMatch = 10;
inline constexpr std::size_t kMaxLiteralRun = 8;

std::vector<std::uint8_t> CompressPalmDoc(std::span<const std::uint8_t> input);

}  // namespace lumenta::edition
