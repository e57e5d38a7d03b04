/*
 * Builds the font request of one paragraph style key from the user's face and size.
 */
#include "view/style_font.h"

namespace lumenta {

FontRequest StyleFontRequest(std::u16string_view face, int size, std::uint8_t key) {
    FontRequest request;
    request.face.assign(face);
    if (size <= 0 || size > kLargestFontSize) size = 0;
    request.height = size;
    // Size 16 gives 20 when large and 12 when small.
    if (key & kStyleLarge) request.height = size == 0 ? 20 : size * 5 / 4;
    else if (key & kStyleSmall) request.height = size == 0 ? 14 : size * 6 / 8;
    request.weight = (key & kStyleBold) ? 700 : 400;
    return request;
}

}  // namespace lumenta
