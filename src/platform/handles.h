#pragma once
// Opaque handles of the platform layer. A null handle means "none".

namespace lumenta {

struct PlatformWindow;
using WindowHandle = PlatformWindow*;

struct PlatformBitmap;
using BitmapHandle = PlatformBitmap*;

struct PlatformMenu;
using MenuHandle = PlatformMenu*;

}  // namespace lumenta
