/*
 * Reads and writes 16-bit values high byte first, so the bytes 0x12 0x34 read as 0x1234.
 */
#pragma once

#include <cstdint>

namespace lumenta {

inline std::uint16_t ReadBigEndian16(const std::uint8_t* bytes) {
    return static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
}

inline void WriteBigEndian16(std::uint8_t* bytes, std::uint16_t value) {
    bytes[0] = static_cast<std::uint8_t>(value >> 8);
    bytes[1] = static_cast<std::uint8_t>(value);
}

}  // namespace lumenta
