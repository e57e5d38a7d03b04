#pragma once
// Writes one stored record: a big-endian header (body length N + 8, two numbers), N and U,
// the N compressed bytes and four zero bytes.

#include <cstdint>
#include <span>
#include <vector>

namespace lumenta::edition {

// The two numbers every lesson record carries (lesson + 20), and the index's.
inline constexpr std::uint16_t kLessonNumberBias = 20;
inline constexpr std::uint16_t kIndexFirstNumber = 1;
inline constexpr std::uint16_t kIndexSecondNumber = 255;

// Compresses `plain` (at most 65,535 bytes) into a record. Throws std::length_error when the
// record's lengths do not fit their 16-bit fields.
std::vector<std::uint8_t> WriteStoredRecord(std::span<const std::uint8_t> plain, std::uint16_t firstNumber,
                                            std::uint16_t secondNumber);

}  // namespace lumenta::edition
