#pragma once
// Streams written as tables of paragraphs, and a view on a fixed-width surface: every glyph is
// 10 pixels wide ('!' 7; points 0 in the width table), plain lines are 20 pixels high (small
// 15, large 25), so layout and drawing can be checked to the pixel.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "record/app_state.h"
#include "store/paragraph_stream.h"
#include "support/fixed_surface.h"
#include "text/conversion.h"
#include "view/line_layout.h"
#include "view/text_view.h"

namespace lumenta {

inline bool operator==(const LineRecord& a, const LineRecord& b) {
    return a.offset == b.offset && a.length == b.length && a.x == b.x && a.hang == b.hang && a.width == b.width &&
           a.height == b.height && a.flags == b.flags;
}

inline void PrintTo(const LineRecord& l, std::ostream* os) {
    *os << "{offset " << l.offset << ", length " << l.length << ", x " << l.x << ", hang " << l.hang << ", width "
        << l.width << ", height " << l.height << ", flags 0x" << std::hex << int(l.flags) << std::dec << "}";
}

namespace testing {

// Format bytes used by the tests.
inline constexpr std::uint8_t kPlainLeft = 0x01;       // left-to-right, left-aligned
inline constexpr std::uint8_t kPlainLeftAfter = 0x81;  // ... with space after
inline constexpr std::uint8_t kPlainCentre = 0x41;
inline constexpr std::uint8_t kRtlRight = 0x31;  // right-to-left, right-aligned
inline constexpr std::uint8_t kRtlRightAfter = 0xB1;
inline constexpr std::uint8_t kRuleLeft = 0x07;
inline constexpr std::uint8_t kRuleRight = 0x27;
inline constexpr std::uint8_t kRuleCentre = 0x47;

struct Para {
    std::uint8_t format;
    std::uint8_t second;
    std::string text;
};

// The records one after the other, then the closing zero format byte and three more zeros.
inline ParagraphStream MakeStream(const std::vector<Para>& paragraphs) {
    std::vector<std::uint8_t> bytes;
    for (const Para& p : paragraphs) {
        bytes.push_back(p.format);
        bytes.push_back(p.second);
        bytes.insert(bytes.end(), p.text.begin(), p.text.end());
        bytes.push_back(0);
    }
    bytes.insert(bytes.end(), {0, 0, 0, 0});
    return ParagraphStream::Copy(bytes);
}

// Offset of paragraph i's text in MakeStream's output.
inline std::uint16_t TextOffset(const std::vector<Para>& paragraphs, std::size_t i) {
    std::size_t offset = 0;
    for (std::size_t j = 0; j < i; ++j) offset += paragraphs[j].text.size() + 3;
    return static_cast<std::uint16_t>(offset + 2);
}

inline std::vector<LineRecord> Lines(const TextView& view) {
    return std::vector<LineRecord>(view.lines.get(), view.lines.get() + view.lineCount);
}

class ViewTest : public ::testing::Test {
protected:
    static constexpr int kSize = 20;

    void SetUp() override {
        SharedConversionBuffer().base = kBaseLetterCode;
        spec_.size = kSize;
        spec_.letterBase = kBaseLetterCode;
    }
    void TearDown() override {
        view.reset();
        SharedConversionBuffer().base = kBaseLetterCode;
    }

    // A view on the page (left, top, left + width, top + height) with room for 100 lines.
    void MakeView(int width, int height, int left = 0, int top = 0) {
        const Rect page{left, top, left + width, top + height};
        view = CreateTextView(&surface, &page, spec_, 100);
        ASSERT_TRUE(view);
    }

    LayoutStatus Lay(const std::vector<Para>& paragraphs, bool release = true) {
        return LayoutText(view.get(), MakeStream(paragraphs), release);
    }

    FontSpec spec_;
    testing::FixedSurface surface{400, 400, 10, {{u'!', 7}}};
    TextViewOwner view;
};

}  // namespace testing
}  // namespace lumenta
