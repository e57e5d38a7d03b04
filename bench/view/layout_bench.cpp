// Laying out every lesson at a page width of 240 pixels and drawing its first page, beside Qt's
// own QTextLayout breaking the same paragraphs (as Unicode, in reading order) at the same width.
#include <benchmark/benchmark.h>

#include <QFont>
#include <QGuiApplication>
#include <QString>
#include <QTextLayout>

#include <cstdlib>
#include <vector>

#include "bench_surface.h"
#include "store/lesson_store.h"
#include "text/conversion.h"
#include "text/letter_code.h"
#include "view/line_layout.h"
#include "view/page_drawing.h"

namespace {

using namespace lumenta;

constexpr int kPageWidth = 240;
constexpr int kPageHeight = 320;

std::vector<ParagraphStream> Lessons() {
    std::vector<ParagraphStream> lessons;
    for (int lesson = 1; lesson <= kLessonCount; ++lesson) lessons.push_back(LoadRecord(lesson));
    return lessons;
}

// A paragraph as Qt wants it: logical order, each combining point after its letter.
QString ReadingOrderUnicode(const ParagraphRecord& record) {
    QString text;
    if (!(record.format & kFormatRightToLeft)) {
        for (std::uint8_t c : record.text) text.append(QChar(c));
        return text;
    }
    for (auto it = record.text.rbegin(); it != record.text.rend(); ++it) {
        const UnicodeLetter letter = LetterToUnicode(*it);
        if (letter.second != 0) {
            text.append(QChar(letter.second));
            text.append(QChar(letter.first));
        } else {
            text.append(QChar(letter.first));
        }
    }
    return text;
}

class OwnEngine {
public:
    OwnEngine() {
        font_.letterBase = kBaseUnicode;
        font_.size = 16;
        const Rect page{0, 0, kPageWidth, kPageHeight};
        view_ = CreateTextView(&surface_, &page, font_, 100);
    }
    TextView* view() { return view_.get(); }
    bench::AdvanceSurface& surface() { return surface_; }

private:
    bench::AdvanceSurface surface_;
    FontSpec font_;  // the view's, for its whole life
    TextViewOwner view_;
};

void BM_OwnLayoutAndFirstPage(benchmark::State& state) {
    const auto lessons = Lessons();
    OwnEngine engine;
    long lines = 0;
    for (auto _ : state) {
        for (const ParagraphStream& lesson : lessons) {
            LayoutText(engine.view(), ParagraphStream::Copy(lesson.bytes()), true);
            engine.view()->topLine = 0;
            DrawPage(engine.view(), true);
            lines += engine.view()->lineCount;
        }
    }
    state.counters["lines"] = benchmark::Counter(static_cast<double>(lines) / state.iterations());
    state.SetItemsProcessed(state.iterations() * kLessonCount);
}
BENCHMARK(BM_OwnLayoutAndFirstPage)->Unit(benchmark::kMillisecond);

void BM_OwnLayoutOnly(benchmark::State& state) {
    const auto lessons = Lessons();
    OwnEngine engine;
    for (auto _ : state) {
        for (const ParagraphStream& lesson : lessons)
            LayoutText(engine.view(), ParagraphStream::Copy(lesson.bytes()), true);
    }
    state.SetItemsProcessed(state.iterations() * kLessonCount);
}
BENCHMARK(BM_OwnLayoutOnly)->Unit(benchmark::kMillisecond);

void BM_QtTextLayout(benchmark::State& state) {
    const auto lessons = Lessons();
    std::vector<QString> paragraphs;
    for (const ParagraphStream& lesson : lessons)
        for (const ParagraphRecord& record : Paragraphs(lesson.bytes()))
            if (!record.isRule() && !record.text.empty()) paragraphs.push_back(ReadingOrderUnicode(record));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(16);
    long lines = 0;
    for (auto _ : state) {
        for (const QString& text : paragraphs) {
            QTextLayout layout(text, font);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(kPageWidth);
                ++lines;
            }
            layout.endLayout();
        }
    }
    state.counters["lines"] = benchmark::Counter(static_cast<double>(lines) / state.iterations());
    state.SetItemsProcessed(state.iterations() * kLessonCount);
}
BENCHMARK(BM_QtTextLayout)->Unit(benchmark::kMillisecond);

}  // namespace

// The application lives in main, so that it is gone before the exit handlers run: one kept in
// a function's static would be destroyed after Qt's own and crash the program's end.
int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
