// Laying out the whole index with twenty bookmarks in front at 240 pixels, beside Qt's own
// QTextLayout breaking the same titles (as Unicode, in reading order) at the same width.
#include <benchmark/benchmark.h>

#include <QFont>
#include <QGuiApplication>
#include <QString>
#include <QTextLayout>

#include <cstdlib>
#include <memory>
#include <vector>

#include "bench_surface.h"
#include "index/bookmarks.h"
#include "index/index_view.h"
#include "platform/qt/qt_image_surface.h"
#include "store/lesson_store.h"
#include "support/ratio_reporter.h"
#include "text/conversion.h"
#include "text/letter_code.h"

namespace {

using namespace lumenta;

constexpr int kWidth = 240;
constexpr int kHeight = 320;
constexpr int kFontSize = 16;

// The stored index with twenty lessons from all over the year bookmarked in front of it.
ByteBuffer IndexWithBookmarks() {
    std::vector<std::uint16_t> bookmarks;
    for (std::uint16_t lesson = 7; bookmarks.size() < 20; lesson = static_cast<std::uint16_t>(lesson + 13))
        bookmarks.push_back(lesson);
    return BookmarksPrependToIndex(bookmarks, LoadRecord(kIndexRecordNumber));
}

QString ReadingOrderUnicode(std::span<const std::uint8_t> text) {
    QString out;
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        const UnicodeLetter letter = LetterToUnicode(*it);
        if (letter.second != 0) out.append(QChar(letter.second));
        out.append(QChar(letter.first));
    }
    return out;
}

IndexViewContext Context() {
    IndexViewContext context;
    context.face = u"DejaVu Sans";
    context.size = kFontSize;
    context.text.letterBase = kBaseUnicode;
    return context;
}

void LayOutRepeatedly(benchmark::State& state, Surface& surface) {
    const ByteBuffer index = IndexWithBookmarks();
    const Rect rect{0, 0, kWidth, kHeight};
    IndexViewOwner view = IndexViewCreate(&surface, &rect, Context(), 100);
    long lines = 0;
    for (auto _ : state) {
        IndexViewLayout(view.get(), ByteBuffer::Copy(index.bytes()), true);
        lines += view->lineCount;
    }
    state.counters["lines"] = benchmark::Counter(static_cast<double>(lines) / state.iterations());
}

// The engine's own work: a surface with fixed advances that draws nothing.
void BM_IndexLayout(benchmark::State& state) {
    bench::AdvanceSurface surface;
    LayOutRepeatedly(state, surface);
}
BENCHMARK(BM_IndexLayout)->Unit(benchmark::kMicrosecond);

// The same on the Qt surface, measuring with the real font.
void BM_IndexLayoutQtSurface(benchmark::State& state) {
    ImageSurface surface(QSize(kWidth, kHeight));
    LayOutRepeatedly(state, surface);
}
BENCHMARK(BM_IndexLayoutQtSurface)->Unit(benchmark::kMicrosecond);

void BM_QtTextLayout(benchmark::State& state) {
    const ByteBuffer index = IndexWithBookmarks();
    struct Title {
        QString text;
        QFont font;
    };
    std::vector<Title> titles;
    for (const IndexRecord& record : IndexRecords(index.bytes())) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(record.format & 0x04 ? kFontSize * 5 / 4 : kFontSize);
        font.setBold(record.format & 0x08);
        titles.push_back({ReadingOrderUnicode(record.text), font});
    }
    long lines = 0;
    for (auto _ : state) {
        for (const Title& title : titles) {
            QTextLayout layout(title.text, title.font);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(kWidth - 26);
                ++lines;
            }
            layout.endLayout();
        }
    }
    state.counters["lines"] = benchmark::Counter(static_cast<double>(lines) / state.iterations());
}
BENCHMARK(BM_QtTextLayout)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The application lives in main so that it ends before the fonts' statics, not after.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    lumenta::bench::RatioReporter reporter("BM_QtTextLayout", "CPU time of laying out the whole index");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
