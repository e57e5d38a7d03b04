#pragma once
// The lesson's title and subtitle in a framed yellow box at the bottom of the page.

#include <cstdint>
#include <span>

#include "platform/geometry.h"
#include "view/text_view.h"

namespace lumenta {

inline constexpr std::uint8_t kTitleFormatLeftToRight = 0xCC;
inline constexpr std::uint8_t kTitleFormatRightToLeft = 0xDC;
inline constexpr std::uint8_t kSubtitleFormatLeftToRight = 0xC1;
inline constexpr std::uint8_t kSubtitleFormatRightToLeft = 0xD1;

// A heading record inside a stream; all zero when the heading is absent.
struct HeadingRef {
    std::uint32_t length = 0;  // codes of its text; the banner replaces it with the codes that fit
    std::uint32_t width = 0;   // set by the banner: the pixel width of the codes that fit
    std::uint8_t format = 0;
    const std::uint8_t* text = nullptr;  // inside the stream
};

struct Headings {
    HeadingRef title;
    HeadingRef subtitle;
};

// The title (first record, format 0xCC or 0xDC) and the subtitle (the record after the title,
// or the first, format 0xC1 or 0xD1).
Headings ExtractHeadings(std::span<const std::uint8_t> stream);

// Draws `thickness` one-pixel outlines of `colour`, each inside the last, shrinking `rect` by
// one pixel on every side for each.
void DrawFrame(Surface& dc, Rect& rect, Rgb colour, int thickness);

// Draws the banner over the page; it stays until the page is drawn again with erasing.
void DrawTitleBanner(TextView* view);

}  // namespace lumenta
