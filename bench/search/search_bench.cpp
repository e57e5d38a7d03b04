// Search Again over every lesson for a pattern that occurs nowhere, against decompressing the
// same lessons without matching, and the scan alone against memchr over the same bytes.

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "record/app_state.h"
#include "search/matcher.h"
#include "search/search_again.h"
#include "store/lesson_store.h"
#include "support/ratio_reporter.h"

namespace lumenta {
namespace {

// Common letters with the common he at the end, so the anchor is met often: "xmjfe" is no word
// of the edition.
const std::string kAbsent = "xmjfe";

// Nothing is found, so nothing around the view is ever redrawn.
struct NoReader final : SearchReader {
    void RedrawView() override {}
    void UpdateBookmarkCheck(WindowHandle) override {}
};

std::vector<ParagraphStream> AllLessons() {
    std::vector<ParagraphStream> lessons;
    for (int n = 1; n <= kLessonCount; ++n) lessons.push_back(LoadRecord(n));
    return lessons;
}

bool OccursSomewhere(const std::vector<ParagraphStream>& lessons, const SearchPattern& pattern) {
    for (const ParagraphStream& text : lessons)
        if (SearchText(text.bytes(), 0, pattern, nullptr) != 0) return true;
    return false;
}

void BM_LoadOtherLessons(benchmark::State& state) {
    for (auto _ : state)
        for (int n = 2; n <= kLessonCount; ++n) {
            ParagraphStream text = LoadRecord(n);
            benchmark::DoNotOptimize(text.data());
        }
}
BENCHMARK(BM_LoadOtherLessons)->Unit(benchmark::kMillisecond);

void BM_SearchAgainNotFound(benchmark::State& state) {
    const auto lessons = AllLessons();
    if (OccursSomewhere(lessons, MakeSearchPattern(kAbsent))) {
        state.SkipWithError("the pattern occurs in the edition");
        return;
    }
    App() = AppState{};
    App().lesson = 1;
    std::copy(kAbsent.begin(), kAbsent.end(), App().searchString.begin());
    const MessageBoxPresenter kept = SetMessageBoxPresenter([](const MessageBoxRequest&) { return MessageAnswer::Ok; });
    NoReader reader;
    for (auto _ : state) benchmark::DoNotOptimize(SearchAgain(reader, nullptr));
    SetMessageBoxPresenter(kept);
    App() = AppState{};
}
BENCHMARK(BM_SearchAgainNotFound)->Unit(benchmark::kMillisecond);

void BM_MemchrLoaded(benchmark::State& state) {
    const auto lessons = AllLessons();
    for (auto _ : state)
        for (const ParagraphStream& text : lessons) benchmark::DoNotOptimize(std::memchr(text.data(), 0xFF, text.size()));
}
BENCHMARK(BM_MemchrLoaded)->Unit(benchmark::kMillisecond);

void BM_SearchTextLoaded(benchmark::State& state) {
    const auto lessons = AllLessons();
    const SearchPattern pattern = MakeSearchPattern(kAbsent);
    for (auto _ : state)
        for (const ParagraphStream& text : lessons) benchmark::DoNotOptimize(SearchText(text.bytes(), 0, pattern, nullptr));
}
BENCHMARK(BM_SearchTextLoaded)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumenta

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    lumenta::bench::RatioReporter reporter("BM_LoadOtherLessons", "CPU time of a pass over the other 266 lessons");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
