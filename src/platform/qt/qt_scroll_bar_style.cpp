/*
 * Draws scroll bars through the base style, except that a tall one under a plain whole-pixel
 * translation is painted band by band into one premultiplied picture, which is then copied onto
 * the real painter band by band. drawComplexControl checks eligibility with CanDrawInBands, builds
 * a Key from the option and widget, and redraws the picture only when that key differs from the
 * one kept. A picture with any pixel that is not fully opaque is discarded, and the base style
 * draws directly instead. ScrollBarStyle hands out one shared instance parented to the
 * application.
 */
#include "platform/qt/qt_scroll_bar_style.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionSlider>

#include <algorithm>
#include <cmath>

namespace lumenta {

namespace {

// Only where the picture copied back lands on exactly the pixels it was drawn for.
bool CanDrawInBands(const QStyleOptionComplex& option, const QPainter& painter) {
    // A rect of kBandRows rows or fewer is a single band, so it gains nothing: a height of 95
    // draws directly, while 96 is banded.
    if (option.rect.height() <= BandedScrollBarStyle::kBandRows) return false;
    const QTransform transform = painter.deviceTransform();
    // Scaling, rotation or a fractional offset would land the copied pixels somewhere other than
    // where they were drawn.
    if (transform.type() > QTransform::TxTranslate) return false;
    if (transform.dx() != std::round(transform.dx()) || transform.dy() != std::round(transform.dy())) return false;
    const QPaintDevice* device = painter.device();
    // Any other pixel ratio, opacity or composition mode would make the copy differ from drawing
    // in place.
    return device && device->devicePixelRatio() == 1.0 && painter.opacity() == 1.0 &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

// An image with no rows counts as opaque.
bool Opaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (!std::all_of(line, line + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; })) return false;
    }
    return true;
}

}  // namespace

BandedScrollBarStyle::Key BandedScrollBarStyle::KeyOf(const QStyleOptionComplex& option, const QWidget* widget) {
    Key key;
    key.rect = option.rect;
    key.state = static_cast<int>(option.state);
    key.subControls = static_cast<int>(option.subControls);
    key.activeSubControls = static_cast<int>(option.activeSubControls);
    key.direction = static_cast<int>(option.direction);
    key.palette = option.palette.cacheKey();
    key.widget = widget;
    key.styleObject = option.styleObject;
    // Only a slider option fills these fields; for any other option they keep their zero defaults.
    if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(&option)) {
        key.minimum = slider->minimum;
        key.maximum = slider->maximum;
        key.sliderPosition = slider->sliderPosition;
        key.sliderValue = slider->sliderValue;
        key.singleStep = slider->singleStep;
        key.pageStep = slider->pageStep;
        key.orientation = static_cast<int>(slider->orientation);
        key.upsideDown = slider->upsideDown;
    }
    return key;
}

QImage BandedScrollBarStyle::DrawInBands(const QStyleOptionComplex& option, const QPainter& painter,
                                         const QWidget* widget) const {
    const QRect rect = option.rect;
    QImage picture(rect.size(), QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull()) return {};
    // Example: a height of 200 gives bands starting at rows 0, 95 and 190, of 95, 95 and 10 rows.
    for (int top = 0; top < rect.height(); top += kBandRows) {
        // The band's rows of the picture, drawn in place.
        QImage band(picture.scanLine(top), rect.width(), std::min(kBandRows, rect.height() - top),
                    picture.bytesPerLine(), QImage::Format_ARGB32_Premultiplied);
        band.fill(Qt::transparent);
        QPainter bandPainter(&band);
        bandPainter.setFont(painter.font());
        bandPainter.setPen(painter.pen());
        bandPainter.setBrush(painter.brush());
        bandPainter.setBackground(painter.background());
        bandPainter.setLayoutDirection(painter.layoutDirection());
        bandPainter.setRenderHints(painter.renderHints());
        // Shifts the rect's row `top` onto the band's row 0.
        bandPainter.translate(-rect.left(), -rect.top() - top);
        // Calls the base style directly, so this override is not entered again.
        QProxyStyle::drawComplexControl(CC_ScrollBar, &option, &bandPainter, widget);
    }
    return Opaque(picture) ? picture : QImage();
}

void BandedScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                              QPainter* painter, const QWidget* widget) const {
    if (control != CC_ScrollBar || !option || !painter || !CanDrawInBands(*option, *painter)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const Key key = KeyOf(*option, widget);
    // One picture is kept, and a null picture is always drawn again.
    if (lastPicture_.isNull() || !(key == lastKey_)) {
        lastPicture_ = DrawInBands(*option, *painter, widget);
        lastKey_ = key;
    }
    // A non-opaque result is also drawn directly, and because no picture is kept, it is redrawn on
    // every call.
    if (lastPicture_.isNull()) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // Copied in bands too: a copy under a clip is a fill of as many rows as it has.
    const QRect rect = option->rect;
    for (int top = 0; top < rect.height(); top += kBandRows) {
        const int rows = std::min(kBandRows, rect.height() - top);
        painter->drawImage(QPoint(rect.left(), rect.top() + top), lastPicture_, QRect(0, top, rect.width(), rows));
    }
}

// QPointer turns null once the application deletes the style, so a later call makes a new one.
QStyle* ScrollBarStyle() {
    static QPointer<BandedScrollBarStyle> style;
    if (!style) {
        style = new BandedScrollBarStyle;
        style->setParent(qApp);
    }
    return style;
}

}  // namespace lumenta
