#pragma once
// Moving through a laid-out index view by keys: one selected entry, named by its first line,
// that the arrow, page, Home and End keys move and that paint marks with a frame.

#include <cstddef>
#include <cstdint>

#include "index/index_view.h"

namespace lumenta {

inline constexpr std::size_t kNoIndexLine = static_cast<std::size_t>(-1);

// The first line of the shown entry of lesson `lesson`, or kNoIndexLine.
std::size_t IndexLineOfLesson(const IndexView& view, std::uint16_t lesson);
// The first line of the first shown entry whose key is `key`, or kNoIndexLine.
std::size_t IndexLineOfKey(const IndexView& view, std::uint16_t key);

// The first line of the shown entry `steps` entries below `from` (above it when negative),
// stopping at the first and the last; the first shown entry when `from` is none or hidden.
std::size_t IndexStepEntry(const IndexView& view, std::size_t from, int steps);

// Moves topLine so that every line of the entry at `line` is drawn; true when it moved.
bool IndexScrollIntoView(IndexView& view, std::size_t line);

// Frames the drawn lines of the entry at `line`, as paint left them.
void IndexDrawSelection(IndexView& view, std::size_t line);

}  // namespace lumenta
