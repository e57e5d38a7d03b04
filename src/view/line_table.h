#pragma once
// What the reading view and the index view share as views that lay text out into lines: the
// table of lines, its making, growth and emptying, the making of the view itself, and the
// release of the view's fonts.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <tuple>
#include <type_traits>

#include "platform/geometry.h"
#include "platform/memory.h"
#include "platform/surface.h"

namespace lumenta {

inline constexpr std::uint16_t kLineTableStep = 128;
inline constexpr std::size_t kMostLines = 0xFFFE;  // lineCount and the terminator's index are 16-bit

// `lineCount` lines, then an all-zero one that ends them, with room for `capacity` + 1.
template <typename Line>
struct LineTable {
    static_assert(std::is_trivially_copyable_v<Line>, "lines are copied as bytes when the table grows");
    using Block = std::unique_ptr<Line[], ReleaseBlock>;

    Block lines;
    std::uint16_t lineCount = 0;
    std::uint16_t capacity = 0;
};

// `count` lines from `source`, uninitialised; none on failure.
template <typename Line>
typename LineTable<Line>::Block AllocateLines(BlockSource source, std::size_t count) {
    return typename LineTable<Line>::Block(static_cast<Line*>(AllocateFrom(source, count * sizeof(Line))));
}

// A table with room for `capacity` lines when that is above 0, its first line cleared. Without
// memory the table stays without lines: the first layout makes them.
template <typename Line>
void ReserveLines(LineTable<Line>& table, int capacity, BlockSource source) {
    if (capacity <= 0 || capacity >= 0xFFFF) return;
    table.lines = AllocateLines<Line>(source, std::size_t(capacity) + 1);
    if (!table.lines) return;
    table.lines[0] = Line{};
    table.capacity = static_cast<std::uint16_t>(capacity);
}

// Before a layout: a table of one step when there is none. False when memory ran out.
template <typename Line>
bool EnsureLineTable(LineTable<Line>& table, BlockSource source) {
    if (table.lines && table.capacity != 0) return true;
    table.lines = AllocateLines<Line>(source, std::size_t{kLineTableStep} + 1);
    table.capacity = table.lines ? kLineTableStep : 0;
    table.lineCount = 0;
    return static_cast<bool>(table.lines);
}

// Room for line `index`, growing a full table by a step and keeping its lines. False when memory
// ran out or 16 bits count no more lines.
template <typename Line>
bool EnsureLineRoom(LineTable<Line>& table, std::size_t index, BlockSource source) {
    if (index < table.capacity) return true;
    const std::size_t grown = std::min<std::size_t>(std::size_t{table.capacity} + kLineTableStep, kMostLines);
    if (grown <= table.capacity) return false;
    typename LineTable<Line>::Block lines = AllocateLines<Line>(source, grown + 1);
    if (!lines) return false;
    std::memcpy(lines.get(), table.lines.get(), std::size_t{table.capacity} * sizeof(Line));
    table.lines = std::move(lines);
    table.capacity = static_cast<std::uint16_t>(grown);
    return true;
}

template <typename Line>
void ReleaseLines(LineTable<Line>& table) {
    table.lines.reset();
    table.capacity = 0;
    table.lineCount = 0;
}

// A view's area from a rectangle: left, top, width and height, in the order the views keep them.
inline std::tuple<int, int, int, int> AreaOf(const Rect& rect) {
    return {rect.left, rect.top, rect.width(), rect.height()};
}

// A view of type Owner's on `surface` (none without one or memory), made in a block from
// `source`, with room for `capacity` lines when that is above 0.
template <typename Owner>
Owner MakeLinedView(Surface* surface, int capacity, BlockSource source) {
    if (!surface) return nullptr;
    Owner view(AllocateObject<typename Owner::element_type>(source, *surface));
    if (view) ReserveLines(*view, capacity, source);
    return view;
}

// Releases a view's fonts, `fontOf` finding each one's owner. The surface only borrows the font
// selected into it: before the fonts go, none of them stays selected.
template <typename Fonts, typename FontOf>
void ReleaseViewFonts(Surface& surface, Fonts&& fonts, FontOf fontOf) {
    PlatformFont* selected = surface.SelectFont(nullptr);
    const bool ours = selected && std::ranges::any_of(fonts, [&](auto& f) { return fontOf(f).get() == selected; });
    if (!ours) surface.SelectFont(selected);
    for (auto& f : fonts) fontOf(f).reset();
}

}  // namespace lumenta
