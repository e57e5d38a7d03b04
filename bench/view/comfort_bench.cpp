// A zoom step, a theme change and the points switch on lesson 144, each a new first page, beside
// the first layout and page of the same lesson in a new view: the baseline. On the Qt backend's
// own surface and fonts, at a desktop page of 700 x 900 pixels. One frame at 60 Hz is 16.7 ms.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cstdlib>

#include "platform/qt/qt_image_surface.h"
#include "platform/theme.h"
#include "store/lesson_store.h"
#include "support/ratio_reporter.h"
#include "text/conversion.h"
#include "view/line_layout.h"
#include "view/page_drawing.h"
#include "view/top_anchor.h"
#include "view/vowel_points.h"

namespace {

using namespace lumenta;

constexpr int kLesson = 144;
// The page starts at (0,0), so its right and bottom also serve as the image size.
const Rect kPage{0, 0, 700, 900};

// Reading font at the given size, with letters based at kBaseUnicode; every other field keeps
// FontSpec's defaults.
FontSpec ReadingFont(int size) {
    FontSpec font;
    font.letterBase = kBaseUnicode;
    font.size = size;
    return font;
}

class Page {
public:
    explicit Page(int size) : surface_(QSize(kPage.right, kPage.bottom)), font_(ReadingFont(size)) {
        view_ = CreateTextView(&surface_, &kPage, font_, 100);
        LayoutText(view_.get(), LoadRecord(kLesson), true);
        view_->topLine = 20;
        DrawPage(view_.get(), true);
    }
    TextView& view() { return *view_; }
    FontSpec& font() { return font_; }

private:
    ImageSurface surface_;
    FontSpec font_;
    TextViewOwner view_;
};

// The lesson is loaded once outside the loop; each iteration creates, lays out and draws a fresh
// view from a copy, and DoNotOptimize keeps the result in use.
void BM_FirstLayoutAndPage(benchmark::State& state) {
    ImageSurface surface(QSize(kPage.right, kPage.bottom));
    const FontSpec font = ReadingFont(16);
    const ParagraphStream lesson = LoadRecord(kLesson);
    for (auto _ : state) {
        TextViewOwner view = CreateTextView(&surface, &kPage, font, 100);
        LayoutText(view.get(), ParagraphStream::Copy(lesson.bytes()), false);
        DrawPage(view.get(), true);
        benchmark::DoNotOptimize(view->lineCount);
    }
}
BENCHMARK(BM_FirstLayoutAndPage)->Unit(benchmark::kMillisecond);

// Alternates between sizes 16 and 18 so that every iteration is a real change. The top line's
// anchor is taken before the font changes and mapped back to a line afterwards, so the same text
// stays at the top.
void BM_ZoomStep(benchmark::State& state) {
    Page page(16);
    int size = 16;
    for (auto _ : state) {
        size = size == 16 ? 18 : 16;
        const std::uint16_t anchor = TopLineAnchor(page.view());
        page.font().size = size;
        SetTextViewFont(&page.view(), &page.font());
        page.view().topLine = LineOfAnchor(page.view(), anchor);
        DrawPage(&page.view(), true);
    }
}
BENCHMARK(BM_ZoomStep)->Unit(benchmark::kMillisecond);

// The theme is set for the whole process, so it is put back to Light at the end for any benchmark
// that runs later.
void BM_ThemeChange(benchmark::State& state) {
    Page page(16);
    bool night = false;
    for (auto _ : state) {
        night = !night;
        SetActiveTheme(night ? ThemeId::Night : ThemeId::Light);
        DrawPage(&page.view(), true);
    }
    SetActiveTheme(ThemeId::Light);
}
BENCHMARK(BM_ThemeChange)->Unit(benchmark::kMillisecond);

// Odd iterations lay out a copy with its points hidden, even ones the full text; each works on a
// fresh copy, so the loaded lesson is never altered.
void BM_PointsSwitch(benchmark::State& state) {
    Page page(16);
    const ParagraphStream lesson = LoadRecord(kLesson);
    bool hidden = false;
    for (auto _ : state) {
        hidden = !hidden;
        const std::uint16_t anchor = TopLineAnchor(page.view());
        ParagraphStream text = ParagraphStream::Copy(lesson.bytes());
        if (hidden) HideVowelPoints(text.bytes());
        LayoutText(&page.view(), std::move(text), true);
        page.view().topLine = LineOfAnchor(page.view(), anchor);
        DrawPage(&page.view(), true);
    }
}
BENCHMARK(BM_PointsSwitch)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Qt runs offscreen unless a platform is already set, before QGuiApplication starts.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Unrecognized arguments end the program with status 1 before anything is timed.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    lumenta::bench::RatioReporter reporter("BM_FirstLayoutAndPage", "CPU time on lesson 144");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
