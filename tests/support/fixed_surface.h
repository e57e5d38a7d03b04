/*
 * Draws into an in-memory grid of Rgb, white at the start, and measures text by adding up
 * per-character widths from the selected FixedFont. Each text call records a DrawnText and then
 * paints a solid block instead of glyphs: the text's cell in the background colour when the mode
 * is Opaque, then a band across its middle half in the text colour, so tests can find text by
 * pixel colour. The default font belongs to the surface and stands in whenever no font is
 * selected. Fonts from CreateFont copy the advance and widths the surface was constructed with.
 */
#pragma once
// A surface for engine tests: a pixel grid, and fonts whose glyphs have fixed widths, so that
// layout and drawing can be checked to the pixel. Every text call is recorded.

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/surface.h"

namespace lumenta::testing {

struct FixedFont : PlatformFont {
    FontRequest request;
    int advance = 0;  // of every character not in `widths`
    std::map<char16_t, int> widths;
    // A character in widths uses its own width and any other uses advance: with advance 10 and
    // widths {'i': 4}, "hi" measures 14.
    int WidthOf(char16_t c) const {
        auto it = widths.find(c);
        return it == widths.end() ? advance : it->second;
    }
};

// One entry per DrawTextCentred or DrawTextAt call, holding the colours, mode and selected font
// that were in force at that call.
struct DrawnText {
    std::u16string text;
    Rect box;          // the centred box, or the clip for DrawTextAt
    int x = 0, y = 0;  // DrawTextAt's origin
    bool centred = true;
    Rgb textColour, backgroundColour;
    BackgroundMode mode;
    const PlatformFont* font;
};

class FixedSurface : public Surface {
public:
    // Fonts made here have `advance`-pixel glyphs (points U+0591..U+05C7 too, unless set in
    // `widths`) and a cell of the requested height (16 for 0); ascent is 3/4 of it.
    FixedSurface(int width, int height, int advance = 10, std::map<char16_t, int> widths = {})
        : width_(width),
          height_(height),
          pixels_(std::size_t(width) * height, kWhite),
          advance_(advance),
          widths_(std::move(widths)) {
        // The default font copies the surface's widths and is not counted in fontsCreated.
        defaultFont_.advance = advance;
        defaultFont_.widths = widths_;
        defaultFont_.request.height = 16;
        selected_ = &defaultFont_;
    }

    int width() const override { return width_; }
    int height() const override { return height_; }
    void FillRect(const Rect& r, Rgb colour) override {
        // Clipped to the grid; an empty or inverted rectangle paints nothing.
        for (int y = std::max(0, r.top); y < std::min(height_, r.bottom); ++y)
            for (int x = std::max(0, r.left); x < std::min(width_, r.right); ++x)
                pixels_[std::size_t(y) * width_ + x] = colour;
    }
    void FrameRect(const Rect& r, Rgb colour) override {
        // A one-pixel border made of four fills: {0,0,4,3} marks row 0, row 2, column 0 and column
        // 3.
        FillRect({r.left, r.top, r.right, r.top + 1}, colour);
        FillRect({r.left, r.bottom - 1, r.right, r.bottom}, colour);
        FillRect({r.left, r.top, r.left + 1, r.bottom}, colour);
        FillRect({r.right - 1, r.top, r.right, r.bottom}, colour);
    }
    Rgb PixelAt(int x, int y) const override {
        // Any point outside the grid reads as kBlack.
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return kBlack;
        return pixels_[std::size_t(y) * width_ + x];
    }

    FontOwner CreateFont(const FontRequest& request) override {
        auto font = std::make_unique<FixedFont>();
        font->request = request;
        font->advance = advance_;
        font->widths = widths_;
        // Counts only fonts made here, not the default font.
        ++fontsCreated;
        return font;
    }
    PlatformFont* SelectFont(PlatformFont* font) override {
        PlatformFont* previous = selected_;
        // Null selects the default font. The previous font is returned, or null when it was the
        // default, so passing the answer back restores either one. Any other font passed in must
        // be a FixedFont, as CreateFont makes.
        selected_ = font ? static_cast<FixedFont*>(font) : &defaultFont_;
        return previous == &defaultFont_ ? nullptr : previous;
    }
    TextMetrics GetTextMetrics() override {
        // A height of 0 or less uses 16. For height 20, ascent is 15 and descent is 5.
        const int h = selected_->request.height > 0 ? selected_->request.height : 16;
        TextMetrics m;
        m.height = h;
        m.ascent = h * 3 / 4;
        m.descent = h - m.ascent;
        m.maxCharWidth = selected_->advance;
        // maxCharWidth is the widest of advance and every mapped width; averageCharWidth is simply
        // advance.
        for (auto [c, w] : selected_->widths) m.maxCharWidth = std::max(m.maxCharWidth, w);
        m.averageCharWidth = selected_->advance;
        return m;
    }
    int TextWidth(std::u16string_view text) override {
        // Each call counts in measures, including the calls the draw methods make.
        ++measures;
        int w = 0;
        for (char16_t c : text) w += selected_->WidthOf(c);
        return w;
    }
    int FitCount(std::u16string_view text, int maxWidth) override {
        // Counts the leading characters whose running width stays within maxWidth: with advance
        // 10, maxWidth 25 and "abcd", the answer is 2. A maxWidth below the first character's
        // width gives 0.
        ++measures;
        int w = 0, n = 0;
        for (char16_t c : text) {
            w += selected_->WidthOf(c);
            if (w > maxWidth) break;
            ++n;
        }
        return n;
    }
    void DrawTextCentred(std::u16string_view text, const Rect& box) override {
        // The call is recorded before anything is painted.
        drawn.push_back({std::u16string(text), box, 0, 0, true, textColour_, backgroundColour_, mode_, selected_});
        // Ink: the text's cell centred in the box, clipped to it, in the text colour.
        const int w = TextWidth(text), h = GetTextMetrics().height;
        // Worked example: box {0,0,100,20}, "abc" at advance 10 and height 16 give w 30, left 35,
        // top 2, cell {35,2,65,18} and ink {35,6,65,14}.
        const int left = box.left + (box.width() - w) / 2, top = box.top + (box.height() - h) / 2;
        const Rect cell{std::max(box.left, left), std::max(box.top, top), std::min(box.right, left + w),
                        std::min(box.bottom, top + h)};
        // Only Opaque paints the cell's background; in any other mode the pixels beneath it are
        // kept.
        if (mode_ == BackgroundMode::Opaque) FillRect(cell, backgroundColour_);
        const Rect ink{cell.left, std::max(cell.top, top + h / 4), cell.right, std::min(cell.bottom, top + h * 3 / 4)};
        FillRect(ink, textColour_);
    }
    void DrawTextAt(std::u16string_view text, int x, int y, const Rect& clip) override {
        drawn.push_back({std::u16string(text), clip, x, y, false, textColour_, backgroundColour_, mode_, selected_});
        // The cell starts at x,y and is clipped, not centred: at x 95, a width of 30 inside a clip
        // ending at 100 paints 5 columns.
        const int w = TextWidth(text), h = GetTextMetrics().height;
        const Rect cell{std::max(clip.left, x), std::max(clip.top, y), std::min(clip.right, x + w),
                        std::min(clip.bottom, y + h)};
        if (mode_ == BackgroundMode::Opaque) FillRect(cell, backgroundColour_);
        FillRect({cell.left, std::max(cell.top, y + h / 4), cell.right, std::min(cell.bottom, y + h * 3 / 4)},
                 textColour_);
    }
    // Each setter returns the value it replaced, so a caller can restore it.
    Rgb SetTextColour(Rgb c) override { return std::exchange(textColour_, c); }
    Rgb SetBackgroundColour(Rgb c) override { return std::exchange(backgroundColour_, c); }
    BackgroundMode SetBackgroundMode(BackgroundMode m) override { return std::exchange(mode_, m); }

    const FixedFont* selected() const { return selected_; }
    BackgroundMode mode() const { return mode_; }
    Rgb textColour() const { return textColour_; }
    Rgb backgroundColour() const { return backgroundColour_; }

    std::vector<DrawnText> drawn;
    // Calls to TextWidth and FitCount, including those the draw calls make.
    int measures = 0;
    int fontsCreated = 0;

private:
    int width_, height_;
    std::vector<Rgb> pixels_;
    int advance_;
    std::map<char16_t, int> widths_;
    // Owned by the surface; selected_ points here whenever no other font is selected.
    FixedFont defaultFont_;
    FixedFont* selected_;
    Rgb textColour_ = kBlack;
    Rgb backgroundColour_ = kWhite;
    // The starting state is black text on white, Opaque.
    BackgroundMode mode_ = BackgroundMode::Opaque;
};

}  // namespace lumenta::testing
