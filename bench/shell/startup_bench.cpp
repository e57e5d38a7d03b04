// The reader's start-up to its first paint, against a bare Qt window's in the same run.
// Read the "vs_bare_window" counter: the reader's time as a multiple of the bare window's.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include <QApplication>
#include <QMainWindow>

#include "platform/qt/qt_platform.h"
#include "record/app_state.h"
#include "shell/app_main.h"

namespace {

double gBareWindowSeconds = 0;

void EnsureApplication() {
    static int argc = 1;
    static char name[] = "shell_startup_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
}

// A private settings and runtime folder for the whole run.
void UsePrivateFolders() {
    static const std::filesystem::path root = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "lumenta-bench-XXXXXX").string();
        std::filesystem::path made = mkdtemp(pattern.data());
        std::filesystem::create_directory(made / "runtime");
        std::filesystem::permissions(made / "runtime", std::filesystem::perms::owner_all);
        return made;
    }();
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (root / "runtime").c_str(), 1);
}

void BareQtWindow(benchmark::State& state) {
    EnsureApplication();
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

void ReaderStartToFirstPaint(benchmark::State& state) {
    EnsureApplication();
    UsePrivateFolders();
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        lumenta::QtWindowSystem system;
        lumenta::WindowSystem* previous = lumenta::InstallWindowSystem(&system);
        lumenta::App() = lumenta::AppState{};
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        lumenta::WindowHandle window = lumenta::StartInstance(lumenta::ShowMode::Normal);
        QApplication::processEvents();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        if (!window) state.SkipWithError("no main window");
        lumenta::DestroyAppWindow(window);
        lumenta::InstallWindowSystem(previous);
        state.ResumeTiming();
    }
    if (gBareWindowSeconds > 0)
        state.counters["vs_bare_window"] = total / static_cast<double>(state.iterations()) / gBareWindowSeconds;
}
BENCHMARK(ReaderStartToFirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace
