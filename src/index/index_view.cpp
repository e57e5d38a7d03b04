#include "index/index_view.h"

#include <algorithm>
#include <new>

#include "platform/bitmap.h"

namespace lumenta {
namespace {

template <typename T, typename... Args>
T* AllocateObject(const IndexViewContext& context, Args&... args) {
    void* block = context.allocate ? context.allocate(sizeof(T)) : Allocate(sizeof(T));
    return block ? new (block) T(args...) : nullptr;
}

template <typename T>
void ReleaseObject(T* object) {
    if (!object) return;
    object->~T();
    Release(object);
}

// The size and weight rules of the reading view's fonts.
FontRequest IndexFontRequest(const IndexViewContext& context, std::uint8_t key) {
    FontRequest request;
    request.face = context.face;
    request.height = context.size;
    if (key & 0x04)
        request.height = context.size == 0 ? 20 : context.size * 5 / 4;
    else if (key & 0x02)
        request.height = context.size == 0 ? 14 : context.size * 6 / 8;
    request.weight = (key & 0x08) ? 700 : 400;
    return request;
}

// The surface only borrows the selected font: before the cache goes, none of it stays selected.
void ReleaseFonts(IndexView& view) {
    PlatformFont* selected = view.dc.SelectFont(nullptr);
    bool ours = false;
    for (const IndexFont* f = view.fonts.get(); f; f = f->next.get()) ours = ours || (selected && f->font.get() == selected);
    if (!ours) view.dc.SelectFont(selected);
    view.fonts.reset();
}

}  // namespace

void ReleaseIndexFont::operator()(IndexFont* font) const noexcept {
    while (font) {
        IndexFont* next = font->next.release();
        ReleaseObject(font);
        font = next;
    }
}

void ReleaseIndexView::operator()(IndexView* view) const noexcept { IndexViewDestroy(view, true); }

void* IndexAllocate(const IndexView& view, std::size_t bytes) {
    return view.context.allocate ? view.context.allocate(bytes) : Allocate(bytes);
}

int LineIndentation(const IndexView& view, const IndexLine& line) {
    return view.left + view.width - LineLeft(line) - line.width;
}

IndexViewOwner IndexViewCreate(Surface* surface, const Rect* rect, const IndexViewContext& context,
                               int initialCapacity) {
    if (!surface) return nullptr;
    IndexViewOwner view(AllocateObject<IndexView>(context, *surface));
    if (!view) return nullptr;
    view->context = context;
    if (rect) {
        view->left = rect->left;
        view->top = rect->top;
        view->width = rect->width();
        view->height = rect->height();
    }
    if (initialCapacity > 0 && initialCapacity < 0xFFFF) {
        auto* lines = static_cast<IndexLine*>(IndexAllocate(*view, (std::size_t(initialCapacity) + 1) * sizeof(IndexLine)));
        if (lines) {
            view->lines.reset(lines);
            view->lines[0] = IndexLine{};
            view->capacity = static_cast<std::uint16_t>(initialCapacity);
        }
    }
    return view;
}

void IndexViewDestroy(IndexView* view, bool freeView) {
    if (!view) return;
    view->stream = ByteBuffer();
    view->lines.reset();
    view->capacity = 0;
    view->lineCount = 0;
    view->visibleCount = 0;
    ReleaseFonts(*view);
    if (freeView) ReleaseObject(view);
}

PlatformFont* IndexViewSelectFont(IndexView* view, std::uint8_t format, bool setColour) {
    if (!view) return nullptr;
    const auto key = static_cast<std::uint8_t>(format & kIndexStyleMask);
    IndexFont* entry = view->fonts.get();
    while (entry && !(entry->format == key && entry->font)) entry = entry->next.get();
    if (!entry) {
        if (IndexFont* fresh = AllocateObject<IndexFont>(view->context)) {
            fresh->format = key;
            fresh->font = view->dc.CreateFont(IndexFontRequest(view->context, key));
            fresh->next = std::move(view->fonts);
            view->fonts.reset(fresh);
            entry = fresh;
        }
    }
    // The index has no navy: only larger and bold together change the colour.
    if (setColour) view->dc.SetTextColour((key & kIndexBlueStyle) == kIndexBlueStyle ? kBlue : kBlack);
    return view->dc.SelectFont(entry ? entry->font.get() : nullptr);
}

int IndexViewUpdateMaxTop(IndexView* view) {
    if (!view || !view->lines || view->visibleCount == 0 || view->lineCount == 0) return -1;
    int remaining = view->height;
    int fitting = 0;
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

int IndexViewScroll(IndexView* view, int delta) {
    if (!view) return -1;
    const int wanted = std::clamp(int{view->topLine} + delta, 0, int{view->maxTopLine});
    if (wanted == view->topLine) return 1;
    view->topLine = static_cast<std::uint16_t>(wanted);
    return IndexViewPaint(view);
}

int IndexViewResize(IndexView* view, int width, int height) {
    if (!view) return -1;
    view->width = width;
    view->height = height;
    return IndexViewRelayout(view);
}

void IndexViewDrawMarker(IndexView* view, const IndexLine& line, int y) {
    if (!view) return;
    std::size_t which = 2;
    if (line.key & kIndexHeadingBit) which = (line.flags & kIndexExpanded) ? 1 : 0;
    const BitmapHandle image = view->context.markers[which];
    if (!image) return;
    const int half = (line.height - kIndexMarkerSize) / 2;
    DrawBitmap(view->dc, image, LineLeft(line) + line.width + kIndexMarkerGap, half > 0 ? y + half : y);
}

}  // namespace lumenta
