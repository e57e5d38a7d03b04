#pragma once

#include <QImage>
#include <QProxyStyle>

namespace lumenta {

// The application's own style, except that a tall scroll bar is drawn in bands. Drawn whole,
// each of its full-height fills is more rows than Qt paints on one thread, so Qt hands them to
// worker threads and waits; at start that hand-over costs more than the drawing. Each band is
// drawn into its own rows of one picture (the style may set a clip of its own, so a band cannot
// be a clip on the widget), which is then copied whole; the result is the same, pixel for
// pixel. The last picture is kept: a window is painted more than once with nothing changed.
class BandedScrollBarStyle final : public QProxyStyle {
public:
    // Fewer rows than Qt splits across threads (it splits from 96).
    static constexpr int kBandRows = 95;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;

private:
    // Everything of the request the picture depends on.
    struct Key {
        QRect rect;
        int state = 0, subControls = 0, activeSubControls = 0;
        int minimum = 0, maximum = 0, sliderPosition = 0, sliderValue = 0, singleStep = 0, pageStep = 0;
        int orientation = 0, direction = 0;
        bool upsideDown = false;
        qint64 palette = 0;
        const void* widget = nullptr;
        const void* styleObject = nullptr;
        bool operator==(const Key&) const = default;
    };

    static Key KeyOf(const QStyleOptionComplex& option, const QWidget* widget);
    // Null when some pixel is not opaque: copying it would blend what is beneath twice.
    QImage DrawInBands(const QStyleOptionComplex& option, const QPainter& painter, const QWidget* widget) const;

    mutable Key lastKey_;
    mutable QImage lastPicture_;
};

// One style for every scroll bar of the program; it goes with the application.
QStyle* ScrollBarStyle();

}  // namespace lumenta
