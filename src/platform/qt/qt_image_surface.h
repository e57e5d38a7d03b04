#pragma once
// A drawing surface over a QImage: a window's backing image, or a scratch image for an
// owner-drawn control.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QImage>

#include "platform/qt/qt_font.h"
#include "platform/surface.h"

namespace lumenta {

class ImageSurface : public Surface {
public:
    ImageSurface() = default;
    explicit ImageSurface(QSize size);

    int width() const override { return size_.width(); }
    int height() const override { return size_.height(); }
    void FillRect(const Rect& rect, Rgb colour) override;
    void FrameRect(const Rect& rect, Rgb colour) override;
    Rgb PixelAt(int x, int y) const override;

    // Text, in qt_surface_text.cpp.
    FontOwner CreateFont(const FontRequest& request) override;
    PlatformFont* SelectFont(PlatformFont* font) override;
    TextMetrics GetTextMetrics() override;
    int TextWidth(std::u16string_view text) override;
    int FitCount(std::u16string_view text, int maxWidth) override;
    void DrawTextCentred(std::u16string_view text, const Rect& box) override;
    void DrawTextAt(std::u16string_view text, int x, int y, const Rect& clip) override;
    Rgb SetTextColour(Rgb colour) override;
    Rgb SetBackgroundColour(Rgb colour) override;
    BackgroundMode SetBackgroundMode(BackgroundMode mode) override;

    // Keeps what fits of the old picture; new parts are white. `size` is in logical pixels;
    // the image holds `pixelRatio` device pixels for each, so text stays sharp on dense screens.
    void Resize(QSize size, qreal pixelRatio = 1.0);
    QImage& image() {
        DrawPendingGlyphs();
        return image_;
    }
    const QImage& image() const {
        const_cast<ImageSurface*>(this)->DrawPendingGlyphs();
        return image_;
    }
    // Told about every changed rectangle, so the window can show it.
    void SetChangeListener(std::function<void(const QRect&)> listener) { changed_ = std::move(listener); }
    void Changed(const QRect& rect) {
        if (changed_) changed_(rect);
    }

protected:
    // Text is mostly one character at a time; glyphs whose ink lies across their clip's width
    // wait here and are drawn together, before anything else touches the image. False: draw
    // them now.
    // `positions` are from `origin`, on the baseline.
    virtual bool HoldGlyphs(const QtFont& font, const QList<quint32>& glyphs, const QList<QPointF>& positions,
                            QPointF origin, const QRect& area);

private:
    const QtFont& CurrentFont();
    // Draws `text` with its cell's top-left corner at (x, top), clipped to `clip`.
    void DrawText(std::u16string_view text, qreal x, int top, const Rect& clip);
    void DrawPendingGlyphs();

    struct PendingGlyphs {
        QRawFont font;
        QColor colour;
        QList<quint32> glyphs;
        QList<QPointF> positions;  // absolute, on the baseline
        QRect band;                // the lines the glyphs are clipped to
    };

    QImage image_;
    QSize size_;  // logical
    std::function<void(const QRect&)> changed_;
    QtFont* font_ = nullptr;               // borrowed; none: the default font
    std::unique_ptr<QtFont> defaultFont_;  // made when first needed
    Rgb textColour_ = kBlack;
    Rgb backgroundColour_ = kWhite;
    BackgroundMode backgroundMode_ = BackgroundMode::Opaque;
    PendingGlyphs pending_;
    // The glyphs of the text being drawn, kept between calls: most texts are one letter or point.
    QList<quint32> runGlyphs_;
    QList<QPointF> runPositions_;
    // The faces of the fonts made here, by request, for as long as a font still uses them.
    struct MadeFace {
        std::u16string name;
        int height = 0;
        int weight = 0;
        std::weak_ptr<const QtFont::Face> face;
    };
    std::vector<MadeFace> faces_;
};

inline QRect ToQRect(const Rect& r) { return QRect(r.left, r.top, r.width(), r.height()); }
inline QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

}  // namespace lumenta
