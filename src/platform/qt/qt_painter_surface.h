#pragma once
// A drawing surface over a painter that is already open on a page (a printer's or a PDF
// file's): the same glyphs, placed as on the screen, as real text of an embedded font.

#include <memory>
#include <string_view>

#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QRect>

#include "platform/qt/qt_font.h"
#include "platform/surface.h"

class QPainter;

namespace lumenta {

class PainterSurface final : public Surface {
public:
    // `painter` (borrowed, open for as long as this lives) draws in units of `size`.
    PainterSurface(QPainter& painter, QSize size);
    ~PainterSurface() override;

    int width() const override { return size_.width(); }
    int height() const override { return size_.height(); }
    void FillRect(const Rect& rect, Rgb colour) override;
    void FrameRect(const Rect& rect, Rgb colour) override;
    // A page cannot be read back: white, as a fresh sheet.
    Rgb PixelAt(int x, int y) const override;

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

    // Draws what is still held; before the page ends.
    void Flush();

private:
    const QtFont& CurrentFont();
    void DrawText(std::u16string_view text, qreal x, int top, const Rect& clip);

    QPainter& painter_;
    QSize size_;
    QtFont* font_ = nullptr;  // borrowed; none: the default font
    std::unique_ptr<QtFont> defaultFont_;
    Rgb textColour_ = kBlack;
    Rgb backgroundColour_ = kWhite;
    BackgroundMode backgroundMode_ = BackgroundMode::Opaque;
    // The glyphs of one line in one font and colour, drawn as one run: a reader of the file
    // then finds words, not letters scattered one per text object.
    QRawFont heldFont_;
    Rgb heldColour_ = kBlack;
    QRect heldBand_;
    QList<quint32> heldGlyphs_;
    QList<QPointF> heldPositions_;  // absolute, on the baseline
};

}  // namespace lumenta
