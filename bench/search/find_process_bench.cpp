// `lumenta --find PATTERN` as a whole process against `grep -c -z` over the decoded edition
// (the lessons decompressed into one file, one paragraph a record) as a process, in the same
// run, for a word of the edition. Both start a program, search every lesson and print; lumenta
// also decompresses the lessons and prints a line with its context for each match. Ratios are
// of real time.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "grep_baseline.h"
#include "search/find_all.h"
#include "search/search_keyboard.h"
#include "support/ratio_reporter.h"

namespace lumenta {
namespace {

// "the book", typed in reading order, as the command line takes it.
const std::string kTyped = "\xD7\x94\xD7\xA1\xD7\xA4\xD7\xA8";

const bench::DecodedEdition& TheEdition() {
    static const bench::DecodedEdition edition;
    return edition;
}

SearchPattern Pattern() {
    std::array<char, 34> stored{};
    StoreSearchString(SearchInput(u"הספר", 1488), 1488, stored);
    return MakeSearchPattern(stored);
}

void BM_GrepCountProcess(benchmark::State& state) {
    const bench::DecodedEdition& edition = TheEdition();
    const std::string expression = bench::GrepPattern(Pattern());
    std::string count;
    if (!edition.written ||
        bench::RunProcess({"grep", "-c", "-z", "-e", expression, edition.file.string()}, &count, true) != 0) {
        state.SkipWithError("grep does not run, or finds nothing");
        return;
    }
    for (auto _ : state) {
        count.clear();
        benchmark::DoNotOptimize(
            bench::RunProcess({"grep", "-c", "-z", "-e", expression, edition.file.string()}, &count, true));
    }
    state.counters["paragraphs"] = std::atof(count.c_str());
}
BENCHMARK(BM_GrepCountProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FindProcess(benchmark::State& state) {
    std::string lines;
    if (bench::RunProcess({LUMENTA_PROGRAM, "--find", kTyped}, &lines, false) != 0) {
        state.SkipWithError("lumenta --find does not run, or finds nothing");
        return;
    }
    for (auto _ : state) {
        lines.clear();
        benchmark::DoNotOptimize(bench::RunProcess({LUMENTA_PROGRAM, "--find", kTyped}, &lines, false));
    }
    state.counters["lines"] = static_cast<double>(std::count(lines.begin(), lines.end(), '\n'));
}
BENCHMARK(BM_FindProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace lumenta

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    lumenta::bench::RatioReporter reporter("BM_GrepCountProcess/real_time",
                                           "Real time of a whole process over the edition", true);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
