#pragma once
// Turns Unicode pointed Hebrew, written in reading order, into the letter code in display
// order: each point just before its letter, combined letter forms where the code has one.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lumenta::edition {

enum class Direction { RightToLeft, LeftToRight };

// A character that the letter code cannot hold. `column` counts characters from 1.
class EncodeError : public std::runtime_error {
public:
    EncodeError(int column, const std::string& message) : std::runtime_error(message), column(column) {}
    int column;
};

// Right-to-left text is reversed into display order (digit runs keep their own order and
// brackets are mirrored); left-to-right text must be printable ASCII and is kept as written.
std::vector<std::uint8_t> EncodeText(std::string_view utf8, Direction direction);

}  // namespace lumenta::edition
