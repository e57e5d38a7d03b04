// The reader from launch to its first page written out (offscreen, --screenshot, as an
// uncompressed BMP so that image compression is not what is measured), beside a bare
// QApplication with a QMainWindow doing the same, and the same window showing one line of
// Hebrew text, alternated in the same run. Reported: the time ratios (time_ratio against the
// bare window, text_ratio against the text window) and the peak memory of each (from the
// kernel's account of the child).

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

extern char** environ;

namespace {

constexpr const char* kWidth = "480";
constexpr const char* kHeight = "640";

struct Sample {
    double seconds = 0;
    long peakKilobytes = 0;
    bool ok = false;
};

// Settings, sockets and pictures of this run, removed at its end.
struct ScratchFolder {
    std::filesystem::path path;
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lumenta-bench-XXXXXX").string();
        path = mkdtemp(pattern.data());
        std::filesystem::create_directories(path / "runtime");
        std::filesystem::permissions(path / "runtime", std::filesystem::perms::owner_all);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

std::filesystem::path Scratch() {
    static const ScratchFolder folder;
    return folder.path;
}

Sample Launch(std::vector<std::string> arguments) {
    const std::filesystem::path folder = Scratch();
    std::vector<std::string> environment = {"QT_QPA_PLATFORM=offscreen", "XDG_CONFIG_HOME=" + (folder / "cfg").string(),
                                            "XDG_RUNTIME_DIR=" + (folder / "runtime").string()};
    for (char** e = environ; *e; ++e) {
        const std::string_view entry = *e;
        if (!entry.starts_with("QT_QPA") && !entry.starts_with("XDG_")) environment.emplace_back(entry);
    }
    std::vector<char*> argv, envp;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);

    Sample sample;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return sample;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return sample;
    sample.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    sample.peakKilobytes = usage.ru_maxrss;
    sample.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return sample;
}

Sample Reader() {
    return Launch({LUMENTA_PROGRAM, "--date", "2004-12-25", "--screenshot", (Scratch() / "reader.bmp").string(),
                   "--size", std::string(kWidth) + "x" + kHeight});
}

Sample BareWindow() { return Launch({BARE_WINDOW_PROGRAM, (Scratch() / "bare.bmp").string(), kWidth, kHeight}); }

Sample TextWindow() {
    return Launch({BARE_WINDOW_PROGRAM, (Scratch() / "text.bmp").string(), kWidth, kHeight, "text"});
}

void StartUpBesideBareWindow(benchmark::State& state) {
    double reader = 0, bare = 0, text = 0;
    long readerPeak = 0, barePeak = 0;
    for (auto _ : state) {
        const Sample b = BareWindow();
        const Sample t = TextWindow();
        const Sample r = Reader();
        if (!b.ok || !t.ok || !r.ok) {
            state.SkipWithError("a program did not finish its picture");
            return;
        }
        bare += b.seconds;
        text += t.seconds;
        reader += r.seconds;
        barePeak = std::max(barePeak, b.peakKilobytes);
        readerPeak = std::max(readerPeak, r.peakKilobytes);
        state.SetIterationTime(r.seconds);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["reader_ms"] = 1000 * reader / n;
    state.counters["bare_ms"] = 1000 * bare / n;
    state.counters["text_ms"] = 1000 * text / n;
    state.counters["time_ratio"] = bare > 0 ? reader / bare : 0;
    state.counters["text_ratio"] = text > 0 ? reader / text : 0;
    state.counters["reader_peak_MB"] = readerPeak / 1024.0;
    state.counters["bare_peak_MB"] = barePeak / 1024.0;
    state.counters["extra_peak_MB"] = (readerPeak - barePeak) / 1024.0;
}
// Five rounds: read the median, which a busy moment on the machine does not move. With
// LUMENTA_BENCH_BRIEF set (CI), one short round only shows that it runs to its end.
const bool kBrief = std::getenv("LUMENTA_BENCH_BRIEF") != nullptr;
BENCHMARK(StartUpBesideBareWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(kBrief ? 0.01 : 3.0)
    ->Repetitions(kBrief ? 1 : 5)
    ->ReportAggregatesOnly(!kBrief);

}  // namespace
