#pragma once
// Fitting windows into the free areas of the screens (the desktop less its panels), so that
// no window is larger than its screen or left where no screen shows it.

#include <optional>
#include <span>

#include "platform/geometry.h"

namespace lumenta {

// `wanted` moved, and shrunk where it is larger, so that it lies inside `area`.
Rect FitInto(Rect wanted, Rect area);

// A `width` x `height` rectangle centred on `over`, fitted into `area`.
Rect CentredOn(int width, int height, Rect over, Rect area);

// The area `rect` overlaps most; none when it overlaps none of them.
std::optional<Rect> AreaHolding(Rect rect, std::span<const Rect> areas);

// Where a window once at `stored` goes now: fitted into the area it mostly lies on, or, when it
// lies on none (a screen since taken away, or numbers that were never a place), into the first
// area, keeping its size. None when `stored` has no size or there is no area.
std::optional<Rect> PlaceStored(Rect stored, std::span<const Rect> areas);

}  // namespace lumenta
