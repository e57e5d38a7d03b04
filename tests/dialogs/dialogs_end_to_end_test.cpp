// The secondary dialogs through the real program, offscreen, with a private settings folder
// and a fixed date: their pictures, and a first run that the desktop ends while it asks.

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/temp_config_home.h"
#include "support/program_process.h"

namespace lumenta {
namespace {

using namespace std::chrono_literals;
using testing::ReadFile;
using testing::WriteFile;

constexpr const char* kDate = "2004-12-25";

class Program : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(runtime());
        std::filesystem::permissions(runtime(), std::filesystem::perms::owner_all);
    }
    std::filesystem::path runtime() const { return home.root() / "runtime"; }
    std::filesystem::path settings() const { return home.root() / "cfg" / "Verdanto" / "Lumenta - 5765 (yid).reg"; }
    std::unique_ptr<testing::ProgramProcess> Start(std::vector<std::string> arguments, std::string scale = "1") {
        std::vector<std::string> environment{"XDG_CONFIG_HOME=" + (home.root() / "cfg").string(),
                                             "XDG_RUNTIME_DIR=" + runtime().string(), "QT_QPA_PLATFORM=offscreen",
                                             "HOME=" + home.root().string(), "QT_SCALE_FACTOR=" + scale};
        return std::make_unique<testing::ProgramProcess>(LUMENTA_PROGRAM, std::move(arguments), std::move(environment),
                                                         home.root() / "out.txt");
    }
    std::string Output() const { return ReadFile(home.root() / "out.txt"); }
    bool WaitUntilListening() { return testing::WaitForChannel(runtime(), 300ms); }

    testing::TempConfigHome home;
};

std::pair<unsigned, unsigned> PngSize(const std::string& bytes) {
    if (bytes.size() < 24 || bytes.compare(0, 4, "\x89PNG") != 0) return {0, 0};
    auto word = [&](std::size_t at) {
        unsigned value = 0;
        for (std::size_t i = 0; i < 4; ++i) value = value * 256 + static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    return {word(16), word(20)};
}

struct ScreenCase {
    const char* name;
    const char* screen;
    const char* scale;
};
void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name; }

class Screens : public Program, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(Screens, AreDrawnOverThePageAndNothingIsSaved) {
    const std::string stored = "\"FontName\"=\"Frank Ruehl CLM\"\n\"FontSize\"=dword:00000014\n";
    WriteFile(settings(), stored);
    const std::filesystem::path picture = home.root() / "screen.png";
    auto run =
        Start({"--date", kDate, "--screenshot", picture.string(), "--size", "480x640", "--show", GetParam().screen},
              GetParam().scale);
    EXPECT_EQ(run->Wait(std::chrono::seconds(30)), 0) << Output();
    const auto [width, height] = PngSize(ReadFile(picture));
    const unsigned scale = GetParam().scale[0] - '0';
    EXPECT_GT(width, 200u * scale) << Output();
    EXPECT_GT(height, 150u * scale);
    if (std::string_view(GetParam().screen) == "font") {
        // The chooser fills the window it was opened over.
        EXPECT_GE(width, 480u * scale);
        EXPECT_GE(height, 640u * scale);
    }
    const std::string saved = ReadFile(settings());
    EXPECT_NE(saved.find(stored), std::string::npos) << saved;
    EXPECT_EQ(saved.find("\"Lesson\""), std::string::npos) << "a picture is not a reading session";
}

INSTANTIATE_TEST_SUITE_P(Cases, Screens,
                         ::testing::Values(ScreenCase{"FontChooser", "font", "1"},
                                           ScreenCase{"FontChooserDense", "font", "2"},
                                           ScreenCase{"AboutBox", "about", "1"},
                                           ScreenCase{"AboutBoxDense", "about", "2"}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return info.param.name; });

// A first run asks for a font over its window; the desktop ending the session meanwhile is
// the same as Cancel: the run ends in order and no face is kept.
TEST_F(Program, AFirstRunEndedWhileItAsksEndsCleanlyAndKeepsNoFace) {
    auto run = Start({"--date", kDate});
    ASSERT_TRUE(WaitUntilListening()) << Output();
    run->Signal(SIGTERM);
    EXPECT_EQ(run->Wait(), 0) << Output();
    const std::string saved = ReadFile(settings());
    EXPECT_EQ(saved.find("\"FontName\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"FontAsciiBase\"=dword:000005d0\n"), std::string::npos) << saved;
}

// While the first-run chooser stands in front of the reader's window, a second start leaves the
// running copy alone; once a face is stored there is no chooser, and the second start hands
// the running copy Today, which ends the user's choice of lesson 5.
struct FrontCase {
    const char* name;
    std::string face;  // stored settings line, or none
    const char* flagsSaved;
};
void PrintTo(const FrontCase& c, std::ostream* out) { *out << c.name; }

class FirstRunFront : public Program, public ::testing::WithParamInterface<FrontCase> {};

TEST_P(FirstRunFront, TheChooserStandsInFrontOnlyWhileNoFaceIsStored) {
    WriteFile(settings(), "\"Lesson\"=dword:5\n\"Flags\"=dword:d1140044\n" + GetParam().face);
    auto first = Start({"--date", kDate});
    ASSERT_TRUE(WaitUntilListening()) << Output();
    std::this_thread::sleep_for(700ms);  // the window is shown and, on a first run, the chooser over it
    auto second = Start({"--date", kDate});
    EXPECT_EQ(second->Wait(), 0);
    std::this_thread::sleep_for(300ms);
    first->Signal(SIGTERM);
    EXPECT_EQ(first->Wait(), 0) << Output();
    const std::string saved = ReadFile(settings());
    EXPECT_NE(saved.find(std::string("\"Flags\"=dword:") + GetParam().flagsSaved + "\n"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("\"FontName\"") != std::string::npos, !GetParam().face.empty()) << saved;
}

INSTANTIATE_TEST_SUITE_P(Cases, FirstRunFront,
                         ::testing::Values(FrontCase{"FirstRunAsks", "", "d1140044"},
                                           FrontCase{"FaceStoredAsksNothing", "\"FontName\"=\"David CLM\"\n",
                                                     "d1140040"}),
                         [](const ::testing::TestParamInfo<FrontCase>& info) { return info.param.name; });

}  // namespace
}  // namespace lumenta
