/*
 * Draws on a borrowed QPainter with the screen surface's placement, batching glyphs so a page's
 * text comes out in runs. DrawText appends glyph indexes and baseline positions to the held lists,
 * and Flush draws them as one QGlyphRun. A change of font, colour or line band, any fill or frame,
 * and destruction all flush first, so drawing keeps the order of calls. A lone non-spacing mark is
 * filled as a path rather than placed as a glyph.
 */
#include "platform/qt/qt_painter_surface.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QChar>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>

#include "platform/qt/qt_image_surface.h"

namespace lumenta {
namespace {

// True only for a single code unit whose Unicode category is non-spacing mark.
bool IsLoneMark(std::u16string_view text) {
    return text.size() == 1 && QChar(text[0]).category() == QChar::Mark_NonSpacing;
}

}  // namespace

PainterSurface::PainterSurface(QPainter& painter, QSize size) : painter_(painter), size_(size) {}

PainterSurface::~PainterSurface() { Flush(); }

void PainterSurface::FillRect(const Rect& rect, Rgb colour) {
    if (rect.empty()) return;
    // Held text is drawn before the fill, so the fill lands above it, in call order.
    Flush();
    painter_.fillRect(ToQRect(rect), ToQColor(colour));
}

void PainterSurface::FrameRect(const Rect& rect, Rgb colour) {
    if (rect.empty()) return;
    Flush();
    // Four thin bars rather than a stroked outline: the same pixels as on the screen.
    const QColor c = ToQColor(colour);
    // Each bar is one pixel inside the rect: for left 10 and right 20, the right bar sits at x 19.
    painter_.fillRect(QRect(rect.left, rect.top, rect.width(), 1), c);
    painter_.fillRect(QRect(rect.left, rect.bottom - 1, rect.width(), 1), c);
    painter_.fillRect(QRect(rect.left, rect.top, 1, rect.height()), c);
    painter_.fillRect(QRect(rect.right - 1, rect.top, 1, rect.height()), c);
}

Rgb PainterSurface::PixelAt(int, int) const { return kWhite; }

FontOwner PainterSurface::CreateFont(const FontRequest& request) {
    // Only the request's face, height, weight and underline are passed on.
    return std::make_unique<QtFont>(std::make_shared<const QtFont::Face>(request.face, request.height, request.weight,
                                                                         true),
                                    request.underline);
}

PlatformFont* PainterSurface::SelectFont(PlatformFont* font) {
    // The dynamic_cast turns a font that is not a QtFont into null, which then draws with the
    // default font. The previous selection is returned.
    return std::exchange(font_, dynamic_cast<QtFont*>(font));
}

const QtFont& PainterSurface::CurrentFont() {
    if (font_ != nullptr) return *font_;
    // Made on first need, with an empty face, height 0 and weight 400.
    if (!defaultFont_)
        defaultFont_ = std::make_unique<QtFont>(std::make_shared<const QtFont::Face>(u"", 0, 400, true), false);
    return *defaultFont_;
}

TextMetrics PainterSurface::GetTextMetrics() { return CurrentFont().metrics(); }

int PainterSurface::TextWidth(std::u16string_view text) { return CurrentFont().Width(text); }

int PainterSurface::FitCount(std::u16string_view text, int maxWidth) { return CurrentFont().FitCount(text, maxWidth); }

Rgb PainterSurface::SetTextColour(Rgb colour) { return std::exchange(textColour_, colour); }

Rgb PainterSurface::SetBackgroundColour(Rgb colour) { return std::exchange(backgroundColour_, colour); }

BackgroundMode PainterSurface::SetBackgroundMode(BackgroundMode mode) { return std::exchange(backgroundMode_, mode); }

void PainterSurface::DrawTextCentred(std::u16string_view text, const Rect& box) {
    const QtFont& font = CurrentFont();
    const int top = box.top + (box.height() - font.metrics().height) / 2;
    if (IsLoneMark(text)) {
        // A lone mark is centred by its ink rather than its width, so the ink's centre lands on
        // the box's centre.
        const QRectF ink = font.InkBounds(font.Of(text.front()).index);
        DrawText(text, box.left + box.width() / 2.0 - ink.center().x(), top, box);
        return;
    }
    // For a box 30 wide and text 20 wide, the text starts 5 in from the left.
    DrawText(text, box.left + (box.width() - font.Width(text)) / 2, top, box);
}

void PainterSurface::DrawTextAt(std::u16string_view text, int x, int y, const Rect& clip) {
    DrawText(text, x, y, clip);
}

void PainterSurface::DrawText(std::u16string_view text, qreal x, int top, const Rect& clip) {
    // The clip is cut to the page, and nothing is drawn for empty text or a clip that lies off the
    // page.
    const QRect area = ToQRect(clip) & QRect(QPoint(0, 0), size_);
    if (text.empty() || area.isEmpty()) return;
    const QtFont& font = CurrentFont();
    // The origin is on the baseline, one ascent below the line's top.
    const QPointF origin(x, top + font.metrics().ascent);
    // Text is clipped to its own line, above and below, as on the screen.
    const QRect band(0, area.top(), size_.width(), area.height());
    if (IsLoneMark(text)) {
        // A point in a box of its own is ink, not text: as a glyph it would stand between
        // letters and split each pointed word in two for whoever reads the file's text.
        const QPainterPath ink = font.raw().pathForGlyph(font.Of(text.front()).index).translated(origin);
        painter_.save();
        painter_.setClipRect(band);
        painter_.fillPath(ink, ToQColor(textColour_));
        painter_.restore();
        return;
    }
    // A run holds one font, one colour and one band, so any change draws the run held so far.
    if (!heldGlyphs_.isEmpty() && (heldFont_ != font.raw() || heldColour_ != textColour_ || heldBand_ != band)) Flush();
    int width = 0;
    const qsizetype first = heldGlyphs_.size();
    // One glyph per UTF-16 unit, with no shaping; each advance moves x along by the glyph's width.
    for (char16_t unit : text) {
        const QtFont::Glyph& glyph = font.Of(unit);
        heldGlyphs_.append(glyph.index);
        heldPositions_.append(origin + QPointF(width, 0));
        width += glyph.advance;
    }
    // The background must lie above earlier held text but below the new glyphs. So the new glyphs
    // are taken out, the older ones flushed, the background filled within the clip, and the new
    // glyphs put back.
    if (backgroundMode_ == BackgroundMode::Opaque && width > 0) {
        // The cell's background goes under the glyphs: those just held wait for it.
        const QList<quint32> glyphs = heldGlyphs_.mid(first);
        const QList<QPointF> positions = heldPositions_.mid(first);
        heldGlyphs_.resize(first);
        heldPositions_.resize(first);
        Flush();
        painter_.save();
        painter_.setClipRect(area);
        painter_.fillRect(QRectF(x, top, width, font.metrics().height), ToQColor(backgroundColour_));
        painter_.restore();
        heldGlyphs_ = glyphs;
        heldPositions_ = positions;
    }
    heldFont_ = font.raw();
    heldColour_ = textColour_;
    heldBand_ = band;
    if (font.underline() && width > 0) {
        // Thickness and offset are rounded and kept at least 1, so a line thickness of 0.4 still
        // draws one pixel.
        const qreal thickness = std::max<qreal>(1.0, std::round(font.raw().lineThickness()));
        const qreal below = std::max<qreal>(1.0, std::round(font.raw().underlinePosition()));
        painter_.fillRect(QRectF(origin.x(), origin.y() + below, width, thickness), ToQColor(textColour_));
    }
}

void PainterSurface::Flush() {
    // With nothing held it returns at once, so repeated calls do nothing extra.
    if (heldGlyphs_.isEmpty()) return;
    QGlyphRun run;
    run.setRawFont(heldFont_);
    run.setGlyphIndexes(heldGlyphs_);
    run.setPositions(heldPositions_);
    painter_.save();
    painter_.setClipRect(heldBand_);
    painter_.setPen(ToQColor(heldColour_));
    // The positions are already absolute, so the run is drawn at 0,0 and clipped to its own band.
    painter_.drawGlyphRun(QPointF(0, 0), run);
    painter_.restore();
    heldGlyphs_.clear();
    heldPositions_.clear();
}

}  // namespace lumenta
