// The banded scroll bar gives the pixels the application's style gives, and falls back to it
// wherever bands could not give them.
#include "platform/qt/qt_scroll_bar_style.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QStyleOptionSlider>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>

namespace lumenta {
namespace {

// QScrollBar's own option, which its paint event builds the same way.
class OptionBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;
    QStyleOptionSlider Option() const {
        QStyleOptionSlider option;
        initStyleOption(&option);
        option.subControls = QStyle::SC_All;
        return option;
    }
};

struct BarCase {
    const char* name;
    int height, maximum, pageStep, value;
    QStyle::SubControl active = QStyle::SC_None;
    bool sunken = false;
};

void PrintTo(const BarCase& c, std::ostream* os) { *os << c.name; }

class BandedScrollBar : public ::testing::TestWithParam<BarCase> {
protected:
    // The bar drawn by `style` onto an opaque picture of its own size, through `transform`: the
    // picture's edges are the widget's, which the style cannot draw past.
    static QImage Draw(const QStyle& style, const QStyleOptionSlider& option, const QWidget& bar,
                       const QTransform& transform = QTransform()) {
        QImage picture(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(QColor(12, 200, 90));
        QPainter painter(&picture);
        painter.setTransform(transform);
        style.drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, &bar);
        return picture;
    }

    void SetUp() override {
        const BarCase& c = GetParam();
        bar_ = std::make_unique<OptionBar>(Qt::Vertical);
        bar_->resize(16, c.height);
        bar_->setRange(0, c.maximum);
        bar_->setPageStep(c.pageStep);
        bar_->setValue(c.value);
        option_ = bar_->Option();
        option_.activeSubControls = c.active;
        if (c.sunken) option_.state |= QStyle::State_Sunken;
    }

    std::unique_ptr<OptionBar> bar_;
    QStyleOptionSlider option_;
};

TEST_P(BandedScrollBar, DrawsWhatTheApplicationStyleDraws) {
    const QImage expected = Draw(*QApplication::style(), option_, *bar_);
    EXPECT_EQ(Draw(*ScrollBarStyle(), option_, *bar_), expected);
    EXPECT_EQ(Draw(*ScrollBarStyle(), option_, *bar_), expected) << "the kept picture, copied again";
}

TEST_P(BandedScrollBar, ScaledOrMovedByPartsOfAPixelFallsBackToTheStyle) {
    for (const QTransform& transform : {QTransform::fromScale(1.5, 1.5), QTransform::fromTranslate(0.5, 0)}) {
        EXPECT_EQ(Draw(*ScrollBarStyle(), option_, *bar_, transform),
                  Draw(*QApplication::style(), option_, *bar_, transform));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bars, BandedScrollBar,
    ::testing::Values(BarCase{"ShorterThanABand", 60, 100, 10, 0},
                      BarCase{"ExactlyOneBand", BandedScrollBarStyle::kBandRows, 100, 10, 50},
                      BarCase{"OneRowMore", BandedScrollBarStyle::kBandRows + 1, 100, 10, 50},
                      BarCase{"TallAtTheTop", 600, 300, 40, 0}, BarCase{"TallInTheMiddle", 617, 300, 40, 151},
                      BarCase{"TallAtTheEnd", 640, 300, 40, 300}, BarCase{"NoRange", 500, 0, 1, 0},
                      BarCase{"UpArrowPressed", 600, 300, 40, 20, QStyle::SC_ScrollBarSubLine, true},
                      BarCase{"SliderHovered", 600, 300, 40, 120, QStyle::SC_ScrollBarSlider}),
    [](const auto& info) { return std::string(info.param.name); });

// As the window shows it: a bar inside its window, the window grabbed whole (the bar drawn at an
// offset), and grabbed again.
TEST(BandedScrollBarPicture, AWindowShowsTheSameBar) {
    auto grab = [](QStyle* style) {
        QWidget window;
        window.resize(120, 640);
        auto* bar = new QScrollBar(Qt::Vertical, &window);
        if (style) bar->setStyle(style);
        bar->setGeometry(97, 11, 16, 613);
        bar->setRange(0, 500);
        bar->setPageStep(35);
        bar->setValue(260);
        return std::make_pair(window.grab().toImage(), window.grab().toImage());
    };
    const auto plain = grab(nullptr);
    const auto banded = grab(ScrollBarStyle());
    EXPECT_EQ(banded.first, plain.first);
    EXPECT_EQ(banded.second, plain.second);
}

// The kept picture belongs to one request: a bar that moved is drawn anew.
TEST(BandedScrollBarPicture, AMovedSliderIsDrawnAnew) {
    OptionBar bar(Qt::Vertical);
    bar.resize(16, 600);
    bar.setRange(0, 300);
    bar.setPageStep(40);
    for (int value : {0, 150, 0, 300}) {
        bar.setValue(value);
        const QStyleOptionSlider option = bar.Option();
        QImage banded(16, 600, QImage::Format_ARGB32_Premultiplied), plain = banded;
        banded.fill(Qt::white);
        plain.fill(Qt::white);
        {
            QPainter painter(&banded);
            ScrollBarStyle()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, &bar);
        }
        {
            QPainter painter(&plain);
            QApplication::style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, &bar);
        }
        EXPECT_EQ(banded, plain) << value;
    }
}

// A palette that lets what lies beneath show through cannot be copied in bands.
TEST(BandedScrollBarPicture, ASeeThroughBarIsDrawnWhole) {
    OptionBar bar(Qt::Vertical);
    bar.resize(16, 600);
    bar.setRange(0, 300);
    QPalette palette = bar.palette();
    for (QPalette::ColorRole role : {QPalette::Button, QPalette::Window, QPalette::Base, QPalette::Dark, QPalette::Mid,
                                     QPalette::Light, QPalette::Shadow})
        palette.setColor(role, QColor(0, 0, 255, 60));
    bar.setPalette(palette);
    const QStyleOptionSlider option = bar.Option();
    QImage banded(16, 600, QImage::Format_ARGB32_Premultiplied), plain = banded;
    banded.fill(QColor(250, 10, 10));
    plain.fill(QColor(250, 10, 10));
    {
        QPainter painter(&banded);
        ScrollBarStyle()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, &bar);
    }
    {
        QPainter painter(&plain);
        QApplication::style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, &bar);
    }
    EXPECT_EQ(banded, plain);
}

}  // namespace
}  // namespace lumenta
