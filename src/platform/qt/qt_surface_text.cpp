// The text side of ImageSurface: glyphs placed one per character at the font's own advances,
// left to right as given, never reordered or shaped.
#include <algorithm>
#include <cmath>
#include <utility>

#include <QChar>
#include <QGlyphRun>
#include <QPainter>

#include "platform/qt/qt_image_surface.h"

namespace lumenta {
namespace {

// A point on its own has no advance of its own to centre by: its ink is centred instead.
bool IsLoneMark(std::u16string_view text) {
    return text.size() == 1 && QChar(text[0]).category() == QChar::Mark_NonSpacing;
}

}  // namespace

FontOwner ImageSurface::CreateFont(const FontRequest& request) {
    std::erase_if(faces_, [](const MadeFace& made) { return made.face.expired(); });
    // The same face at another size is the same font file: no need to look for it again.
    std::shared_ptr<const QtFont::Face> sibling;
    for (const MadeFace& made : faces_) {
        if (made.name != request.face || made.weight != request.weight) continue;
        std::shared_ptr<const QtFont::Face> face = made.face.lock();
        if (!face) continue;
        if (made.height == request.height) return std::make_unique<QtFont>(std::move(face), request.underline);
        if (!sibling && face->CanLendSize()) sibling = std::move(face);
    }
    auto font = sibling ? std::make_unique<QtFont>(std::make_shared<const QtFont::Face>(*sibling, request.height),
                                                   request.underline)
                        : std::make_unique<QtFont>(request);
    faces_.push_back({request.face, request.height, request.weight, font->face()});
    return font;
}

PlatformFont* ImageSurface::SelectFont(PlatformFont* font) { return std::exchange(font_, dynamic_cast<QtFont*>(font)); }

const QtFont& ImageSurface::CurrentFont() {
    if (font_ != nullptr) return *font_;
    if (!defaultFont_) defaultFont_ = std::make_unique<QtFont>(FontRequest{});
    return *defaultFont_;
}

TextMetrics ImageSurface::GetTextMetrics() { return CurrentFont().metrics(); }

int ImageSurface::TextWidth(std::u16string_view text) { return CurrentFont().Width(text); }

int ImageSurface::FitCount(std::u16string_view text, int maxWidth) { return CurrentFont().FitCount(text, maxWidth); }

Rgb ImageSurface::SetTextColour(Rgb colour) { return std::exchange(textColour_, colour); }

Rgb ImageSurface::SetBackgroundColour(Rgb colour) { return std::exchange(backgroundColour_, colour); }

BackgroundMode ImageSurface::SetBackgroundMode(BackgroundMode mode) { return std::exchange(backgroundMode_, mode); }

void ImageSurface::DrawTextCentred(std::u16string_view text, const Rect& box) {
    const QtFont& font = CurrentFont();
    const int top = box.top + (box.height() - font.metrics().height) / 2;
    if (IsLoneMark(text)) {
        const QRectF ink = font.InkBounds(font.Of(text.front()).index);
        DrawText(text, box.left + box.width() / 2.0 - ink.center().x(), top, box);
        return;
    }
    DrawText(text, box.left + (box.width() - font.Width(text)) / 2, top, box);
}

void ImageSurface::DrawTextAt(std::u16string_view text, int x, int y, const Rect& clip) { DrawText(text, x, y, clip); }

void ImageSurface::DrawText(std::u16string_view text, qreal x, int top, const Rect& clip) {
    const QRect area = ToQRect(clip) & QRect(QPoint(0, 0), size_);
    if (text.empty() || area.isEmpty()) return;
    const QtFont& font = CurrentFont();
    const QPointF origin(x, top + font.metrics().ascent);
    QList<quint32>& glyphs = runGlyphs_;
    QList<QPointF>& positions = runPositions_;
    glyphs.clear();
    positions.clear();
    int width = 0;
    for (char16_t unit : text) {
        const QtFont::Glyph& glyph = font.Of(unit);
        glyphs.append(glyph.index);
        positions.append(QPointF(width, 0));
        width += glyph.advance;
    }
    const bool opaque = backgroundMode_ == BackgroundMode::Opaque && width > 0;
    if (!opaque && !font.underline() && HoldGlyphs(font, glyphs, positions, origin, area)) {
        Changed(area);
        return;
    }

    DrawPendingGlyphs();
    QPainter painter(&image_);
    painter.setClipRect(area);
    if (opaque) painter.fillRect(QRectF(x, top, width, font.metrics().height), ToQColor(backgroundColour_));
    QGlyphRun run;
    run.setRawFont(font.raw());
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter.setPen(ToQColor(textColour_));
    painter.drawGlyphRun(origin, run);
    // Drawn here rather than by the glyph run, which leaves it out on a dense image; from the
    // origin, so an underline starts where the run does.
    if (font.underline() && width > 0) {
        const qreal thickness = std::max<qreal>(1.0, std::round(font.raw().lineThickness()));
        const qreal below = std::max<qreal>(1.0, std::round(font.raw().underlinePosition()));
        painter.fillRect(QRectF(origin.x(), origin.y() + below, width, thickness), ToQColor(textColour_));
    }
    painter.end();
    Changed(area);
}

bool ImageSurface::HoldGlyphs(const QtFont& font, const QList<quint32>& glyphs, const QList<QPointF>& positions,
                              QPointF origin, const QRect& area) {
    // Hinted glyphs are drawn at whole pixels: one placed between two may land a pixel to
    // either side of where it was asked for.
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const QPointF at = origin + positions[i];
        const QRectF ink = font.InkBounds(glyphs[i]).translated(at);
        const qreal slack = at.x() == std::floor(at.x()) ? 0 : 1;
        if (!ink.isEmpty() && (ink.left() < area.left() + slack || ink.right() > area.right() + 1 - slack))
            return false;
    }
    // Text is clipped to its own line, above and below, whatever its ink: a band of the image.
    const QRect band(0, area.top(), size_.width(), area.height());
    const QColor colour = ToQColor(textColour_);
    if (!pending_.glyphs.isEmpty() &&
        (pending_.font != font.raw() || pending_.colour != colour || pending_.band != band))
        DrawPendingGlyphs();
    pending_.font = font.raw();
    pending_.colour = colour;
    pending_.band = band;
    pending_.glyphs.append(glyphs);
    for (const QPointF& position : positions) pending_.positions.append(origin + position);
    return true;
}

void ImageSurface::DrawPendingGlyphs() {
    if (pending_.glyphs.isEmpty()) return;
    {
        QGlyphRun run;
        run.setRawFont(pending_.font);
        run.setGlyphIndexes(pending_.glyphs);
        run.setPositions(pending_.positions);
        QPainter painter(&image_);
        painter.setClipRect(pending_.band);
        painter.setPen(pending_.colour);
        painter.drawGlyphRun(QPointF(0, 0), run);
    }
    // The run has let go of the lists: they keep their room for the next glyphs.
    pending_.glyphs.clear();
    pending_.positions.clear();
}

}  // namespace lumenta
