#pragma once
// A font for the engine's own text: glyph indexes and whole-pixel advances straight from the
// font, one glyph per UTF-16 unit, with no shaping and no bidi reordering.

#include <string_view>
#include <unordered_map>
#include <vector>

#include <QList>
#include <QRawFont>
#include <QRectF>
#include <QString>

#include "platform/surface.h"

namespace lumenta {

class QtFont : public PlatformFont {
public:
    // Face, cell height in pixels (0: the application's default size), weight and underline.
    explicit QtFont(const FontRequest& request);

    const QRawFont& raw() const { return raw_; }
    bool underline() const { return underline_; }
    const TextMetrics& metrics() const { return metrics_; }
    // The family the font was found in; Qt falls back to another one for an unknown face.
    QString familyName() const { return raw_.isValid() ? raw_.familyName() : QString(); }
    // False when the requested family was not found and another one stands in.
    bool matchesRequest() const { return matches_; }

    struct Glyph {
        quint32 index = 0;
        int advance = 0;  // whole pixels
    };
    // One UTF-16 unit's glyph, looked up once: a page asks for the same few dozen hundreds of
    // times.
    const Glyph& Of(char16_t unit) const;
    int Width(std::u16string_view text) const;
    int FitCount(std::u16string_view text, int maxWidth) const;
    // The glyph's ink relative to its origin on the baseline (y grows downwards).
    QRectF InkBounds(quint32 glyph) const;

private:
    QRawFont raw_;
    bool underline_ = false;
    bool matches_ = true;
    TextMetrics metrics_;
    mutable std::unordered_map<char16_t, Glyph> glyphs_;
    mutable std::unordered_map<quint32, QRectF> inks_;  // asked for every glyph drawn
};

// The installed families, each once; those that carry Hebrew letters have kHebrewCharset.
std::vector<FontFamily> QtFontFamilies();

// The family a request without a face gets: one with the Hebrew letters and points.
std::u16string QtDefaultFontFamily();

// Makes ListFontFamilies() and DefaultFontFamily() answer from Qt's font database. Call once a QGuiApplication exists.
void InstallQtFontFamilyLister();

}  // namespace lumenta
