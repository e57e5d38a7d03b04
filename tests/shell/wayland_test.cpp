// The reader as a native Wayland client, under a headless compositor of the test's own: it
// starts and draws its page, a second start hands over to it, and SIGTERM saves.

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <QImage>

#include <gtest/gtest.h>

#include "platform/temp_config_home.h"
#include "support/program_process.h"
#include "support/xvfb_display.h"

namespace lumenta {
namespace {

using namespace std::chrono_literals;
using testing::ReadFile;
using testing::WriteFile;

// Socket name passed to weston with --socket. The compositor creates it inside XDG_RUNTIME_DIR,
// which is why SetUp polls for runtime()/kSocket and why the reader gets the same name as
// WAYLAND_DISPLAY.
constexpr const char* kSocket = "lumenta-wayland-test";

class OnWayland : public ::testing::Test {
protected:
    void SetUp() override {
        // The runtime folder must exist before weston starts because the compositor puts its
        // socket there. The replace option sets its mode to exactly 0700, the owner-only mode that
        // Wayland clients and Qt expect of XDG_RUNTIME_DIR.
        std::filesystem::create_directories(runtime());
        std::filesystem::permissions(runtime(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace);
        // `command -v` prints the path and a newline, or nothing when weston is absent. The substr
        // below cuts at the first newline; with no newline, find gives npos and the whole string
        // is kept.
        const std::string weston = testing::CommandOutput("command -v weston");
        if (weston.empty()) GTEST_SKIP() << "weston is not installed";
        // The headless backend with pixman rendering needs no GPU or display, and --idle-time=0
        // keeps the output from blanking. The 800x700 size is the screen that PagePixels'
        // threshold is measured against. Weston's output goes to weston.out so the skip message
        // can show it.
        compositor = std::make_unique<testing::ProgramProcess>(
            weston.substr(0, weston.find('\n')).c_str(),
            std::vector<std::string>{"--backend=headless-backend.so", "--use-pixman", std::string("--socket=") + kSocket,
                                     "--idle-time=0", "--debug", "--width=800", "--height=700"},
            std::vector<std::string>{"XDG_RUNTIME_DIR=" + runtime().string(), "HOME=" + home.root().string()},
            home.root() / "weston.out");
        // Polls up to 500 times at 20 ms, about 10 seconds, for the compositor's socket to appear.
        for (int i = 0; i < 500 && !std::filesystem::exists(runtime() / kSocket); ++i) std::this_thread::sleep_for(20ms);
        // Wait(0ms) gives a value only when the process has already ended. So a weston that exited
        // during start-up is skipped, just as one that never made its socket is.
        if (!std::filesystem::exists(runtime() / kSocket) || compositor->Wait(0ms))
            GTEST_SKIP() << "weston could not start here: " << ReadFile(home.root() / "weston.out");
        // A face chosen before: no first-run chooser over the page.
        WriteFile(settings(), "[HKEY_CURRENT_USER\\Software\\Verdanto\\Lumenta - 5765 (yid)]\n"
                              "\"FontName\"=\"DejaVu Sans\"\n\"Lesson\"=dword:0000000c\n\"Flags\"=dword:d1140044\n");
    }
    std::filesystem::path runtime() const { return home.root() / "runtime"; }
    std::filesystem::path settings() const { return home.root() / "cfg" / "Verdanto" / "Lumenta - 5765 (yid).reg"; }
    // The settings, runtime folder and Wayland socket the reader sees all lie under this test's
    // home. QT_QPA_PLATFORM=wayland puts Qt on its Wayland plugin, so the test can look for "xcb"
    // in the output to tell whether X was touched.
    std::vector<std::string> Environment() const {
        return {"XDG_CONFIG_HOME=" + (home.root() / "cfg").string(), "XDG_RUNTIME_DIR=" + runtime().string(),
                "HOME=" + home.root().string(), std::string("WAYLAND_DISPLAY=") + kSocket, "QT_QPA_PLATFORM=wayland"};
    }
    // A fixed --date makes the lesson shown independent of the day the test runs. Each run's
    // output goes to name.out so that the two copies' logs stay apart.
    std::unique_ptr<testing::ProgramProcess> Start(const std::string& name) {
        return std::make_unique<testing::ProgramProcess>(LUMENTA_PROGRAM,
                                                         std::vector<std::string>{"--date", "2004-12-25"},
                                                         Environment(), home.root() / (name + ".out"));
    }
    // The compositor's whole output, as its screenshot client saves it.
    QImage Screen() {
        const std::filesystem::path folder = home.root() / "shots";
        std::filesystem::create_directories(folder);
        // Runs weston-screenshooter inside the folder, where it drops its picture, against the
        // test's own socket. `timeout 10` bounds a client that hangs, and the command's output is
        // not used.
        testing::CommandOutput("cd '" + folder.string() + "' && XDG_RUNTIME_DIR='" + runtime().string() +
                               "' WAYLAND_DISPLAY=" + kSocket + " timeout 10 weston-screenshooter 2>&1");
        // The first entry the folder lists is loaded. When the screenshooter wrote nothing, the
        // loop body never runs and a null image comes back, which the test asserts against.
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            return QImage(QString::fromStdString(entry.path().string()));
        return {};
    }

    // Declared before compositor, so it is destroyed after it: the compositor goes first, then the
    // folder that held its socket.
    testing::TempConfigHome home;
    std::unique_ptr<testing::ProgramProcess> compositor;
};

// The pixels of the page's near-white ground: the compositor's desktop and panel have none.
int PagePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // A pixel counts only when red, green and blue are each at least 0xF8 (248). For
            // example, 0xF8F8F8 counts but 0xF7FFFF does not.
            count += qRed(pixel) >= 0xF8 && qGreen(pixel) >= 0xF8 && qBlue(pixel) >= 0xF8 ? 1 : 0;
        }
    }
    return count;
}

TEST_F(OnWayland, StartsDrawsHandsOverAndSavesOnSigterm) {
    auto first = Start("first");
    // WaitForChannel returns true once the reader listens for other copies in the runtime folder,
    // here within one second. If that fails, the first run's output is shown.
    ASSERT_TRUE(testing::WaitForChannel(runtime(), 1000ms)) << ReadFile(home.root() / "first.out");
    EXPECT_EQ(ReadFile(home.root() / "first.out").find("xcb"), std::string::npos) << "no X is used";
    const QImage screen = Screen();
    ASSERT_FALSE(screen.isNull()) << "the compositor gives a picture";
    // Of the 800 x 700 = 560000 screen pixels, more than 100000 (about 18%) must be near-white
    // page ground.
    EXPECT_GT(PagePixels(screen), 100000) << "the page is drawn";

    auto second = Start("second");
    // The second copy finds the first copy's channel, hands the start over and must end by itself
    // with 0.
    EXPECT_EQ(second->Wait(), 0) << ReadFile(home.root() / "second.out");
    // Wait(0ms) with no value means the first copy is still running after the second one has
    // ended.
    EXPECT_FALSE(first->Wait(0ms)) << "the first copy runs on";

    // SIGTERM is how a session's end reaches the reader. The reader must exit with 0 and must have
    // written its settings by then.
    first->Signal(SIGTERM);
    EXPECT_EQ(first->Wait(), 0) << ReadFile(home.root() / "first.out");
    const std::string saved = ReadFile(settings());
    // Only the presence of these keys is checked, not their values, because the test does not fix
    // the position and window size under the compositor.
    EXPECT_NE(saved.find("\"LastPosition\"="), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"WindowWidth\"="), std::string::npos) << saved;
}

}  // namespace
}  // namespace lumenta
