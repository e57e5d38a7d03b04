/*
 * Places rectangles on screen areas. FitInto shrinks a rectangle to fit an area and slides it
 * inside; CentredOn centres a size over one rectangle and then fits it; AreaHolding finds the area
 * a rectangle overlaps most; PlaceStored uses these to put a stored rectangle back on the given
 * areas. Sums are done in 64 bits so large coordinates cannot overflow int.
 */
#include "platform/window_fit.h"

#include <algorithm>
#include <cstdint>

namespace lumenta {
namespace {

// The shared area, 0 when the rectangles are apart or only touch.
std::int64_t Overlap(const Rect& a, const Rect& b) {
    const std::int64_t w = std::int64_t{std::min(a.right, b.right)} - std::max(a.left, b.left);
    const std::int64_t h = std::int64_t{std::min(a.bottom, b.bottom)} - std::max(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

// One side's start: inside the area, the far edge too where there is room.
int FitStart(int start, int length, int areaStart, int areaLength) {
    // The last start that keeps the far edge inside; for an area 0 to 1000, length 300 and start
    // 900 the result is 700. When the length exceeds the area, the max pins the start to the
    // area's start.
    const std::int64_t latest = std::int64_t{areaStart} + areaLength - length;
    return static_cast<int>(std::clamp<std::int64_t>(start, areaStart, std::max<std::int64_t>(areaStart, latest)));
}

}  // namespace

Rect FitInto(Rect wanted, Rect area) {
    // An empty area leaves the rectangle as it was.
    if (area.empty()) return wanted;
    const int width = std::clamp(wanted.width(), 1, area.width());
    const int height = std::clamp(wanted.height(), 1, area.height());
    const int left = FitStart(wanted.left, width, area.left, area.width());
    const int top = FitStart(wanted.top, height, area.top, area.height());
    return {left, top, left + width, top + height};
}

Rect CentredOn(int width, int height, Rect over, Rect area) {
    const std::int64_t left = std::int64_t{over.left} + (std::int64_t{over.width()} - width) / 2;
    const std::int64_t top = std::int64_t{over.top} + (std::int64_t{over.height()} - height) / 2;
    // Coordinates are held within ±2^24 so the sums that follow stay within int.
    const auto clampInt = [](std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, -(1 << 24), 1 << 24)); };
    const int l = clampInt(left), t = clampInt(top);
    return FitInto({l, t, clampInt(std::int64_t{l} + std::max(1, width)), clampInt(std::int64_t{t} + std::max(1, height))},
                   area);
}

std::optional<Rect> AreaHolding(Rect rect, std::span<const Rect> areas) {
    std::optional<Rect> best;
    std::int64_t most = 0;
    for (const Rect& area : areas) {
        // Strictly greater, so the first of equal overlaps wins and an area with no overlap is
        // never chosen.
        if (const std::int64_t shared = Overlap(rect, area); shared > most) {
            most = shared;
            best = area;
        }
    }
    return best;
}

std::optional<Rect> PlaceStored(Rect stored, std::span<const Rect> areas) {
    if (stored.empty() || areas.empty()) return std::nullopt;
    if (const std::optional<Rect> area = AreaHolding(stored, areas)) return FitInto(stored, *area);
    const Rect& first = areas.front();
    // A rectangle on no area is centred on the first one and fitted into it.
    return CentredOn(stored.width(), stored.height(), first, first);
}

}  // namespace lumenta
