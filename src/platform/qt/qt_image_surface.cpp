#include "platform/qt/qt_image_surface.h"

#include <QPainter>

namespace lumenta {

ImageSurface::ImageSurface(QSize size) { Resize(size); }

void ImageSurface::FillRect(const Rect& rect, Rgb colour) {
    if (rect.empty() || image_.isNull()) return;
    QPainter painter(&image_);
    painter.fillRect(ToQRect(rect), ToQColor(colour));
    painter.end();
    Changed(ToQRect(rect));
}

void ImageSurface::FrameRect(const Rect& rect, Rgb colour) {
    if (rect.empty() || image_.isNull()) return;
    QPainter painter(&image_);
    painter.setPen(QPen(ToQColor(colour), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(rect.left, rect.top, rect.width() - 1, rect.height() - 1));
    painter.end();
    Changed(ToQRect(rect));
}

Rgb ImageSurface::PixelAt(int x, int y) const {
    if (!image_.valid(x, y)) return kBlack;
    QRgb p = image_.pixel(x, y);
    return {static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)), static_cast<std::uint8_t>(qBlue(p))};
}

void ImageSurface::Resize(QSize size) {
    size = size.expandedTo(QSize(0, 0));
    if (size == image_.size()) return;
    QImage next(size, QImage::Format_RGB32);
    next.fill(Qt::white);
    if (!image_.isNull()) {
        QPainter painter(&next);
        painter.drawImage(0, 0, image_);
    }
    image_ = std::move(next);
}

}  // namespace lumenta
