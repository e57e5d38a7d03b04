/*
 * Places the font chooser's controls in a client area. The font list fills the top-left two
 * thirds, the preview spans the bottom third, and the size list and the three base buttons sit in
 * the right third. Their tops are scaled from offsets in kChooserRowHeight units to the actual row
 * height. Box clamps negative sizes to zero.
 */
#include "dialogs/font_chooser_layout.h"

#include <algorithm>

namespace lumenta {
namespace {

constexpr int kMargin = 7;

Rect Box(int x, int y, int width, int height) { return {x, y, x + std::max(0, width), y + std::max(0, height)}; }

}  // namespace

FontChooserLayout LayoutFontChooser(int width, int height, int rowHeight) {
    // The row is never below kChooserRowHeight, so `down` only ever stretches offsets.
    const int row = std::max(kChooserRowHeight, rowHeight);
    // An offset of the right third, measured from the top margin, in rows of `row` pixels.
    auto down = [row](int offset) { return kMargin + (offset - kMargin) * row / kChooserRowHeight; };
    const int w = width - 2 * kMargin, h = height - 2 * kMargin;
    // The split points are two thirds of the area inside the margins. A width of 307 gives w = 293
    // and cx = 195.
    const int cx = 2 * w / 3, cy = 2 * h / 3;
    const int sizeTop = down(59);
    FontChooserLayout layout;
    layout.fontList = Box(kMargin, kMargin, cx - kMargin, cy - kMargin);
    layout.sizeList = Box(cx + kMargin, sizeTop, w - cx, cy - sizeTop);
    layout.preview = Box(kMargin, cy, w, h - cy);
    layout.base97 = Box(cx + kMargin, down(7), w - cx, row);
    layout.base224 = Box(cx + kMargin, down(24), w - cx, row);
    layout.base5D0 = Box(cx + kMargin, down(41), w - cx, row);
    return layout;
}

}  // namespace lumenta
