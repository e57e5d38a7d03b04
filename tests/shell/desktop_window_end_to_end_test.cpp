// The real reader on a real (virtual) X server: the size its window takes on the screen.

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/temp_config_home.h"
#include "support/program_process.h"
#include "support/xvfb_display.h"

namespace lumenta {
namespace {

using namespace std::chrono_literals;
using testing::ReadFile;
using testing::WriteFile;

// Starts the built reader as its own process on a 1280 by 800 virtual X display and checks with
// xdotool and xwininfo where its window lands. The OnX fixture skips when Xvfb can't start, makes
// a private runtime directory and writes a settings file that already names a font, so no
// first-run chooser covers the window. Environment points the config, runtime and home directories
// into a temporary home and sets the Qt platform and scale factor. Start launches the program with
// a fixed date, waits for its channel to appear in the runtime directory, and returns the process
// so the test can signal and reap it.
struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
};

// The visible top-level windows named "Lumenta" on `display`, in screen pixels.
std::vector<Geometry> ReaderWindows(const std::string& display) {
    std::vector<Geometry> windows;
    const std::string ids =
        testing::CommandOutput("DISPLAY=" + display + " xdotool search --onlyvisible --name Lumenta 2>/dev/null");
    std::istringstream list(ids);
    for (std::string id; list >> id;) {
        // Runs xwininfo once per window id that xdotool printed.
        const std::string info = testing::CommandOutput("DISPLAY=" + display + " xwininfo -id " + id + " 2>/dev/null");
        Geometry g;
        auto field = [&](const std::string& name) {
            const std::size_t at = info.find(name);
            // A missing label gives 0; otherwise stoi skips the spaces after the label and reads
            // the number.
            return at == std::string::npos ? 0 : std::stoi(info.substr(at + name.size()));
        };
        g.x = field("Absolute upper-left X:");
        g.y = field("Absolute upper-left Y:");
        g.width = field("Width:");
        g.height = field("Height:");
        windows.push_back(g);
    }
    return windows;
}

class OnX : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp skips the test body too.
        if (!display.available()) GTEST_SKIP() << "Xvfb could not start here";
        std::filesystem::create_directories(runtime());
        // The XDG base directory rules expect the runtime directory to be readable by its owner
        // alone.
        std::filesystem::permissions(runtime(), std::filesystem::perms::owner_all);
        // A face chosen before: no first-run font chooser over the window.
        WriteFile(settings(),
                  "[HKEY_CURRENT_USER\\Software\\Verdanto\\Lumenta - 5765 (yid)]\n\"FontName\"=\"DejaVu Sans\"\n");
    }
    std::filesystem::path runtime() const { return home.root() / "runtime"; }
    std::filesystem::path config() const { return home.root() / "cfg"; }
    std::filesystem::path settings() const { return config() / "Verdanto" / "Lumenta - 5765 (yid).reg"; }
    std::vector<std::string> Environment(const std::string& scale) const {
        return {"XDG_CONFIG_HOME=" + config().string(),
                "XDG_RUNTIME_DIR=" + runtime().string(),
                "HOME=" + home.root().string(),
                "DISPLAY=" + display.name(),
                "QT_QPA_PLATFORM=xcb",
                "QT_SCALE_FACTOR=" + scale};
    }
    // Starts the reader and waits until its window is up.
    std::unique_ptr<testing::ProgramProcess> Start(const std::string& scale, const std::string& name = "run") {
        auto run =
            std::make_unique<testing::ProgramProcess>(LUMENTA_PROGRAM, std::vector<std::string>{"--date", "2004-12-25"},
                                                      Environment(scale), home.root() / (name + ".out"));
        // EXPECT rather than ASSERT because this helper returns a value; the program's output file
        // is printed on failure.
        EXPECT_TRUE(testing::WaitForChannel(runtime(), 500ms)) << ReadFile(home.root() / (name + ".out"));
        return run;
    }

    testing::TempConfigHome home;
    testing::XvfbDisplay display{"1280x800x24"};
};

// At scale 2 the window's bottom and right edges must stay within the 1280 by 800 screen, and
// SIGTERM must end the program with status 0.
TEST_F(OnX, AtTwiceTheDensityOnASmallScreenTheWindowFitsTheScreen) {
    auto run = Start("2");
    const std::vector<Geometry> windows = ReaderWindows(display.name());
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_GT(windows[0].height, 0);
    EXPECT_LE(windows[0].y + windows[0].height, 800);
    EXPECT_LE(windows[0].x + windows[0].width, 1280);
    run->Signal(SIGTERM);
    EXPECT_EQ(run->Wait(), 0);
}

}  // namespace
}  // namespace lumenta
