/*
 * Paints rectangles onto a QImage in logical pixels, with the image's device pixel ratio scaling
 * them, and reads pixels back. Each call that touches the image first draws the glyphs held back
 * by text drawing, so they land under whatever is painted next. Each painting call then tells the
 * change listener which rectangle changed.
 */
#include "platform/qt/qt_image_surface.h"

#include <QPainter>
#include <QtMath>

namespace lumenta {

ImageSurface::ImageSurface(QSize size) { Resize(size); }

void ImageSurface::FillRect(const Rect& rect, Rgb colour) {
    // A null image, as a zero size gives, has nothing to paint on.
    if (rect.empty() || image_.isNull()) return;
    DrawPendingGlyphs();
    QPainter painter(&image_);
    painter.fillRect(ToQRect(rect), ToQColor(colour));
    // The painter is ended before Changed, so the listener sees the finished picture.
    painter.end();
    Changed(ToQRect(rect));
}

void ImageSurface::FrameRect(const Rect& rect, Rgb colour) {
    if (rect.empty() || image_.isNull()) return;
    DrawPendingGlyphs();
    QPainter painter(&image_);
    painter.setPen(QPen(ToQColor(colour), 1));
    painter.setBrush(Qt::NoBrush);
    // One less in each direction, because a one-pixel pen covers the pixel just past the given
    // width and height.
    painter.drawRect(QRect(rect.left, rect.top, rect.width() - 1, rect.height() - 1));
    painter.end();
    Changed(ToQRect(rect));
}

Rgb ImageSurface::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= size_.width() || y >= size_.height()) return kBlack;
    const QImage& image = this->image();
    const qreal ratio = image.devicePixelRatio();
    // Converts logical to device pixels: at ratio 2, (10, 5) reads device pixel (20, 10). Going
    // through image() draws any held glyphs first.
    const int px = static_cast<int>(x * ratio), py = static_cast<int>(y * ratio);
    if (!image.valid(px, py)) return kBlack;
    QRgb p = image.pixel(px, py);
    return {static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
            static_cast<std::uint8_t>(qBlue(p))};
}

void ImageSurface::Resize(QSize size, qreal pixelRatio) {
    size = size.expandedTo(QSize(0, 0));
    if (pixelRatio <= 0) pixelRatio = 1.0;
    // With the same size and ratio the picture stays as it is.
    if (size == size_ && !image_.isNull() && pixelRatio == image_.devicePixelRatio()) return;
    DrawPendingGlyphs();
    // Rounded up so that no logical pixel is cut: 101 logical pixels at ratio 1.5 give 152.
    QImage next(QSize(qCeil(size.width() * pixelRatio), qCeil(size.height() * pixelRatio)), QImage::Format_RGB32);
    next.setDevicePixelRatio(pixelRatio);
    next.fill(Qt::white);
    // A window shrunk to nothing has no picture to keep, or none to keep it in.
    if (!image_.isNull() && !next.isNull()) {
        QPainter painter(&next);
        painter.drawImage(0, 0, image_);
    }
    image_ = std::move(next);
    size_ = size;
}

}  // namespace lumenta
