// Drawing lesson 1 as 600-pixel lines onto a window's backing image: glyph by glyph with
// points in their own boxes (DrawPointedRun), as one glyph run per line (DrawRun), and, as the
// baseline in the same run, Qt's own text drawing of the same characters (QPainter::drawText,
// which shapes and reorders). The last lines print each time as a multiple of the baseline's.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QPainter>

#include "platform/qt/qt_image_surface.h"
#include "store/lesson_store.h"
#include "support/ratio_reporter.h"
#include "text/conversion.h"
#include "text/run_drawing.h"
#include "text/width_table.h"

namespace {

using namespace lumenta;

// Width that each line is broken to and drawn in, and also the width of the backing image.
constexpr int kLineWidth = 600;
// Height of the backing image; LineTop wraps lines back to the top once they pass it.
constexpr int kPageHeight = 800;

// A line borrows a span of the page's stream bytes (pointer and byte count), so Page::stream must
// outlive every Line that points into it.
struct Line {
    const std::uint8_t* text;
    int count;
};

struct Page {
    ParagraphStream stream;
    std::vector<Line> lines;
    std::vector<QString> converted;  // the lines' characters as DrawRun sends them
    ImageSurface surface{QSize(kLineWidth, kPageHeight)};
    FontOwner font;
    WidthTable table;
    int lineHeight = 0;
};

constexpr TextContext kUnicodeText{kBaseUnicode, false};

// Builds the page on the first call and hands the same object to every benchmark, so loading,
// measuring and converting stay out of the timings.
Page& LessonPage() {
    static Page page = [] {
        Page p;
        p.font = p.surface.CreateFont(FontRequest{u"DejaVu Sans", 24});
        // The font is selected before the width table is built and the line height is read, so
        // both are taken with this 24-pixel font selected.
        p.surface.SelectFont(p.font.get());
        MarkUnbuilt(p.table);
        BuildWidthTable(p.surface, p.table, false, kBaseUnicode);
        p.lineHeight = p.surface.GetTextMetrics().height;
        p.stream = LoadRecord(1);
        for (const ParagraphRecord& r : Paragraphs(p.stream.bytes())) {
            // Only right-to-left paragraphs become lines; rules and every other paragraph are
            // skipped.
            if (r.isRule() || (r.format & kFormatRightToLeft) == 0) continue;
            const int n = static_cast<int>(r.text.size());
            for (int at = 0; at < n;) {
                // Each pass offers a full line width and all bytes still left, and
                // MeasureRunWithTable narrows count to how many of them it takes.
                int width = kLineWidth, count = n - at;
                MeasureRunWithTable(&p.table, r.text.data() + at, width, count);
                // If not even one character fits, count would stay 0 and the loop would never
                // advance; taking one byte ensures progress (10 bytes left, none fit: the line is
                // 1 byte and at becomes 1).
                if (count == 0) count = 1;
                p.lines.push_back({r.text.data() + at, count});
                at += count;
            }
        }
        RightToLeftRun direction(kUnicodeText);
        for (const Line& line : p.lines) {
            const std::u16string_view units = ConvertRunUnits(line.text, SharedConversionBuffer(), line.count, nullptr);
            // The QString copies the units out of the shared conversion buffer before the next
            // line is converted.
            p.converted.push_back(QString(reinterpret_cast<const QChar*>(units.data()), qsizetype(units.size())));
        }
        return p;
    }();
    return page;
}

int LineTop(const Page& page, std::size_t i) {
    return static_cast<int>(i % static_cast<std::size_t>(kPageHeight / page.lineHeight)) * page.lineHeight;
}

void BM_QtDrawText(benchmark::State& state) {
    Page& page = LessonPage();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    for (auto _ : state)
        for (std::size_t i = 0; i < page.converted.size(); ++i) {
            // A QPainter is opened and closed for each line, so its setup counts in the baseline's
            // time.
            QPainter painter(&page.surface.image());
            painter.setFont(font);
            painter.drawText(QRect(0, LineTop(page, i), kLineWidth, page.lineHeight),
                             Qt::AlignCenter | Qt::TextSingleLine, page.converted[i]);
        }
    // One item is one line drawn, so items processed are iterations times the line count.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * page.lines.size()));
}
BENCHMARK(BM_QtDrawText);

void BM_DrawPointedRun(benchmark::State& state) {
    Page& page = LessonPage();
    for (auto _ : state)
        for (std::size_t i = 0; i < page.lines.size(); ++i) {
            RightToLeftRun direction(kUnicodeText);
            // Draws from the width table built in LessonPage, whereas DrawRun below is given no
            // table.
            DrawRunInView(page.surface, page.table, page.lines[i].text, page.lines[i].count, 0, LineTop(page, i),
                          kLineWidth, page.lineHeight);
        }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * page.lines.size()));
}
BENCHMARK(BM_DrawPointedRun);

void BM_DrawRun(benchmark::State& state) {
    Page& page = LessonPage();
    for (auto _ : state)
        for (std::size_t i = 0; i < page.lines.size(); ++i) {
            RightToLeftRun direction(kUnicodeText);
            DrawRun(page.surface, page.lines[i].text, page.lines[i].count, 0, LineTop(page, i), kLineWidth,
                    page.lineHeight);
        }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * page.lines.size()));
}
BENCHMARK(BM_DrawRun);

}  // namespace

int main(int argc, char** argv) {
    // Unless a platform is already chosen, Qt runs offscreen without a display; this must happen
    // before QGuiApplication is built.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    lumenta::bench::RatioReporter reporter("BM_QtDrawText", "CPU time for lesson 1's lines");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
