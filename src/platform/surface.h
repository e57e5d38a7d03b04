#pragma once
// A drawing surface: what is drawn stays until something draws over it. A window's surface is
// its backing image, which the window shows whenever it is painted. The text primitives
// (fonts, measuring, drawing runs) extend this role.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/role.h"

namespace lumenta {

// A font made by a surface. Owned by whoever created it; a surface keeps only a borrowed
// pointer to the font selected into it.
class PlatformFont {
public:
    virtual ~PlatformFont() = default;
};
using FontOwner = std::unique_ptr<PlatformFont>;

// The cell height in pixels a font request of height 0 gets: between the small (14) and large
// (20) heights that styles take when no size was chosen.
inline constexpr int kDefaultCellHeight = 16;

struct FontRequest {
    std::u16string face;  // family name; empty: the platform's default family
    int height = 0;       // character cell height in pixels; 0: kDefaultCellHeight
    int weight = 400;     // 400 normal, 700 bold
    bool underline = false;
};

struct TextMetrics {
    int height = 0;  // cell height: ascent + descent
    int ascent = 0;
    int descent = 0;
    int maxCharWidth = 0;
    int averageCharWidth = 0;
    int externalLeading = 0;
};

enum class BackgroundMode { Transparent, Opaque };

// Character set of a font family as the font chooser lists it; 177 marks Hebrew support.
inline constexpr int kHebrewCharset = 177;
inline constexpr int kDefaultCharset = 1;

struct FontFamily {
    std::u16string name;
    int charset = kDefaultCharset;
};

// The font families installed: the fonts role beside the surfaces that draw in them.
class FontFamilies {
public:
    virtual ~FontFamilies() = default;

    // Each family once, Hebrew-capable ones with kHebrewCharset.
    virtual std::vector<FontFamily> ListFontFamilies() = 0;
    // The family a font request without a face is drawn in.
    virtual std::u16string DefaultFontFamily() = 0;
};

// The calls, each answered by the installed FontFamilies; none and empty while none is.
inline std::vector<FontFamily> ListFontFamilies() {
    return AskRole<FontFamilies>([](FontFamilies& role) { return role.ListFontFamilies(); });
}
inline std::u16string DefaultFontFamily() {
    return AskRole<FontFamilies>([](FontFamilies& role) { return role.DefaultFontFamily(); });
}

class Surface {
public:
    virtual ~Surface() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void FillRect(const Rect& rect, Rgb colour) = 0;
    // A one-pixel outline just inside `rect`.
    virtual void FrameRect(const Rect& rect, Rgb colour) = 0;
    // The colour at (x, y); black outside the surface.
    virtual Rgb PixelAt(int x, int y) const = 0;

    // Text. Characters go out exactly as given: one glyph each, the font's own advances, left
    // to right, no reordering and no shaping.
    virtual FontOwner CreateFont(const FontRequest& request) = 0;
    // Selects `font` (none: the surface's default font) and returns the one selected before.
    virtual PlatformFont* SelectFont(PlatformFont* font) = 0;
    virtual TextMetrics GetTextMetrics() = 0;  // of the selected font
    virtual int TextWidth(std::u16string_view text) = 0;
    // How many leading characters of `text` fit within `maxWidth` pixels.
    virtual int FitCount(std::u16string_view text, int maxWidth) = 0;
    // One line centred horizontally and vertically in `box`, clipped to it, in the text colour;
    // in opaque mode the text's cell is first painted in the background colour.
    virtual void DrawTextCentred(std::u16string_view text, const Rect& box) = 0;
    // One line with its cell's top-left corner at (x, y), clipped to `clip`.
    virtual void DrawTextAt(std::u16string_view text, int x, int y, const Rect& clip) = 0;
    virtual Rgb SetTextColour(Rgb colour) = 0;  // each returns the previous value
    virtual Rgb SetBackgroundColour(Rgb colour) = 0;
    virtual BackgroundMode SetBackgroundMode(BackgroundMode mode) = 0;
};

// Puts the font that was selected before back into the surface when it goes, whichever way the
// scope ends: `kept` is what the selection that opened the scope returned.
class KeptFont {
public:
    KeptFont(Surface& surface, PlatformFont* kept) : surface_(surface), kept_(kept) {}
    ~KeptFont() { surface_.SelectFont(kept_); }
    KeptFont(const KeptFont&) = delete;
    KeptFont& operator=(const KeptFont&) = delete;

private:
    Surface& surface_;
    PlatformFont* kept_;
};

}  // namespace lumenta
