/*
 * Stands in for a real Surface: text is measured by a fixed per-character formula and drawing only
 * counts calls, since fills and frames bump fills and text draws add their unit count to glyphs.
 * CreateFont makes AdvanceFont objects that hold only a height, SelectFont remembers one, and
 * GetTextMetrics builds ascent and descent from it, using 16 when none is selected. TextWidth and
 * FitCount both use Advance, so a width and a fit over the same text agree.
 */
#pragma once
// A surface that measures with fixed advances per character and draws nothing: what is left
// to time is the engine's own work.

#include <memory>
#include <utility>

#include "platform/surface.h"

namespace lumenta::bench {

struct AdvanceFont : PlatformFont {
    int height = 16;
};

class AdvanceSurface : public Surface {
public:
    int width() const override { return 240; }
    int height() const override { return 320; }
    void FillRect(const Rect&, Rgb) override { ++fills; }
    void FrameRect(const Rect&, Rgb) override { ++fills; }
    Rgb PixelAt(int, int) const override { return kWhite; }

    FontOwner CreateFont(const FontRequest& request) override {
        auto font = std::make_unique<AdvanceFont>();
        // A zero or negative requested height falls back to 16.
        font->height = request.height > 0 ? request.height : 16;
        return font;
    }
    PlatformFont* SelectFont(PlatformFont* font) override {
        PlatformFont* previous = selected_;
        // The cast assumes that the font came from this surface's CreateFont.
        selected_ = static_cast<AdvanceFont*>(font);
        return previous;
    }
    TextMetrics GetTextMetrics() override {
        TextMetrics m;
        m.height = selected_ ? selected_->height : 16;
        // A height of 16 gives an ascent of 12 and a descent of 4; the two always add up to the
        // height.
        m.ascent = m.height * 3 / 4;
        m.descent = m.height - m.ascent;
        m.maxCharWidth = 12;
        m.averageCharWidth = 8;
        return m;
    }
    // Points take no room; other characters 4..12 pixels, varied so that breaks vary.
    static int Advance(char16_t c) { return c >= 0x0591 && c <= 0x05C7 ? 0 : 4 + c % 9; }
    int TextWidth(std::u16string_view text) override {
        int w = 0;
        for (char16_t c : text) w += Advance(c);
        return w;
    }
    // Counts the characters whose running total stays within maxWidth; for example, advances 5, 7
    // and 6 against 12 reach 5, then 12, then 18 > 12, so the result is 2.
    int FitCount(std::u16string_view text, int maxWidth) override {
        int w = 0, n = 0;
        for (char16_t c : text) {
            w += Advance(c);
            if (w > maxWidth) break;
            ++n;
        }
        return n;
    }
    void DrawTextCentred(std::u16string_view text, const Rect&) override { glyphs += static_cast<long>(text.size()); }
    void DrawTextAt(std::u16string_view text, int, int, const Rect&) override {
        glyphs += static_cast<long>(text.size());
    }

    // Each setter returns the value it replaces.
    Rgb SetTextColour(Rgb colour) override { return std::exchange(textColour_, colour); }
    Rgb SetBackgroundColour(Rgb colour) override { return std::exchange(backgroundColour_, colour); }
    BackgroundMode SetBackgroundMode(BackgroundMode mode) override { return std::exchange(mode_, mode); }

    long glyphs = 0;
    long fills = 0;

private:
    AdvanceFont* selected_ = nullptr;
    Rgb textColour_ = kBlack;
    Rgb backgroundColour_ = kWhite;
    BackgroundMode mode_ = BackgroundMode::Opaque;
};

}  // namespace lumenta::bench
