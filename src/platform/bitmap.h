#pragma once
// Bitmaps from the program's resources.

#include <cstdint>

#include "platform/geometry.h"
#include "platform/handles.h"
#include "platform/role.h"

namespace lumenta {

class Surface;

class Bitmaps {
public:
    virtual ~Bitmaps() = default;

    // None when the program carries no such bitmap.
    virtual BitmapHandle LoadBitmapResource(std::uint16_t id) = 0;
    virtual void FreeBitmap(BitmapHandle bitmap) = 0;
    // Copies the whole bitmap unscaled with its top-left corner at (x, y).
    virtual void DrawBitmap(Surface& surface, BitmapHandle bitmap, int x, int y) = 0;
    virtual int BitmapWidth(BitmapHandle bitmap) = 0;
    virtual int BitmapHeight(BitmapHandle bitmap) = 0;
};

// The calls, each answered by the installed Bitmaps.
inline BitmapHandle LoadBitmapResource(std::uint16_t id) {
    return AskRole<Bitmaps>([&](Bitmaps& role) { return role.LoadBitmapResource(id); });
}
inline void FreeBitmap(BitmapHandle bitmap) {
    TellRole<Bitmaps>([&](Bitmaps& role) { return role.FreeBitmap(bitmap); });
}
inline void DrawBitmap(Surface& surface, BitmapHandle bitmap, int x, int y) {
    TellRole<Bitmaps>([&](Bitmaps& role) { return role.DrawBitmap(surface, bitmap, x, y); });
}
inline int BitmapWidth(BitmapHandle bitmap) {
    return AskRole<Bitmaps>([&](Bitmaps& role) { return role.BitmapWidth(bitmap); });
}
inline int BitmapHeight(BitmapHandle bitmap) {
    return AskRole<Bitmaps>([&](Bitmaps& role) { return role.BitmapHeight(bitmap); });
}

}  // namespace lumenta
