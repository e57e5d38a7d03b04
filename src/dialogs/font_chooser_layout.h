#pragma once
// Where the font chooser's controls go for a client area of a given size: the font list takes
// two thirds of the width and height, the size list and the base buttons the right third, the
// preview the bottom third.

#include "platform/geometry.h"

namespace lumenta {

// The smallest height of a base button's row; the fixed offsets of the layout are made for it.
inline constexpr int kChooserRowHeight = 10;

struct FontChooserLayout {
    Rect fontList;
    Rect sizeList;
    Rect preview;
    Rect base224;
    Rect base5D0;
    Rect base97;  // kept free: no button stands for letter base 97
};

// For a client area of `width` x `height` pixels. The offsets down the right third (24, 41
// and 59 for the buttons and the size list, rows 10 high) grow in proportion when a row
// must be taller than 10 pixels to hold the dialog's font: `rowHeight` is that height.
// Sizes never go below 0.
FontChooserLayout LayoutFontChooser(int width, int height, int rowHeight = kChooserRowHeight);

}  // namespace lumenta
