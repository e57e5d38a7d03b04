// The worst search: Search Again for a pattern that occurs nowhere, which decompresses and
// scans the 266 other lessons and then the current one. Beside it, in the same run, GNU grep
// counting the same pattern (each letter as the bracket of the codes that fold to it, points
// allowed between letters) over the same lessons already decompressed into one file, one
// paragraph a record; and the parts of our time: the scan alone over loaded lessons, fast and
// plain, and the decompression alone. Ratios are of real time, since grep runs as its own
// process.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "search/matcher.h"
#include "search/search_again.h"
#include "store/lesson_store.h"
#include "support/ratio_reporter.h"

extern char** environ;

namespace lumenta {
namespace {

// Common letters with the common he last, so the anchor is met often: "xmjfe" is no word of
// the edition.
const std::string kAbsent = "xmjfe";

// Lesson 1 without a view: nothing is found, so nothing around the view is ever redrawn.
struct NoReader final : SearchReader {
    TextView* View() override { return nullptr; }
    std::uint16_t Lesson() const override { return 1; }
    bool ShowLesson(std::uint16_t, ParagraphStream) override { return false; }
    void RedrawView() override {}
    void UpdateBookmarkCheck(WindowHandle) override {}
};

// The edition loaded once, and the same lessons written into one file in a private folder.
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

// A bracket expression of the given codes, ordered so that none of them is read as an operator.
std::string Bracket(const std::vector<int>& codes) {
    std::string inside;
    bool close = false, dash = false;
    for (int code : codes) {
        if (code == ']') close = true;
        else if (code == '-') dash = true;
        else inside += static_cast<char>(code);
    }
    // Appended in place: GCC 12 at -O3 takes "[" + std::string(...) for an overlapping copy.
    std::string bracket = "[";
    if (close) bracket += ']';
    bracket += inside;
    if (dash) bracket += '-';
    return bracket + ']';
}

// The basic regular expression that finds what the matcher finds in lesson text (codes
// 16..123): a letter is the bracket of the codes that fold as it does, '?' any code that is not
// skipped, '*' any run, and skipped codes may stand between any two.
std::string GrepPattern(const SearchPattern& pattern) {
    std::vector<int> skipped, notSkipped;
    for (int code = 16; code < 128; ++code)
        (IsIgnorable(static_cast<std::uint8_t>(code)) ? skipped : notSkipped).push_back(code);
    std::string out;
    for (std::size_t i = 0; i < pattern.length; ++i) {
        const std::uint8_t code = pattern.codes[i];
        if (i > 0) out += Bracket(skipped) + "*";
        if (code == kWildcardRun) {
            out += ".*";
        } else if (code == kWildcardOne) {
            out += Bracket(notSkipped);
        } else {
            std::vector<int> same;
            for (int other = 16; other < 128; ++other)
                if (FoldLetter(static_cast<std::uint8_t>(other)) == FoldLetter(code)) same.push_back(other);
            out += Bracket(same);
        }
    }
    return out;
}

// grep -c -z in the C locale; the count it prints, or −1.
int GrepCount(const std::string& expression, const std::filesystem::path& file) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<std::string> environment{"LC_ALL=C"};
    for (char** e = environ; *e; ++e)
        if (std::string_view(*e).substr(0, 3) != "LC_" && std::string_view(*e).substr(0, 5) != "LANG=")
            environment.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = "grep", count = "-c", records = "-z", option = "-e", text = expression, path = file.string();
    char* argv[] = {program.data(), count.data(), records.data(), option.data(), text.data(), path.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "grep", &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    char answer[32] = {};
    std::size_t got = 0;
    ssize_t n = 0;
    while (got + 1 < sizeof answer && (n = read(pipeEnds[0], answer + got, sizeof answer - 1 - got)) > 0) got += n;
    close(pipeEnds[0]);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return got > 0 ? std::atoi(answer) : -1;
}

bool OccursSomewhere(const SearchPattern& pattern) {
    for (const ParagraphStream& text : TheEdition().lessons)
        if (SearchText(text.bytes(), 0, pattern, nullptr) != 0) return true;
    return false;
}

void BM_GrepCount(benchmark::State& state) {
    const Edition& edition = TheEdition();
    const std::string expression = GrepPattern(MakeSearchPattern(kAbsent));
    if (!edition.written || GrepCount(expression, edition.file) != 0) {
        state.SkipWithError("grep does not run, or finds the pattern");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(GrepCount(expression, edition.file));
}
BENCHMARK(BM_GrepCount)->Unit(benchmark::kMillisecond)->UseRealTime();

class SilentBoxes final : public MessageBoxes {
public:
    MessageAnswer ShowMessageBox(const MessageBoxRequest&) override { return MessageAnswer::Ok; }
};

void BM_SearchAgainNotFound(benchmark::State& state) {
    if (OccursSomewhere(MakeSearchPattern(kAbsent))) {
        state.SkipWithError("the pattern occurs in the edition");
        return;
    }
    std::array<char, 34> pattern{};
    std::copy(kAbsent.begin(), kAbsent.end(), pattern.begin());
    // "Not found" is answered at once, unseen: the time is the search's own.
    SilentBoxes silent;
    const ScopedRole<MessageBoxes> boxes(&silent);
    NoReader reader;
    for (auto _ : state) benchmark::DoNotOptimize(SearchAgain(reader, pattern, nullptr));
}
BENCHMARK(BM_SearchAgainNotFound)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadOtherLessons(benchmark::State& state) {
    for (auto _ : state)
        for (int n = 2; n <= kLessonCount; ++n) {
            ParagraphStream text = LoadRecord(n);
            benchmark::DoNotOptimize(text.data());
        }
}
BENCHMARK(BM_LoadOtherLessons)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SearchTextLoaded(benchmark::State& state) {
    const auto& lessons = TheEdition().lessons;
    const SearchPattern pattern = MakeSearchPattern(kAbsent);
    for (auto _ : state)
        for (const ParagraphStream& text : lessons)
            benchmark::DoNotOptimize(SearchText(text.bytes(), 0, pattern, nullptr));
}
BENCHMARK(BM_SearchTextLoaded)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SearchTextPlainLoaded(benchmark::State& state) {
    const auto& lessons = TheEdition().lessons;
    const SearchPattern pattern = MakeSearchPattern(kAbsent);
    for (auto _ : state)
        for (const ParagraphStream& text : lessons)
            benchmark::DoNotOptimize(SearchTextPlain(text.bytes(), 0, pattern, nullptr));
}
BENCHMARK(BM_SearchTextPlainLoaded)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace lumenta

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    lumenta::bench::RatioReporter reporter("BM_GrepCount/real_time",
                                           "Real time over the edition (266 lessons and the current one)", true);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
