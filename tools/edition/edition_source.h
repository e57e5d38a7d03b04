#pragma once
// Reads the edition's UTF-8 source (see content/README.md) into the plain bytes of its
// records: lesson streams, the index stream and the footer block.

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lumenta::edition {

inline constexpr int kEditionLessons = 267;
inline constexpr std::size_t kStreamLimit = 65536;  // a stream's offsets are 16-bit

// A source the builder refuses; the message names the file and, where it can, line and column.
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct EditionSource {
    std::vector<std::vector<std::uint8_t>> lessons;  // lesson n at n - 1: records and three zeros
    std::vector<std::uint8_t> index;                 // index records and the five-zero terminator
    std::vector<std::uint8_t> footer;                // footer records and their closing zero
};

// One lesson: its records, then the closing zero format byte and two more zeros.
std::vector<std::uint8_t> ParseLesson(std::string_view text, const std::string& name);

// The footer block: its records and one closing zero.
std::vector<std::uint8_t> ParseFooter(std::string_view text, const std::string& name);

// The index: headings and links, each lesson 1..lessonCount linked exactly once.
std::vector<std::uint8_t> ParseIndex(std::string_view text, const std::string& name, int lessonCount);

// Reads lessons/001.txt.., index.txt and footer.txt below `folder`, and checks that every
// lesson with the footer appended stays below 65,536 bytes.
EditionSource ReadEditionSource(const std::filesystem::path& folder, int lessonCount = kEditionLessons);

}  // namespace lumenta::edition
