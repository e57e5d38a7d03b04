#pragma once
// Index streams written as tables of records, and an index view on the fixed-width test
// surface: every glyph is 10 pixels wide, plain lines 20 pixels high, larger ones 25.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "index/index_sections.h"
#include "index/index_view.h"
#include "platform/memory.h"
#include "support/fixed_surface.h"

namespace lumenta {

inline bool operator==(const IndexLine& a, const IndexLine& b) {
    return a.offset == b.offset && a.count == b.count && a.x == b.x && a.width == b.width && a.height == b.height &&
           a.key == b.key && a.flags == b.flags;
}

inline void PrintTo(const IndexLine& l, std::ostream* os) {
    *os << "{offset " << l.offset << ", count " << l.count << ", x " << l.x << ", width " << l.width << ", height "
        << l.height << ", key 0x" << std::hex << l.key << ", flags 0x" << int(l.flags) << std::dec << "}";
}

namespace testing {

inline constexpr std::uint8_t kHeading = 0x8C;      // shown, collapsed, larger, bold
inline constexpr std::uint8_t kLink = 0x01;         // hidden, plain
inline constexpr std::uint8_t kShownLink = 0x81;    // as in the bookmarks section
inline constexpr std::uint8_t kOpenHeading = 0xC1;  // shown, expanded, plain

struct Entry {
    std::uint16_t key;
    std::uint8_t format;
    std::uint8_t indent;
    std::string text;
};

inline std::vector<std::uint8_t> IndexBytes(const std::vector<Entry>& entries) {
    std::vector<std::uint8_t> bytes;
    for (const Entry& e : entries) {
        bytes.push_back(static_cast<std::uint8_t>(e.key & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(e.key >> 8));
        bytes.push_back(e.format);
        bytes.push_back(e.indent);
        bytes.insert(bytes.end(), e.text.begin(), e.text.end());
        bytes.push_back(0);
    }
    bytes.insert(bytes.end(), 5, 0);
    return bytes;
}

inline ByteBuffer MakeIndex(const std::vector<Entry>& entries) { return ByteBuffer::Copy(IndexBytes(entries)); }

// Offset of entry i's text in MakeIndex's output.
inline std::uint16_t IndexTextOffset(const std::vector<Entry>& entries, std::size_t i) {
    std::size_t offset = 0;
    for (std::size_t j = 0; j < i; ++j) offset += entries[j].text.size() + 5;
    return static_cast<std::uint16_t>(offset + 4);
}

inline std::vector<IndexLine> Lines(const IndexView& view) {
    return std::vector<IndexLine>(view.lines.get(), view.lines.get() + view.lineCount);
}

// Two sections of two links each, like the stored index in small.
inline std::vector<Entry> TwoSections() {
    return {
        {0xBFFE, kHeading, 1, "abc"}, {0x4001, kLink, 2, "de"}, {0x4002, kLink, 2, "fg"},
        {0xBFFB, kHeading, 1, "hij"}, {0x4003, kLink, 2, "kl"}, {0x4004, kLink, 2, "mn"},
    };
}

class IndexViewTest : public ::testing::Test {
protected:
    static constexpr int kSize = 20;

    // A view of `width` x `height` at the surface's origin, letters as they are.
    IndexViewOwner MakeView(int width, int height, int capacity = 100) {
        const Rect rect{0, 0, width, height};
        IndexViewContext context;
        context.size = kSize;
        context.text.letterBase = 97;
        return IndexViewCreate(&surface, &rect, context, capacity);
    }

    // The shown lines' keys, top to bottom.
    static std::vector<std::uint16_t> ShownKeys(const IndexView& view) {
        std::vector<std::uint16_t> keys;
        for (const IndexLine& line : Lines(view))
            if (line.flags & kIndexShown) keys.push_back(line.key);
        return keys;
    }

    FixedSurface surface{400, 400};
};

}  // namespace testing
}  // namespace lumenta
