#pragma once
// Bitmaps from the program's resources.

#include <cstdint>

#include "platform/geometry.h"
#include "platform/handles.h"

namespace lumenta {

class Surface;

// None when the program carries no such bitmap or no window system is running.
BitmapHandle LoadBitmapResource(std::uint16_t id);
void FreeBitmap(BitmapHandle bitmap);
// Copies the whole bitmap unscaled with its top-left corner at (x, y).
void DrawBitmap(Surface& surface, BitmapHandle bitmap, int x, int y);
int BitmapWidth(BitmapHandle bitmap);
int BitmapHeight(BitmapHandle bitmap);

}  // namespace lumenta
