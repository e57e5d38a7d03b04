#pragma once
// Measuring and drawing runs of letter codes on a surface, in its selected font and colours.
// Runs are converted through the shared conversion buffer at its current drawing base.

#include <cstdint>

#include "platform/geometry.h"

namespace lumenta {

class Surface;
struct WidthTable;

enum class StockBrush { White, Black };

// Like MeasureRunWithTable, but asks the surface about the converted characters.
void MeasureRun(Surface& surface, const std::uint8_t* run, int& width, int& count);

// One line centred in the rectangle x, y, width, height and clipped to it, in the surface's
// current text colour, background colour and mode.
void DrawRun(Surface& surface, const std::uint8_t* run, int count, int x, int y, int width, int height);

// DrawRun in the given colours; the surface's colours are put back afterwards.
void DrawRunColoured(Surface& surface, const std::uint8_t* run, int count, int x, int y, int width, int height,
                     Rgb text, Rgb background);

// Right-to-left text in base 1488 glyph by glyph (DrawPointedRun), anything else with DrawRun;
// the shared buffer's context says which letter base the user chose.
void DrawRunInView(Surface& surface, const WidthTable& table, const std::uint8_t* run, int count, int x, int y,
                   int width, int height);

// Each glyph in its own box from the rectangle's right edge leftwards, points over their
// letters. Leaves the background mode transparent.
void DrawPointedRun(Surface& surface, const WidthTable& table, const std::uint8_t* run, int count, const Rect& rect);

void FillViewRect(Surface& surface, int left, int top, int width, int height, StockBrush brush);

}  // namespace lumenta
