/*
 * Creates, empties and releases the index view, and holds the services the other parts share: font
 * selection by style key, marker drawing, the largest top line and scrolling. Fonts are made
 * lazily, one slot per style key, and kept until EmptyIndexView releases them together with the
 * stream and the lines. IndexViewUpdateMaxTop has to run after any change to the shown lines or
 * their heights, because scrolling and painting clamp topLine against maxTopLine.
 */
#include "index/index_view.h"

#include <algorithm>

#include "platform/bitmap.h"
#include "platform/theme.h"
#include "view/style_font.h"

namespace lumenta {
namespace {

// Style keys index both these fonts and the paragraph fonts, so the two masks must agree.
static_assert(kIndexStyleMask == kStyleKeyMask, "index entries use the paragraph style keys");

void ReleaseFonts(IndexView& view) {
    ReleaseViewFonts(view.dc, view.fonts, [](FontOwner& font) -> FontOwner& { return font; });
}

}  // namespace

void ReleaseIndexView::operator()(IndexView* view) const noexcept {
    if (!view) return;
    // Emptied first, so the view's fonts are released while the view is still whole.
    EmptyIndexView(*view);
    ReleaseObject(view);
}

void EmptyIndexView(IndexView& view) {
    view.stream = ByteBuffer();
    ReleaseLines(view);
    view.visibleCount = 0;
    ReleaseFonts(view);
}

int LineIndentation(const IndexView& view, const IndexLine& line) {
    // With left 0 and width 200, text at x 150 that is 37 wide gives 13, one indent level.
    return view.left + view.width - LineLeft(line) - line.width;
}

IndexViewOwner IndexViewCreate(Surface* surface, const Rect* rect, const IndexViewContext& context,
                               int initialCapacity) {
    IndexViewOwner view = MakeLinedView<IndexViewOwner>(surface, initialCapacity, context.allocate);
    if (!view) return nullptr;
    view->context = context;
    if (rect) std::tie(view->left, view->top, view->width, view->height) = AreaOf(*rect);
    return view;
}

PlatformFont* IndexViewSelectFont(IndexView* view, std::uint8_t format, bool setColour) {
    if (!view) return nullptr;
    const auto key = static_cast<std::uint8_t>(format & kIndexStyleMask);
    FontOwner& font = view->fonts[key];
    if (!font) font = view->dc.CreateFont(StyleFontRequest(view->context.face, view->context.size, key));
    // The index has no navy: only larger and bold together change the colour.
    if (setColour) {
        const Theme& theme = ActiveTheme();
        // Only when both bits of 0x0C are set: format 0x0C or 0x0D takes the heading colour, while
        // 0x04 alone does not.
        view->dc.SetTextColour((key & kIndexBlueStyle) == kIndexBlueStyle ? theme.heading : theme.text);
    }
    return view->dc.SelectFont(font.get());
}

int IndexViewUpdateMaxTop(IndexView* view) {
    if (!view || !view->lines || view->visibleCount == 0 || view->lineCount == 0) return -1;
    int remaining = view->height;
    int fitting = 0;
    // Counts from the bottom the shown lines that fit the height; the first line, shown or hidden,
    // taller than what remains ends the count. For 10 shown lines of 20 pixels in a height of 70,
    // 3 fit, so maxTopLine is 7.
    for (int i = view->lineCount - 1; i >= 0; --i) {
        const IndexLine& line = view->lines[i];
        if (line.height > remaining) break;
        if (line.flags & kIndexShown) {
            remaining -= line.height;
            ++fitting;
        }
    }
    view->maxTopLine = static_cast<std::uint16_t>(std::max(0, view->visibleCount - fitting));
    return view->maxTopLine;
}

IndexStatus IndexViewScroll(IndexView* view, int delta) {
    if (!view) return IndexStatus::Missing;
    const int wanted = std::clamp(int{view->topLine} + delta, 0, int{view->maxTopLine});
    if (wanted == view->topLine) return IndexStatus::Unmoved;
    view->topLine = static_cast<std::uint16_t>(wanted);
    return IndexViewPaint(view);
}

IndexStatus IndexViewResize(IndexView* view, int width, int height) {
    if (!view) return IndexStatus::Missing;
    view->width = width;
    view->height = height;
    return IndexViewRelayout(view);
}

void IndexViewDrawMarker(IndexView* view, const IndexLine& line, int y) {
    if (!view) return;
    std::size_t which = 2;
    // A heading takes the collapsed (0) or expanded (1) image; every other entry takes the page
    // image (2).
    if (line.key & kIndexHeadingBit) which = (line.flags & kIndexExpanded) ? 1 : 0;
    const bool link = (line.key & kIndexHeadingBit) == 0 && (line.key & kIndexLinkBit) != 0;
    // With the heading bit already clear, dropping the link bit leaves the lesson number.
    if (link && view->context.studied && view->context.studied(static_cast<std::uint16_t>(line.key & ~kIndexLinkBit))) {
        // A small green square before the entry's text: studied.
        const int side = std::max(4, line.height / 4);
        const int x = LineLeft(line) - kIndexMarkerGap - side;
        const int top = y + (line.height - side) / 2;
        view->dc.FillRect({x, top, x + side, top + side}, kStudiedMark);
    }
    const BitmapHandle image = view->context.markers[which];
    if (!image) return;
    // Centred vertically when the line is taller than the 9-pixel marker, otherwise aligned to the
    // line's top.
    const int half = (line.height - kIndexMarkerSize) / 2;
    DrawBitmap(view->dc, image, LineLeft(line) + line.width + kIndexMarkerGap, half > 0 ? y + half : y);
}

}  // namespace lumenta
