// The reader's start-up to its first paint, against a bare Qt window's in the same run.
// Read the "vs_bare_window" and "vs_text_window" counters: the reader's time as a multiple of
// the bare window's, and of the bare window showing a line of Hebrew text.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "platform/qt/qt_platform.h"
#include "record/app_state.h"
#include "shell/app_main.h"
#include "shell/file_settings_store.h"

namespace {

double gBareWindowSeconds = 0;
double gTextWindowSeconds = 0;

// A private settings and runtime folder for the whole run, removed at its end.
class PrivateFolders {
public:
    PrivateFolders() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lumenta-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        root_ = pattern;
        std::filesystem::create_directory(root_ / "runtime");
        std::filesystem::permissions(root_ / "runtime", std::filesystem::perms::owner_all);
        setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
        // A returning reader: with no face stored, a first start would wait in the font chooser.
        std::filesystem::create_directories(root_ / "config" / "Verdanto");
        std::ofstream(root_ / "config" / "Verdanto" / "Lumenta - 5765 (yid).reg")
            << "\"FontName\"=\"Frank Ruehl CLM\"\n";
        setenv("XDG_RUNTIME_DIR", (root_ / "runtime").c_str(), 1);
    }
    ~PrivateFolders() {
        std::error_code ignored;
        if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
    }
    PrivateFolders(const PrivateFolders&) = delete;
    PrivateFolders& operator=(const PrivateFolders&) = delete;

private:
    std::filesystem::path root_;
};

void BareQtWindow(benchmark::State& state) {
    double total = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        QMainWindow window;
        window.resize(480, 640);
        window.show();
        QApplication::processEvents();
        window.repaint();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    gBareWindowSeconds = total / static_cast<double>(state.iterations());
}
BENCHMARK(BareQtWindow)->Unit(benchmark::kMillisecond);

// The fair baseline: the bare window showing one line of pointed Hebrew, paying for Qt's fonts
// as the reader does.
void BareQtWindowWithText(benchmark::State& state) {
    double total = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        QMainWindow window;
        window.resize(480, 640);
        window.setCentralWidget(new QLabel(QString::fromUtf8(
            "\u05E9\u05C1\u05B8\u05DC\u05D5\u05B9\u05DD \u05DC\u05B0\u05DB\u05BB\u05DC\u05BC\u05B8\u05DD")));
        window.show();
        QApplication::processEvents();
        window.repaint();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    gTextWindowSeconds = total / static_cast<double>(state.iterations());
}
BENCHMARK(BareQtWindowWithText)->Unit(benchmark::kMillisecond);

void ReaderStartToFirstPaint(benchmark::State& state) {
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        lumenta::QtWindowSystem system;
        lumenta::PlatformRoles previous = lumenta::InstallPlatform(system.Roles());
        lumenta::App() = lumenta::AppState{};
        lumenta::FileSettingsStore settings;
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        lumenta::WindowHandle window = lumenta::OpenReader(settings, "", lumenta::StartOptions{}).window;
        QApplication::processEvents();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        if (!window) state.SkipWithError("no main window");
        lumenta::DestroyAppWindow(window);
        lumenta::InstallPlatform(previous);
        state.ResumeTiming();
    }
    const double reader = total / static_cast<double>(state.iterations());
    if (gBareWindowSeconds > 0) state.counters["vs_bare_window"] = reader / gBareWindowSeconds;
    if (gTextWindowSeconds > 0) state.counters["vs_text_window"] = reader / gTextWindowSeconds;
}
BENCHMARK(ReaderStartToFirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace

// The application lives in main, so that it is gone before the exit handlers run: one kept in
// a function's static would be destroyed after Qt's own and crash the program's end.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    PrivateFolders folders;
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
