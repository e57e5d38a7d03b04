#pragma once
// A font for the engine's own text: glyph indexes and whole-pixel advances straight from the
// font, one glyph per UTF-16 unit, with no shaping and no bidi reordering.

#include <memory>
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
    struct Glyph {
        quint32 index = 0;
        int advance = 0;  // whole pixels
    };

    // A face at one size and weight, and what has been looked up in it: fonts made from the
    // same request share one, so a style that differs only in colour or underline measures no
    // glyph a second time.
    class Face {
    public:
        // Face, cell height in pixels (0: the application's default size) and weight. With
        // `designMetrics` the advances are the outlines' own, not fitted to the pixel grid: on
        // paper each glyph then stands where a reader of the file expects it.
        Face(std::u16string_view face, int height, int weight, bool designMetrics = false);
        // The same face and weight as `sibling` at another cell height: its font engine is
        // copied at the new size instead of being looked for again.
        Face(const Face& sibling, int height);

        // Whether a face of the same name and weight can be made from this one.
        bool CanLendSize() const { return raw_.isValid() && !fellBack_; }

    private:
        friend class QtFont;
        void FitCell(int cell);

        QRawFont raw_;
        bool matches_ = true;
        bool fellBack_ = false;  // the request could not be made: the default stands in
        bool designMetrics_ = false;
        TextMetrics metrics_;
        mutable std::unordered_map<char16_t, Glyph> glyphs_;
        mutable std::unordered_map<quint32, QRectF> inks_;  // asked for every glyph drawn
    };

    // Face, cell height in pixels (0: the application's default size), weight and underline.
    explicit QtFont(const FontRequest& request);
    // The request's face, shared with the other fonts made from it; the underline its own.
    QtFont(std::shared_ptr<const Face> face, bool underline);

    const QRawFont& raw() const { return face_->raw_; }
    bool underline() const { return underline_; }
    const TextMetrics& metrics() const { return face_->metrics_; }
    const std::shared_ptr<const Face>& face() const { return face_; }
    // The family the font was found in; Qt falls back to another one for an unknown face.
    QString familyName() const { return raw().isValid() ? raw().familyName() : QString(); }
    // False when the requested family was not found and another one stands in.
    bool matchesRequest() const { return face_->matches_; }

    // One UTF-16 unit's glyph, looked up once: a page asks for the same few dozen hundreds of
    // times.
    const Glyph& Of(char16_t unit) const;
    int Width(std::u16string_view text) const;
    int FitCount(std::u16string_view text, int maxWidth) const;
    // The glyph's ink relative to its origin on the baseline (y grows downwards).
    QRectF InkBounds(quint32 glyph) const;

private:
    std::shared_ptr<const Face> face_;
    bool underline_ = false;
};

// The installed families from Qt's font database; those that carry Hebrew letters have
// kHebrewCharset. A QGuiApplication must exist while it answers.
std::unique_ptr<FontFamilies> MakeQtFontFamilies();

}  // namespace lumenta
