// Converting and measuring every run of a lesson, as layout and drawing do, beside two
// baselines over the same bytes in the same run: memcpy, and a plain loop that widens each
// byte to a UTF-16 unit. The last lines print each benchmark's CPU time as a ratio to the plain
// loop. The allocs_per_pass counter shows that conversion allocates nothing once the shared
// buffer has grown to the longest run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/memory.h"
#include "store/lesson_store.h"
#include "support/ratio_reporter.h"
#include "text/conversion.h"
#include "text/letter_code.h"
#include "text/width_table.h"

namespace {

using namespace lumenta;

struct Run {
    const std::uint8_t* text;
    int length;
    bool rightToLeft;
};

struct Lesson {
    ParagraphStream stream;
    std::vector<Run> runs;
    std::size_t bytes = 0;
    int longest = 0;
};

const Lesson& LessonOne() {
    static const Lesson lesson = [] {
        Lesson l;
        l.stream = LoadRecord(1);
        for (const ParagraphRecord& r : Paragraphs(l.stream.bytes())) {
            if (r.isRule() || r.text.empty()) continue;
            const int length = static_cast<int>(r.text.size());
            l.runs.push_back({r.text.data(), length, (r.format & kFormatRightToLeft) != 0});
            l.bytes += r.text.size();
            l.longest = std::max(l.longest, length);
        }
        return l;
    }();
    return lesson;
}

// Letters 7..15 pixels wide, points without width: a table like a real font's.
WidthTable TestTable() {
    WidthTable table;
    for (int code = 16; code <= 127; ++code) table.widths[code - 16] = static_cast<std::uint16_t>(7 + code % 9);
    for (int code = kFirstPointCode; code <= kLastPointCode; ++code) table.widths[code - 16] = 0;
    return table;
}

TextContext Prepare(benchmark::State& state, bool reverse) {
    if (LessonOne().runs.empty()) state.SkipWithError("lesson 1 is missing");
    SharedConversionBuffer().base = kBaseLetterCode;
    return TextContext{kBaseUnicode, reverse};
}

void Finish(benchmark::State& state, std::size_t allocationsBefore) {
    const Lesson& lesson = LessonOne();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * lesson.bytes));
    state.counters["allocs_per_pass"] = benchmark::Counter(static_cast<double>(AllocationCount() - allocationsBefore),
                                                           benchmark::Counter::kAvgIterations);
}

void BM_Memcpy(benchmark::State& state) {
    const Lesson& lesson = LessonOne();
    std::vector<std::uint8_t> out(static_cast<std::size_t>(lesson.longest) + 1);
    for (auto _ : state)
        for (const Run& run : lesson.runs) {
            std::memcpy(out.data(), run.text, static_cast<std::size_t>(run.length));
            benchmark::DoNotOptimize(out.data());
            benchmark::ClobberMemory();
        }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * lesson.bytes));
}
BENCHMARK(BM_Memcpy);

void BM_WidenBytes(benchmark::State& state) {
    const Lesson& lesson = LessonOne();
    std::vector<char16_t> out(2 * (static_cast<std::size_t>(lesson.longest) + 1));
    for (auto _ : state)
        for (const Run& run : lesson.runs) {
            int i = 0;
            for (; i < run.length && run.text[i] != 0; ++i) out[i] = run.text[i];
            out[i] = 0;
            benchmark::DoNotOptimize(out.data());
            benchmark::ClobberMemory();
        }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * lesson.bytes));
}
BENCHMARK(BM_WidenBytes);

// Each run converted with the drawing base that layout gives it.
void ConvertPass(benchmark::State& state, bool reverse) {
    const TextContext context = Prepare(state, reverse);
    ConversionBuffer& shared = SharedConversionBuffer();
    int pairs = 0;
    for (const Run& run : LessonOne().runs) ConvertRun(run.text, shared, run.length, &pairs);  // grow once
    const std::size_t before = AllocationCount();
    for (auto _ : state)
        for (const Run& run : LessonOne().runs) {
            RightToLeftRun direction(context, run.rightToLeft);
            benchmark::DoNotOptimize(ConvertRun(run.text, shared, run.length, &pairs));
            benchmark::ClobberMemory();
        }
    Finish(state, before);
}

void BM_ConvertRun(benchmark::State& state) { ConvertPass(state, false); }
BENCHMARK(BM_ConvertRun);

// With the Reverse bit each reversal takes a working copy.
void BM_ConvertRunReversed(benchmark::State& state) { ConvertPass(state, true); }
BENCHMARK(BM_ConvertRunReversed);

// Every run broken into 300-pixel lines by table sums, as right-to-left layout measures them.
void BM_MeasureLinesWithTable(benchmark::State& state) {
    Prepare(state, false);
    const WidthTable table = TestTable();
    const std::size_t before = AllocationCount();
    for (auto _ : state)
        for (const Run& run : LessonOne().runs)
            for (int at = 0; at < run.length;) {
                int width = 300, count = run.length - at;
                MeasureRunWithTable(&table, run.text + at, width, count);
                benchmark::DoNotOptimize(width);
                at += count > 0 ? count : 1;
            }
    Finish(state, before);
}
BENCHMARK(BM_MeasureLinesWithTable);

// Measuring whole runs and converting them, the work of laying out and drawing a page once.
void BM_MeasureAndConvert(benchmark::State& state) {
    const TextContext context = Prepare(state, false);
    const WidthTable table = TestTable();
    ConversionBuffer& shared = SharedConversionBuffer();
    for (const Run& run : LessonOne().runs) ConvertRun(run.text, shared, run.length, nullptr);
    const std::size_t before = AllocationCount();
    for (auto _ : state)
        for (const Run& run : LessonOne().runs) {
            int width = 1 << 30, count = run.length;
            MeasureRunWithTable(&table, run.text, width, count);
            RightToLeftRun direction(context, run.rightToLeft);
            benchmark::DoNotOptimize(ConvertRun(run.text, shared, count, nullptr));
            benchmark::DoNotOptimize(width);
        }
    Finish(state, before);
}
BENCHMARK(BM_MeasureAndConvert);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    lumenta::bench::RatioReporter reporter("BM_WidenBytes", "CPU time per pass over lesson 1");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
