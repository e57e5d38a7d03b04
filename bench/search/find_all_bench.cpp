// Find All over the edition against the worst Search Again, one that finds nothing and so
// decompresses and scans every lesson, in the same run. Find All does that work too and then
// keeps every match; with context it also reads out the words around each match, as its window
// does. Ratios are of CPU time: all of it is this process's own work.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "search/find_all.h"
#include "search/search_again.h"
#include "search/search_keyboard.h"
#include "store/lesson_store.h"
#include "support/ratio_reporter.h"

namespace lumenta {
namespace {

// No word of the edition, and letters met often, so the scan has work to do.
const std::string kAbsent = "xmjfe";

struct NoReader final : SearchReader {
    TextView* View() override { return nullptr; }
    std::uint16_t Lesson() const override { return 1; }
    bool ShowLesson(std::uint16_t, ParagraphStream) override { return false; }
    void RedrawView() override {}
    void UpdateBookmarkCheck(WindowHandle) override {}
};

std::array<char, 34> Stored(std::u16string_view typed) {
    std::array<char, 34> pattern{};
    StoreSearchString(SearchInput(typed, 1488), 1488, pattern);
    return pattern;
}

class SilentBoxes final : public MessageBoxes {
public:
    MessageAnswer ShowMessageBox(const MessageBoxRequest&) override { return MessageAnswer::Ok; }
};

void BM_SearchAgainNotFound(benchmark::State& state) {
    std::array<char, 34> pattern{};
    std::copy(kAbsent.begin(), kAbsent.end(), pattern.begin());
    SilentBoxes silent;
    const ScopedRole<MessageBoxes> boxes(&silent);
    NoReader reader;
    for (auto _ : state) {
        if (SearchAgain(reader, pattern, nullptr) != 0) state.SkipWithError("the pattern occurs in the edition");
    }
}
BENCHMARK(BM_SearchAgainNotFound)->Unit(benchmark::kMillisecond);

// The same pattern that finds nothing, through Find All.
void BM_FindAllNotFound(benchmark::State& state) {
    std::array<char, 34> pattern{};
    std::copy(kAbsent.begin(), kAbsent.end(), pattern.begin());
    for (auto _ : state) {
        if (!FindAll(pattern).empty()) state.SkipWithError("the pattern occurs in the edition");
    }
}
BENCHMARK(BM_FindAllNotFound)->Unit(benchmark::kMillisecond);

// "this" (he, zayin, he): one of the edition's most frequent words, some 2,700 matches.
void BM_FindAllCommonWord(benchmark::State& state) {
    const std::array<char, 34> pattern = Stored(u"הזה");
    std::size_t found = 0;
    for (auto _ : state) found = FindAll(pattern).size();
    state.counters["matches"] = static_cast<double>(found);
}
BENCHMARK(BM_FindAllCommonWord)->Unit(benchmark::kMillisecond);

// As the window runs it: in slices, with the context of every match.
void BM_FindAllCommonWordWithContext(benchmark::State& state) {
    const std::array<char, 34> pattern = Stored(u"הזה");
    std::size_t found = 0;
    for (auto _ : state) {
        FindAllRun run(pattern, nullptr, true);
        std::vector<FoundMatch> out;
        while (run.Step(3, out)) {
        }
        found = out.size();
    }
    state.counters["matches"] = static_cast<double>(found);
}
BENCHMARK(BM_FindAllCommonWordWithContext)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumenta

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    lumenta::bench::RatioReporter reporter("BM_SearchAgainNotFound", "CPU time over the edition");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
