// The worst search: Search Again for a pattern that occurs nowhere, so that every one of the 267
// lessons is scanned, once the lessons are kept decoded and as the first search of a run. Set
// beside it in the same run, each group under its own baseline:
// - in memory: PCRE2's JIT over the same decoded lessons with the equivalent expression, memmem
//   of the pattern's bytes (a literal, without folding), and the parts of our time: the scan
//   alone, fast and plain, and the decompression alone;
// - as processes: GNU grep over the decoded edition in one file, and our search as a small
//   program of its own; both pay their process start, and their CPU time is the child's.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "child_process.h"
#include "equivalent_expression.h"
#include "platform/dialog.h"
#include "search/decoded_lessons.h"
#include "search/matcher.h"
#include "search/search_again.h"
#include "store/lesson_store.h"
#include "support/baseline_table.h"

namespace lumenta {
namespace {

// Common letters with the common he last, so the anchor is met often: "xmjfe" is no word of
// the edition.
const std::string kAbsent = "xmjfe";

// No lesson current and no view: the round visits all 267 lessons, and as nothing is found
// nothing around the view is ever redrawn.
struct NoReader final : SearchReader {
    TextView* View() override { return nullptr; }
    std::uint16_t Lesson() const override { return 0; }
    bool ShowLesson(std::uint16_t, ParagraphStream) override { return false; }
    void RedrawView() override {}
    void UpdateBookmarkCheck(WindowHandle) override {}
};

// The edition decoded once, and the same lessons written into one file in a private folder.
class Edition {
public:
    Edition() {
        for (int n = 1; n <= kLessonCount; ++n) lessons.push_back(LoadRecord(n));
        std::string pattern = (std::filesystem::temp_directory_path() / "lumenta-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        folder = pattern;
        file = folder / "lessons";
        const int out = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (out < 0) return;
        for (const ParagraphStream& text : lessons)
            if (text && write(out, text.data(), text.size()) != static_cast<ssize_t>(text.size())) written = false;
        written = close(out) == 0 && written;
    }
    ~Edition() {
        std::error_code ignored;
        if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
    }
    std::vector<ParagraphStream> lessons;
    std::filesystem::path folder, file;
    bool written = true;
};

const Edition& TheEdition() {
    static const Edition edition;
    return edition;
}

// "Not found" answered at once, unseen: the time is the search's own.
class SilentBoxes final : public MessageBoxes {
public:
    MessageAnswer ShowMessageBox(const MessageBoxRequest&) override { return MessageAnswer::Ok; }
};

long PeakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

bool OccursSomewhere(const SearchPattern& pattern) {
    for (const ParagraphStream& text : TheEdition().lessons)
        if (SearchTextPlain(text.bytes(), 0, pattern, nullptr) != 0) return true;
    return false;
}

// Twenty searches of a run, each for another absent pattern: what the kept lessons hold, and how
// far the process's peak resident memory grows (the kept lessons, their blocks' slack and what a
// search needs besides). Registered first, before the other benchmarks load the edition.
void BM_TwentySearchesMemory(benchmark::State& state) {
    SilentBoxes silent;
    const ScopedRole<MessageBoxes> boxes(&silent);
    NoReader reader;
    std::size_t held = 0;
    double peakGrowth = 0;
    // The stored edition read once, so that its pages count before, not as growth.
    for (int n = 1; n <= kLessonCount; ++n) benchmark::DoNotOptimize(LoadRecord(n).data());
    for (auto _ : state) {
        const long before = PeakResidentKilobytes();
        DecodedLessons lessons;
        for (int search = 0; search < 20; ++search) {
            std::array<char, 34> pattern{};
            const std::string absent = kAbsent + static_cast<char>('a' + search);
            std::copy(absent.begin(), absent.end(), pattern.begin());
            benchmark::DoNotOptimize(SearchAgain(reader, pattern, nullptr, lessons));
        }
        held = lessons.BytesHeld();
        peakGrowth = static_cast<double>(PeakResidentKilobytes() - before) * 1024;
    }
    state.counters["kept_bytes"] =
        benchmark::Counter(static_cast<double>(held), benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
    state.counters["peak_growth"] =
        benchmark::Counter(peakGrowth, benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
}
BENCHMARK(BM_TwentySearchesMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// A compiled PCRE2 expression with its JIT code and match data.
class Pcre2Search {
public:
    explicit Pcre2Search(const std::string& expression) {
        int error = 0;
        PCRE2_SIZE at = 0;
        code_ =
            pcre2_compile(reinterpret_cast<PCRE2_SPTR>(expression.data()), expression.size(), 0, &error, &at, nullptr);
        if (!code_) return;
        jit_ = pcre2_jit_compile(code_, PCRE2_JIT_COMPLETE) == 0;
        data_ = pcre2_match_data_create_from_pattern(code_, nullptr);
    }
    ~Pcre2Search() {
        pcre2_match_data_free(data_);
        pcre2_code_free(code_);
    }
    Pcre2Search(const Pcre2Search&) = delete;
    Pcre2Search& operator=(const Pcre2Search&) = delete;

    bool ready() const { return code_ && jit_ && data_; }
    bool Finds(std::span<const std::uint8_t> bytes) const {
        return pcre2_jit_match(code_, bytes.data(), bytes.size(), 0, 0, data_, nullptr) >= 0;
    }

private:
    pcre2_code* code_ = nullptr;
    pcre2_match_data* data_ = nullptr;
    bool jit_ = false;
};

void BM_Pcre2Jit(benchmark::State& state) {
    const Pcre2Search search(bench::Pcre2Expression(MakeSearchPattern(kAbsent)));
    if (!search.ready()) {
        state.SkipWithError("PCRE2 does not compile the expression with its JIT");
        return;
    }
    for (const ParagraphStream& text : TheEdition().lessons)
        if (search.Finds(text.bytes())) {
            state.SkipWithError("PCRE2 finds the pattern");
            return;
        }
    for (auto _ : state)
        for (const ParagraphStream& text : TheEdition().lessons) benchmark::DoNotOptimize(search.Finds(text.bytes()));
}
BENCHMARK(BM_Pcre2Jit)->Unit(benchmark::kMillisecond);

void BM_Memmem(benchmark::State& state) {
    for (auto _ : state)
        for (const ParagraphStream& text : TheEdition().lessons)
            benchmark::DoNotOptimize(memmem(text.data(), text.size(), kAbsent.data(), kAbsent.size()));
}
BENCHMARK(BM_Memmem)->Unit(benchmark::kMillisecond);

// Search Again for the absent pattern.
class NotFoundSearch {
public:
    NotFoundSearch() : boxes_(&silent_) { std::copy(kAbsent.begin(), kAbsent.end(), pattern_.begin()); }

    int Run(DecodedLessons& lessons) { return SearchAgain(reader_, pattern_, nullptr, lessons); }

private:
    SilentBoxes silent_;
    ScopedRole<MessageBoxes> boxes_;
    std::array<char, 34> pattern_{};
    NoReader reader_;
};

// The search of a run whose lessons were decoded by an earlier search.
void BM_SearchAgainNotFound(benchmark::State& state) {
    if (OccursSomewhere(MakeSearchPattern(kAbsent))) {
        state.SkipWithError("the pattern occurs in the edition");
        return;
    }
    NotFoundSearch search;
    DecodedLessons lessons;
    search.Run(lessons);
    for (auto _ : state) benchmark::DoNotOptimize(search.Run(lessons));
}
BENCHMARK(BM_SearchAgainNotFound)->Unit(benchmark::kMillisecond);

// The first search of a run: every lesson decoded on the way.
void BM_SearchAgainFirst(benchmark::State& state) {
    NotFoundSearch search;
    for (auto _ : state) {
        DecodedLessons lessons;
        benchmark::DoNotOptimize(search.Run(lessons));
    }
}
BENCHMARK(BM_SearchAgainFirst)->Unit(benchmark::kMillisecond);

void BM_LoadAllLessons(benchmark::State& state) {
    for (auto _ : state)
        for (int n = 1; n <= kLessonCount; ++n) {
            ParagraphStream text = LoadRecord(n);
            benchmark::DoNotOptimize(text.data());
        }
}
BENCHMARK(BM_LoadAllLessons)->Unit(benchmark::kMillisecond);

void BM_SearchTextLoaded(benchmark::State& state) {
    const SearchPattern pattern = MakeSearchPattern(kAbsent);
    for (auto _ : state)
        for (const ParagraphStream& text : TheEdition().lessons)
            benchmark::DoNotOptimize(SearchText(text.bytes(), 0, pattern, nullptr));
}
BENCHMARK(BM_SearchTextLoaded)->Unit(benchmark::kMillisecond);

void BM_SearchTextPlainLoaded(benchmark::State& state) {
    const SearchPattern pattern = MakeSearchPattern(kAbsent);
    for (auto _ : state)
        for (const ParagraphStream& text : TheEdition().lessons)
            benchmark::DoNotOptimize(SearchTextPlain(text.bytes(), 0, pattern, nullptr));
}
BENCHMARK(BM_SearchTextPlainLoaded)->Unit(benchmark::kMillisecond);

// Patterns of one length, each beside the plain pattern of that length: runs of '?' before a star,
// a last part of '?' only, and stars between all letters. The plain one is the absent pattern's
// letters over and over; "lessons_hit" says in how many lessons a pattern is found.
struct PatternCase {
    std::string kind;
    std::string stored;
};

std::vector<PatternCase> PatternsOfLength(std::size_t length) {
    std::string plain, questions = "x", lastQuestions = "xm*", stars;
    for (std::size_t i = 0; i < length; ++i) plain += kAbsent[i % kAbsent.size()];
    questions += std::string(length - 3, '?') + "*e";
    lastQuestions += std::string(length - 3, '?');
    for (std::size_t i = 0; stars.size() < length; ++i) stars += (i % 2 ? '*' : kAbsent[(i / 2) % kAbsent.size()]);
    return {{"plain", plain},
            {"questions_before_star", questions},
            {"questions_after_star", lastQuestions},
            {"stars_between", stars}};
}

constexpr std::array<std::size_t, 3> kPatternLengths = {8, 17, 33};

void ScanPattern(benchmark::State& state, const std::string& stored) {
    const SearchPattern pattern = MakeSearchPattern(stored);
    int hit = 0;
    for (const ParagraphStream& text : TheEdition().lessons) hit += SearchText(text.bytes(), 0, pattern, nullptr) != 0;
    for (auto _ : state)
        for (const ParagraphStream& text : TheEdition().lessons)
            benchmark::DoNotOptimize(SearchText(text.bytes(), 0, pattern, nullptr));
    state.counters["lessons_hit"] = hit;
}

std::string PatternBenchmarkName(const PatternCase& c, std::size_t length) {
    return "BM_Scan/" + c.kind + "/" + std::to_string(length);
}

void RegisterPatternBenchmarks() {
    for (std::size_t length : kPatternLengths)
        for (const PatternCase& c : PatternsOfLength(length))
            benchmark::RegisterBenchmark(PatternBenchmarkName(c, length).c_str(), ScanPattern, c.stored)
                ->Unit(benchmark::kMillisecond);
}

// A child's run: its CPU time goes into the counter the table reads as the CPU time.
void RunChildTimed(benchmark::State& state, const std::vector<std::string>& argv, const std::string& expected) {
    const bench::ChildRun first = bench::RunChild(argv);
    if (first.exitStatus < 0 || first.output != expected) {
        state.SkipWithError(("unexpected answer from " + argv[0] + ": " + first.output).c_str());
        return;
    }
    double cpu = 0;
    for (auto _ : state) cpu += bench::RunChild(argv).cpuSeconds;
    state.counters["child_cpu"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}

void BM_GrepProcess(benchmark::State& state) {
    const Edition& edition = TheEdition();
    if (!edition.written) {
        state.SkipWithError("the edition could not be written out");
        return;
    }
    RunChildTimed(state,
                  {"grep", "-c", "-z", "-e", bench::GrepExpression(MakeSearchPattern(kAbsent)), edition.file.string()},
                  "0\n");
}
BENCHMARK(BM_GrepProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SearchOnceProcess(benchmark::State& state) {
    // The program lies beside this one, so that a copied pair compares the same build.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    RunChildTimed(state, {(self.parent_path() / "lumenta-search-once").string(), kAbsent}, "0\n");
}
BENCHMARK(BM_SearchOnceProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace lumenta

int main(int argc, char** argv) {
    using namespace lumenta;
    benchmark::Initialize(&argc, argv);
    RegisterPatternBenchmarks();
    std::vector<bench::BaselineGroup> groups{
        {"In memory, a pattern found nowhere, all 267 lessons",
         "BM_Pcre2Jit",
         "PCRE2 JIT, one match call per decoded lesson, the equivalent expression: letters as classes of "
         "their folds, points allowed between letters",
         {"BM_Pcre2Jit", "BM_Memmem", "BM_SearchAgainNotFound", "BM_SearchAgainFirst", "BM_SearchTextLoaded",
          "BM_SearchTextPlainLoaded", "BM_LoadAllLessons"}},
        {"As processes, a pattern found nowhere, all 267 lessons",
         "BM_GrepProcess/real_time",
         "GNU grep -c -z in the C locale as a process over the 267 decoded lessons in one file, the equivalent "
         "expression, its start included; CPU is the child's",
         {"BM_GrepProcess/real_time", "BM_SearchOnceProcess/real_time"}},
    };
    for (std::size_t length : kPatternLengths) {
        bench::BaselineGroup group{"The scan alone, patterns of " + std::to_string(length) + " codes", "", "", {}};
        for (const PatternCase& c : PatternsOfLength(length)) {
            const std::string name = PatternBenchmarkName(c, length);
            if (group.baseline.empty()) {
                group.baseline = name;
                group.baselineDoes =
                    "our scan of all 267 decoded lessons for the plain pattern \"" + c.stored + "\"; the others: ";
            } else {
                group.baselineDoes += c.kind + " \"" + c.stored + "\" ";
            }
            group.members.push_back(name);
        }
        groups.push_back(group);
    }
    bench::BaselineTable table(groups);
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
    return 0;
}
