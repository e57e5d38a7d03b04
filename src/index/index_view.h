#pragma once
// The index view: an index record stream laid out into right-aligned lines for a width, then
// painted and scrolled. Which lines are shown, and which headings are expanded, lives in the
// line table; the stream is never written. Hit testing, toggling, revealing and carrying the
// expansion over a relayout are in index_sections.h.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "index/index_record.h"
#include "platform/geometry.h"
#include "platform/handles.h"
#include "platform/memory.h"
#include "platform/surface.h"
#include "text/text_context.h"
#include "view/line_table.h"

namespace lumenta {

inline constexpr int kIndexIndentUnit = 13;    // pixels per indent level, from the right edge
inline constexpr int kIndexMarkerSize = 9;     // the markers are 9 x 9
inline constexpr int kIndexMarkerGap = 4;      // between a line's text and its marker
inline constexpr int kIndexHitMargin = 13;     // right of the text: the gap and the marker
inline constexpr Rgb kStudiedMark{0, 128, 0};  // before the text of a studied lesson's entry
inline constexpr std::uint16_t kIndexLineStep = kLineTableStep;

// Marker images, by their place in IndexViewContext::markers.
inline constexpr std::uint16_t kMarkerCollapsedId = 201;
inline constexpr std::uint16_t kMarkerExpandedId = 202;
inline constexpr std::uint16_t kMarkerPageId = 203;

// What laying out, painting and scrolling report; each name keeps the number it always had.
enum class IndexStatus : int {
    Missing = -1,  // no view, or nothing laid out to work on
    NoMemory = -2,
    Empty = -4,  // a stream whose first record is empty: refused
    Done = 0,
    Unmoved = 1,  // a scroll that moved nothing
    NoStream = 2,
};
inline std::ostream& operator<<(std::ostream& os, IndexStatus status) { return os << static_cast<int>(status); }

// What the view takes from the reader when it is made; it reads nothing else of it.
struct IndexViewContext {
    std::u16string face;                       // empty: the platform's default face
    int size = 0;                              // pixels; 0: the platform's default
    TextContext text{kBaseLetterCode, false};  // letter base and reverse bit of the titles
    std::array<BitmapHandle, 3> markers{};     // images 201..203, borrowed; none draws no marker
    // Every block of the view comes from here; a failure is answered as out of memory.
    BlockSource allocate = nullptr;  // none: the plain allocator
    // Whether the lesson of an entry has been studied: such entries carry a mark; none: no marks.
    std::function<bool(std::uint16_t lesson)> studied;
};

// One laid-out line; a line with flags 0 ends the table.
struct IndexLine {
    std::uint16_t offset = 0;  // stream offset of the line's first text byte
    std::uint16_t count = 0;   // text bytes on the line
    std::uint16_t x = 0;       // left edge of the text, view coordinates
    std::uint16_t width = 0;   // measured width of the text
    std::uint16_t height = 0;  // text height of the entry's font
    std::uint16_t key = 0;     // the record's key
    std::uint8_t flags = 0;    // the record's format; 0x80 shown and 0x40 expanded change later
};

// One font per style key, made on first use and kept for the view's life; none: not made yet.
using IndexFonts = std::array<FontOwner, kIndexStyleMask + 1>;

using IndexLineArray = LineTable<IndexLine>::Block;

// Its line table (lines, lineCount, capacity) holds the layout.
struct IndexView : LineTable<IndexLine> {
    explicit IndexView(Surface& surface) : dc(surface) {}

    Surface& dc;         // borrowed for the view's whole life
    ByteBuffer stream;   // owned from the moment a layout accepts it
    int drawnCount = 0;  // lines drawn by the last paint
    IndexViewContext context;
    IndexFonts fonts;  // by style key
    int left = 0, top = 0, width = 0, height = 0;
    std::uint16_t topLine = 0;  // shown lines above the first one drawn
    std::uint16_t visibleCount = 0;
    std::uint16_t maxTopLine = 0;
};

struct ReleaseIndexView {
    void operator()(IndexView* view) const noexcept;
};
// Owner of a view from IndexViewCreate; releasing it empties the view, then frees it.
using IndexViewOwner = std::unique_ptr<IndexView, ReleaseIndexView>;

// A view on `surface` over `rect` (none: an empty one), with room for `initialCapacity`
// lines when that is above 0. None without a surface or memory.
IndexViewOwner IndexViewCreate(Surface* surface, const Rect* rect, const IndexViewContext& context,
                               int initialCapacity);

// Lays `stream` out; the view owns it from then on, whatever the result, except when it is
// refused (-4: its first record is empty), which changes nothing. Without a stream: 2, and
// with `releaseOld` the current stream and its lines go. -2 when memory ran out: the lines
// laid out so far stay, ended where the next one found no room.
IndexStatus IndexViewLayout(IndexView* view, ByteBuffer stream, bool releaseOld);
// The view's own stream laid out again from its format bits: 2 without one.
IndexStatus IndexViewRelayout(IndexView* view);
// New width and height, then the view's own stream laid out again from its format bits.
IndexStatus IndexViewResize(IndexView* view, int width, int height);
IndexStatus IndexViewPaint(IndexView* view);
// Moves by `delta` shown lines within 0..maxTopLine: 1 when nothing moved, else Paint's status.
IndexStatus IndexViewScroll(IndexView* view, int delta);
// The largest topLine whose page still ends with the last shown line, or -1.
int IndexViewUpdateMaxTop(IndexView* view);
// Releases the view's stream, lines and fonts, leaving none of its fonts selected in the
// surface; the view itself stays with its owner.
void EmptyIndexView(IndexView& view);

// Selects the font of style key format & 0x1F (made on first use), with the index's colour
// when `setColour`. Returns the font selected before.
PlatformFont* IndexViewSelectFont(IndexView* view, std::uint8_t format, bool setColour);
void IndexViewDrawMarker(IndexView* view, const IndexLine& line, int y);

// The line's left edge; a line wider than a very narrow view may start left of 0.
inline int LineLeft(const IndexLine& line) { return static_cast<std::int16_t>(line.x); }

// Pixels between the end of the line's text and the view's right edge.
int LineIndentation(const IndexView& view, const IndexLine& line);

}  // namespace lumenta
