// The reader's window on a real (virtual) X server: its place and size kept from one run to the
// next, stored numbers that no screen could show brought back onto the screen, and a dialog of
// a window at the screen's edge kept on the screen.

#include <chrono>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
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

// The Xvfb screen size. It is given to the display below as 1280x800x24 and used as the bounds in
// the checks.
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 800;

// A window's X id, with its absolute position and size as xwininfo reports them.
struct Geometry {
    std::string id;
    int x = 0, y = 0, width = 0, height = 0;
};

class WindowPlace : public ::testing::Test {
protected:
    void SetUp() override {
        // Skips rather than fails on machines where Xvfb cannot start.
        if (!display.available()) GTEST_SKIP() << "Xvfb could not start here";
        std::filesystem::create_directories(runtime());
        // Without options, permissions replaces the mode, leaving the runtime folder at 0700.
        std::filesystem::permissions(runtime(), std::filesystem::perms::owner_all);
    }
    std::filesystem::path runtime() const { return home.root() / "runtime"; }
    std::filesystem::path settings() const { return home.root() / "cfg" / "Verdanto" / "Lumenta - 5765 (yid).reg"; }
    // A face chosen before, so that no first-run chooser stands over the window, and `extra`.
    void Store(const std::string& extra) {
        WriteFile(settings(), "[HKEY_CURRENT_USER\\Software\\Verdanto\\Lumenta - 5765 (yid)]\n"
                              "\"FontName\"=\"DejaVu Sans\"\n" +
                                  extra);
    }
    // QT_QPA_PLATFORM=xcb puts Qt on X at the virtual display, and scale sets QT_SCALE_FACTOR for
    // the density cases. The wait is an EXPECT, so the run is returned even if it never listens
    // and the caller can still stop it.
    std::unique_ptr<testing::ProgramProcess> Start(const std::string& scale = "1", const std::string& name = "run") {
        std::vector<std::string> environment = {"XDG_CONFIG_HOME=" + (home.root() / "cfg").string(),
                                                "XDG_RUNTIME_DIR=" + runtime().string(),
                                                "HOME=" + home.root().string(),
                                                "DISPLAY=" + display.name(),
                                                "QT_QPA_PLATFORM=xcb",
                                                "QT_SCALE_FACTOR=" + scale};
        auto run = std::make_unique<testing::ProgramProcess>(LUMENTA_PROGRAM,
                                                             std::vector<std::string>{"--date", "2004-12-25"},
                                                             std::move(environment), home.root() / (name + ".out"));
        EXPECT_TRUE(testing::WaitForChannel(runtime(), 500ms)) << ReadFile(home.root() / (name + ".out"));
        return run;
    }
    std::string X(const std::string& command) const {
        // Standard error is dropped so that warnings from the tools stay out of the output being
        // parsed.
        return testing::CommandOutput("DISPLAY=" + display.name() + " " + command + " 2>/dev/null");
    }
    // The visible windows whose title holds `name`.
    std::vector<Geometry> Windows(const std::string& name) const {
        std::vector<Geometry> windows;
        // xdotool prints one id per line for each visible window whose name matches.
        std::istringstream list(X("xdotool search --onlyvisible --name '" + name + "'"));
        for (std::string id; list >> id;) {
            const std::string info = X("xwininfo -id " + id);
            auto field = [&](const std::string& label) {
                const std::size_t at = info.find(label);
                // A missing label gives 0. Otherwise stoi skips the spaces after the label and
                // reads the number, so "Width: 520" gives 520.
                return at == std::string::npos ? 0 : std::stoi(info.substr(at + label.size()));
            };
            windows.push_back({id, field("Absolute upper-left X:"), field("Absolute upper-left Y:"), field("Width:"),
                               field("Height:")});
        }
        return windows;
    }
    std::optional<Geometry> Reader() const {
        const std::vector<Geometry> windows = Windows("Lumenta");
        // No match, or more than one, gives no value, so a second Lumenta window fails the test
        // just as a missing one does.
        if (windows.size() != 1) return std::nullopt;
        return windows.front();
    }
    void Stop(testing::ProgramProcess& run) {
        run.Signal(SIGTERM);
        EXPECT_EQ(run.Wait(), 0);
    }

    testing::TempConfigHome home;
    testing::XvfbDisplay display{std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24"};
};

TEST_F(WindowPlace, ARestartOpensTheWindowWhereAndAsLargeAsItWasLeft) {
    Store("");
    auto first = Start();
    std::optional<Geometry> window = Reader();
    ASSERT_TRUE(window);
    X("xdotool windowsize " + window->id + " 520 430");
    X("xdotool windowmove " + window->id + " 210 130");
    // The half second lets the reader take in the new geometry before SIGTERM makes it save.
    std::this_thread::sleep_for(500ms);
    Stop(*first);
    const std::string saved = ReadFile(settings());
    // 0xd2 = 210, 0x82 = 130, 0x208 = 520 and 0x1ae = 430: exactly the place and size set above,
    // and not maximized.
    EXPECT_NE(saved.find("\"WindowLeft\"=dword:000000d2\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"WindowTop\"=dword:00000082\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"WindowWidth\"=dword:00000208\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"WindowHeight\"=dword:000001ae\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"WindowMaximized\"=dword:00000000\n"), std::string::npos) << saved;

    auto second = Start("1", "second");
    window = Reader();
    ASSERT_TRUE(window);
    // The second run must open at exactly the stored numbers, with no shift.
    EXPECT_EQ(window->x, 210);
    EXPECT_EQ(window->y, 130);
    EXPECT_EQ(window->width, 520);
    EXPECT_EQ(window->height, 430);
    Stop(*second);
}

struct StoredCase {
    const char* name;
    const char* scale;
    const char* stored;
};
void PrintTo(const StoredCase& c, std::ostream* out) { *out << c.name; }

class StoredPlace : public WindowPlace, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredPlace, IsFittedOntoTheScreen) {
    Store(GetParam().stored);
    auto run = Start(GetParam().scale);
    const std::optional<Geometry> window = Reader();
    ASSERT_TRUE(window);
    // Whatever numbers were stored, the window must be more than 100 pixels each way and lie
    // wholly inside 1280x800.
    EXPECT_GT(window->width, 100);
    EXPECT_GT(window->height, 100);
    EXPECT_GE(window->x, 0);
    EXPECT_GE(window->y, 0);
    EXPECT_LE(window->x + window->width, kScreenWidth);
    EXPECT_LE(window->y + window->height, kScreenHeight);
    Stop(*run);
}

// Cases: ffffec78 is -5000 read as signed, far off the top left. 7fffffff is the largest signed
// value, and 7ffffff0 is 15 below it. fffffe20 is -480. At scale 2, 0x1e0 by 0x280 (480 by 640)
// becomes 960 by 1280 device pixels, taller than the 800-pixel screen. NotANumber stores text
// where numbers belong.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredPlace,
    ::testing::Values(
        StoredCase{"NegativeAndOffTheScreen", "1",
                   "\"WindowLeft\"=dword:ffffec78\n\"WindowTop\"=dword:ffffec78\n\"WindowWidth\"=dword:000001e0\n"
                   "\"WindowHeight\"=dword:00000280\n"},
        StoredCase{"HugeSize", "1",
                   "\"WindowLeft\"=dword:00000010\n\"WindowTop\"=dword:00000010\n\"WindowWidth\"=dword:7fffffff\n"
                   "\"WindowHeight\"=dword:7fffffff\n"},
        StoredCase{"FarBeyondTheScreen", "1",
                   "\"WindowLeft\"=dword:7ffffff0\n\"WindowTop\"=dword:7ffffff0\n\"WindowWidth\"=dword:000001e0\n"
                   "\"WindowHeight\"=dword:00000280\n"},
        StoredCase{"NegativeSize", "1",
                   "\"WindowLeft\"=dword:00000010\n\"WindowTop\"=dword:00000010\n\"WindowWidth\"=dword:fffffe20\n"
                   "\"WindowHeight\"=dword:00000280\n"},
        StoredCase{"TallerThanTheScreenAtTwiceTheDensity", "2",
                   "\"WindowLeft\"=dword:00000000\n\"WindowTop\"=dword:00000000\n\"WindowWidth\"=dword:000001e0\n"
                   "\"WindowHeight\"=dword:00000280\n"},
        StoredCase{"NotANumber", "1",
                   "\"WindowLeft\"=\"left\"\n\"WindowTop\"=\"top\"\n\"WindowWidth\"=\"wide\"\n\"WindowHeight\"=\"high\"\n"}),
    [](const ::testing::TestParamInfo<StoredCase>& info) { return info.param.name; });

TEST_F(WindowPlace, ADialogOfAWindowAtTheScreensEdgeStaysOnTheScreen) {
    Store("");
    auto run = Start();
    std::optional<Geometry> window = Reader();
    ASSERT_TRUE(window);
    // Half the window past the bottom right corner.
    X("xdotool windowmove " + window->id + " " + std::to_string(kScreenWidth - window->width / 2) + " " +
      std::to_string(kScreenHeight - window->height / 2));
    std::this_thread::sleep_for(300ms);
    // One xdotool command focuses the window, waits 0.3 s and sends Ctrl+F, which the assertion
    // below expects to open the font chooser.
    X("xdotool windowfocus " + window->id + " sleep 0.3 key --clearmodifiers ctrl+f");
    std::vector<Geometry> dialogs;
    // Polls up to 100 times at 100 ms, about 10 seconds, for the chooser to show.
    for (int i = 0; i < 100 && dialogs.empty(); ++i) {
        std::this_thread::sleep_for(100ms);
        dialogs = Windows("Choose Font");
    }
    ASSERT_EQ(dialogs.size(), 1u) << "the font chooser opens";
    const Geometry& dialog = dialogs.front();
    // The chooser must lie wholly on the screen, even though its parent window hangs off the
    // screen.
    EXPECT_GE(dialog.x, 0);
    EXPECT_GE(dialog.y, 0);
    EXPECT_LE(dialog.x + dialog.width, kScreenWidth);
    EXPECT_LE(dialog.y + dialog.height, kScreenHeight);
    Stop(*run);
}

}  // namespace
}  // namespace lumenta
