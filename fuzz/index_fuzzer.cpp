// Arbitrary bytes as an index record stream in the index view: layout, paint, taps at many
// points, toggles, reveal, scrolling and a resize that carries the expansion over must stay
// inside the stream and the line table, and the shown count must always agree with the lines.
#include <cstdint>
#include <cstdlib>

#include "index/index_sections.h"
#include "index/index_view.h"
#include "support/fixed_surface.h"

namespace {

using namespace lumenta;

void CheckCounts(const IndexView& view) {
    int shown = 0;
    for (std::size_t i = 0; i < view.lineCount; ++i) shown += (view.lines[i].flags & kIndexShown) != 0;
    if (shown != view.visibleCount || view.lines[view.lineCount].flags != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 6) return 0;
    // The first bytes pick the view's size, the letter base, the lesson to reveal and the taps.
    const int width = 1 + data[0];
    const int height = 1 + data[1];
    IndexViewContext context;
    context.size = 8 + data[2] % 16;
    context.text.letterBase = data[2] % 3 == 0 ? 97 : data[2] % 3 == 1 ? 224 : 1488;
    context.text.reverse = (data[2] & 0x80) != 0;
    const std::uint16_t lesson = static_cast<std::uint16_t>(data[3] | (data[4] & 0x01) << 8);
    const std::uint8_t tapSeed = data[5];
    data += 6;
    size -= 6;

    // A surface of one pixel: filling the view then costs nothing, and the engine's geometry
    // does not depend on the surface's size.
    testing::FixedSurface surface(1, 1, 7, {{u'\u05B8', 0}, {u'\u05B0', 0}});
    const Rect rect{5, 5, 5 + width, 5 + height};
    IndexViewOwner view = IndexViewCreate(&surface, &rect, context, 4);
    if (!view) return 0;
    ByteBuffer stream = ByteBuffer::Copy({data, size});
    if (IndexViewLayout(view.get(), std::move(stream), false) != IndexStatus::Done) return 0;
    CheckCounts(*view);
    IndexViewReveal(view.get(), lesson);
    CheckCounts(*view);
    IndexViewPaint(view.get());
    for (int i = 0; i < 24; ++i) {
        const int x = (tapSeed * 37 + i * 53) % (width + 10);
        const int y = (tapSeed * 11 + i * 29) % (height + 10);
        IndexViewHitTest(view.get(), x, y);
        CheckCounts(*view);
        if (view->topLine > view->maxTopLine) std::abort();
        IndexViewScroll(view.get(), (i % 5) - 2);
        surface.drawn.clear();
    }
    const std::size_t step = 1 + view->lineCount / 24 + tapSeed % 7;
    for (std::size_t i = tapSeed % 3; i < view->lineCount; i += step) {
        IndexViewToggle(view.get(), i);
        CheckCounts(*view);
        surface.drawn.clear();
    }
    const std::vector<std::uint16_t> saved = IndexViewSaveExpansion(view.get());
    IndexViewResize(view.get(), width / 2 + 1, height + 7);
    IndexViewRestoreExpansion(view.get(), saved);
    CheckCounts(*view);
    IndexViewScroll(view.get(), 1000);
    IndexViewPaint(view.get());
    IndexViewLayout(view.get(), ByteBuffer(), true);
    CheckCounts(*view);
    return 0;
}
