// The real reader as its own process: which lesson it opens, what it keeps for the next start,
// and its pictures with and without a display.

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "calendar/gregorian.h"
#include "calendar/lesson_schedule.h"
#include "platform/temp_config_home.h"
#include "support/program_process.h"

namespace lumenta {
namespace {

using namespace std::chrono_literals;
using testing::ReadFile;
using testing::WriteFile;

// Same date as every run's --date, so LessonOfDate gives the lesson the reader opens for it.
constexpr const char* kDate = "2004-12-25";

// The expected lesson for 2004-12-25, taken from the calendar code. The arguments go month, day,
// year.
std::uint16_t LessonOfDate() { return LessonForDay(AbsoluteFromGregorian(12, 25, 2004)); }

// Eight lowercase hex digits, the form in which the settings file holds dword values. For example,
// Dword(12) is "0000000c" and Dword(0xD1140040) is "d1140040".
std::string Dword(unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, "%08x", value);
    return text;
}

// One run of the reader; `environment` replaces the settings, display and platform variables.
class Process : public testing::ProgramProcess {
public:
    Process(std::vector<std::string> arguments, std::vector<std::string> environment,
            const std::filesystem::path& output)
        : ProgramProcess(LUMENTA_PROGRAM, std::move(arguments), std::move(environment), output) {}
};

class Reader : public ::testing::Test {
protected:
    // Called without options, permissions replaces the mode, leaving the runtime folder at exactly
    // 0700.
    void SetUp() override {
        std::filesystem::create_directories(runtime());
        std::filesystem::permissions(runtime(), std::filesystem::perms::owner_all);
    }
    std::filesystem::path runtime() const { return home.root() / "runtime"; }
    std::filesystem::path config() const { return home.root() / "cfg"; }
    std::filesystem::path settings() const { return config() / "Verdanto" / "Lumenta - 5765 (yid).reg"; }
    // The offscreen platform lets the reader run and draw with no display. Its settings, runtime
    // folder and home all point into the test's temporary home.
    std::vector<std::string> Offscreen() const {
        return {"XDG_CONFIG_HOME=" + config().string(), "XDG_RUNTIME_DIR=" + runtime().string(),
                "QT_QPA_PLATFORM=offscreen", "HOME=" + home.root().string()};
    }
    // Each run writes its output to name.out under home, which Output reads back by the same name.
    std::unique_ptr<Process> Start(std::vector<std::string> arguments, const std::string& name = "first") {
        return std::make_unique<Process>(std::move(arguments), Offscreen(), home.root() / (name + ".out"));
    }
    std::string Output(const std::string& name = "first") const { return ReadFile(home.root() / (name + ".out")); }
    // Up once it listens for other copies.
    bool WaitUntilListening() { return testing::WaitForChannel(runtime(), 200ms); }
    // Starts, waits until it runs, ends it as the desktop would and gives what it saved.
    std::string RunAndEnd(std::vector<std::string> arguments) {
        // These checks are EXPECTs rather than ASSERTs, so a start that never listens still gets
        // its SIGTERM and wait, and the settings are still read.
        auto run = Start(std::move(arguments));
        EXPECT_TRUE(WaitUntilListening()) << Output();
        // SIGTERM is the end a desktop session sends. The reader must save and then exit with 0.
        run->Signal(SIGTERM);
        EXPECT_EQ(run->Wait(), 0) << Output();
        return ReadFile(settings());
    }

    testing::TempConfigHome home;
};

// One start: the settings written before it, its arguments, and the Lesson, LastPosition and Flags
// values expected in the saved file.
struct StartCase {
    const char* name;
    std::string stored;  // the settings file before the start
    std::vector<std::string> arguments;
    bool todaysLesson;  // else lesson 12
    // The LastPosition value expected after the run.
    unsigned position;
    unsigned flags;
};
// Makes gtest print a case by its name rather than as raw bytes.
void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

class Starts : public Reader, public ::testing::WithParamInterface<StartCase> {};

TEST_P(Starts, OpenTheLessonAndKeepItForTheNextStart) {
    const StartCase& c = GetParam();
    // An empty stored text leaves no settings file at all, as on a first start.
    if (!c.stored.empty()) WriteFile(settings(), c.stored);
    const std::string saved = RunAndEnd(c.arguments);
    const unsigned lesson = c.todaysLesson ? LessonOfDate() : 12;
    // Each key is searched with all eight digits and the newline, so "dword:0000000c" cannot match
    // as the prefix of a longer value.
    EXPECT_NE(saved.find("\"Lesson\"=dword:" + Dword(lesson) + "\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"LastPosition\"=dword:" + Dword(c.position) + "\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"Flags\"=dword:" + Dword(c.flags) + "\n"), std::string::npos) << saved;
}

// Stores lesson 0x0000000c, which is 12, at position 5. These flags come back unchanged when the
// choice holds, and as d1140040 when the date's lesson opens instead.
const std::string kChosenTwelveAtFive =
    "\"Lesson\"=dword:0000000c\n\"Flags\"=dword:d1140044\n\"LastPosition\"=dword:00000005\n";

// Cases: /today, placed before or after the options and in either case, overrides the stored
// choice of lesson 12. A Lesson of 0, a missing one, 0x10c or 0x7c17 falls back to the date's
// lesson at 0 with flags d1140040. FontSize 0x00010000 (65536), 0x80000000 (the lowest 32-bit
// signed value) and FontAsciiBase 0x7fffffff (the highest) still keep lesson 12 at 5. The final
// lambda names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, Starts,
    ::testing::Values(
        StartCase{"FirstStartOpensTheDatesLesson", "", {"--date", kDate}, true, 0, 0xD1140040},
        StartCase{"ChosenLessonReopensAtItsPosition", kChosenTwelveAtFive, {"--date", kDate}, false, 5, 0xD1140044},
        StartCase{
            "TodaySwitchOpensTheDatesLesson", kChosenTwelveAtFive, {"--date", kDate, "/today"}, true, 0, 0xD1140040},
        StartCase{"TodaySwitchInCapitals", kChosenTwelveAtFive, {"/TODAY", "--date", kDate}, true, 0, 0xD1140040},
        // A stored choice of a lesson that does not exist is no choice.
        StartCase{"ChosenLessonZeroOpensTheDatesLesson",
                  "\"Lesson\"=dword:0\n\"Flags\"=dword:d1140044\n",
                  {"--date", kDate},
                  true,
                  0,
                  0xD1140040},
        StartCase{"ChosenLessonMissingOpensTheDatesLesson",
                  "\"Flags\"=dword:d1140044\n",
                  {"--date", kDate},
                  true,
                  0,
                  0xD1140040},
        StartCase{"ChosenLessonPastTheLastOpensTheDatesLesson",
                  "\"Lesson\"=dword:0000010c\n\"Flags\"=dword:d1140044\n\"LastPosition\"=dword:9\n",
                  {"--date", kDate},
                  true,
                  0,
                  0xD1140040},
        StartCase{"ChosenIndexNumberOpensTheDatesLesson",
                  "\"Lesson\"=dword:00007c17\n\"Flags\"=dword:d1140044\n",
                  {"--date", kDate},
                  true,
                  0,
                  0xD1140040},
        // Numbers far out of range in the settings cost nothing but themselves.
        StartCase{"HugeFontSizeWithAFaceStarts",
                  kChosenTwelveAtFive + "\"FontName\"=\"David CLM\"\n\"FontSize\"=dword:00010000\n",
                  {"--date", kDate},
                  false,
                  5,
                  0xD1140044},
        StartCase{"NegativeFontSizeStarts",
                  kChosenTwelveAtFive + "\"FontName\"=\"David CLM\"\n\"FontSize\"=dword:80000000\n",
                  {"--date", kDate},
                  false,
                  5,
                  0xD1140044},
        StartCase{"HugeLetterBaseStarts",
                  kChosenTwelveAtFive + "\"FontName\"=\"David CLM\"\n\"FontAsciiBase\"=dword:7fffffff\n",
                  {"--date", kDate},
                  false,
                  5,
                  0xD1140044}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Reader, SecondStartShowsTodayInTheFirstCopy) {
    // A face stored: no first-run font chooser stands in front of the first copy's window.
    WriteFile(settings(), kChosenTwelveAtFive + "\"FontName\"=\"DejaVu Sans\"\n");
    auto first = Start({"--date", kDate});
    ASSERT_TRUE(WaitUntilListening()) << Output();
    // Started on the same date as the first copy, the second copy makes the first one switch.
    // Although lesson 12 at 5 was stored as chosen, the first copy then saves the date's lesson,
    // position 0 and flags d1140040.
    auto second = Start({"--date", kDate}, "second");
    EXPECT_EQ(second->Wait(), 0) << Output("second");
    first->Signal(SIGTERM);
    EXPECT_EQ(first->Wait(), 0) << Output();
    const std::string saved = ReadFile(settings());
    EXPECT_NE(saved.find("\"Lesson\"=dword:" + Dword(LessonOfDate()) + "\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"Flags\"=dword:d1140040\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"LastPosition\"=dword:00000000\n"), std::string::npos) << saved;
}

// Width and height from a PNG's header.
std::optional<std::pair<int, int>> PngSize(const std::string& bytes) {
    // Per the PNG format, the 8-byte signature is followed by the IHDR chunk's 4-byte length and
    // 4-byte type, so width sits at bytes 16 to 19 and height at 20 to 23. With fewer than 24
    // bytes, or without the signature, there is no size.
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return std::nullopt;
    auto word = [&](std::size_t at) {
        int value = 0;
        // Reads big-endian. For example, bytes 00 00 01 68 give ((0*256+0)*256+1)*256+0x68 = 360.
        for (std::size_t i = 0; i < 4; ++i) value = value * 256 + static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    return std::pair{word(16), word(20)};
}

TEST_F(Reader, ScreenshotDrawsTheWindowAtItsSizeAndSavesNothing) {
    const std::filesystem::path picture = home.root() / "page.png";
    auto run = Start({"--date", kDate, "--screenshot", picture.string(), "--size", "360x520"});
    EXPECT_EQ(run->Wait(), 0) << Output();
    // The PNG's own header must hold exactly the requested 360 by 520.
    EXPECT_EQ(PngSize(ReadFile(picture)), (std::pair{360, 520}));
    // A picture run must leave no Lesson key, whether the settings file is missing or present.
    EXPECT_EQ(ReadFile(settings()).find("\"Lesson\""), std::string::npos) << "a picture is not a reading session";
}

// A stored choice of a lesson that does not exist draws the date's lesson, not an error.
TEST_F(Reader, ScreenshotWithAChosenLessonThatDoesNotExistDrawsTheDatesLesson) {
    WriteFile(settings(), "\"Lesson\"=dword:0\n\"Flags\"=dword:d1140044\n");
    const std::filesystem::path picture = home.root() / "page.png";
    auto run = Start({"--date", kDate, "--screenshot", picture.string(), "--size", "200x150"});
    // Waiting with a limit gives no value if the run is still going after 20 seconds, so the test
    // fails instead of hanging.
    const auto code = run->Wait(std::chrono::seconds(20));
    ASSERT_TRUE(code.has_value()) << "still waiting\n" << Output();
    EXPECT_EQ(*code, 0) << Output();
    EXPECT_EQ(Output().find("Resource not found"), std::string::npos) << Output();
    EXPECT_EQ(PngSize(ReadFile(picture)), (std::pair{200, 150}));
}

// A publisher checks any page: --lesson and --line pick it, as a start on that lesson's day would.
TEST_F(Reader, ScreenshotOfAnyLessonAndLine) {
    // Each picture gets its own file and output name, and all are drawn at 300x400, so the bytes
    // of two runs can be compared directly.
    auto picture = [&](const std::string& name, std::vector<std::string> arguments) {
        const std::filesystem::path file = home.root() / name;
        arguments.insert(arguments.end(), {"--screenshot", file.string(), "--size", "300x400"});
        auto run = Start(std::move(arguments), name);
        EXPECT_EQ(run->Wait(), 0) << Output(name);
        return ReadFile(file);
    };
    const std::string ofItsDay = picture("day.png", {"--date", "2005-04-10"});
    const std::string chosen = picture("chosen.png", {"--date", "2005-04-10", "--lesson", "144"});
    const std::string lower = picture("lower.png", {"--date", "2005-04-10", "--lesson", "144", "--line", "6"});
    // On another day the Today button carries its mark.
    const std::string otherDay = picture("other.png", {"--date", kDate, "--lesson", "144"});
    EXPECT_FALSE(ofItsDay.empty());
    // The bytes must be identical: --lesson 144 on 2005-04-10 must draw exactly what that date
    // draws on its own, which holds only when 144 is that date's lesson.
    EXPECT_EQ(chosen, ofItsDay);
    EXPECT_NE(lower, chosen);
    EXPECT_NE(otherDay, chosen);
    // Either there is no settings file, or it has no Lesson key: picture runs save no reading
    // session.
    EXPECT_FALSE(std::filesystem::exists(settings()) && ReadFile(settings()).find("\"Lesson\"") != std::string::npos);
}

TEST_F(Reader, ScreenshotOfAnUnknownScreenSaysSo) {
    const std::filesystem::path picture = home.root() / "page.png";
    auto run = Start({"--date", kDate, "--screenshot", picture.string(), "--show", "nowhere"});
    // An unknown screen gives exit code 1, unlike the 2 of the bad options below, and no picture
    // file is made.
    EXPECT_EQ(run->Wait(), 1);
    EXPECT_NE(Output().find("no screen called nowhere"), std::string::npos) << Output();
    EXPECT_FALSE(std::filesystem::exists(picture));
}

// The name's suffix picks the format; a suffix no image writer knows gets PNG.
TEST_F(Reader, ScreenshotFormatFollowsTheFileName) {
    // The file must start with BM for BMP, FF D8 for JPEG, or the start of the PNG signature. The
    // upper-case .JPG shows the suffix is matched without regard to case, and .picture falls back
    // to PNG.
    for (auto [name, magic] : {std::pair{"page.bmp", std::string("BM")}, std::pair{"page.JPG", std::string("\xFF\xD8")},
                               std::pair{"page.picture", std::string("\x89PNG")}}) {
        const std::filesystem::path picture = home.root() / name;
        auto run = Start({"--date", kDate, "--screenshot", picture.string(), "--size", "200x150"});
        EXPECT_EQ(run->Wait(), 0) << Output();
        EXPECT_EQ(ReadFile(picture).substr(0, magic.size()), magic) << name;
    }
}

TEST_F(Reader, DenseScreenGetsAPictureWithAllItsPixels) {
    const std::filesystem::path picture = home.root() / "page.png";
    std::vector<std::string> environment = Offscreen();
    environment.push_back("QT_SCALE_FACTOR=2");
    Process run({"--date", kDate, "--screenshot", picture.string(), "--size", "300x200"}, environment,
                home.root() / "first.out");
    EXPECT_EQ(run.Wait(), 0) << Output();
    // At QT_SCALE_FACTOR=2, a 300x200 window covers 600x400 device pixels, and the PNG must hold
    // all of them.
    EXPECT_EQ(PngSize(ReadFile(picture)), (std::pair{600, 400}));
}

TEST_F(Reader, ScreenshotAnswersEvenWhileACopyRuns) {
    auto first = Start({"--date", kDate});
    ASSERT_TRUE(WaitUntilListening()) << Output();
    const std::filesystem::path picture = home.root() / "page.png";
    // With no --date or --size, only a valid PNG is checked. This run must write the picture
    // itself and end with 0 while the first copy is still listening.
    auto run = Start({"--screenshot", picture.string()}, "picture");
    EXPECT_EQ(run->Wait(), 0) << Output("picture");
    EXPECT_TRUE(PngSize(ReadFile(picture)).has_value());
}

// Today's page goes to the user's own cache folder; a name prepared in the shared temporary
// folder (here a link to a file of the user's) is never written through.
TEST_F(Reader, WithoutADisplayItSaysSoAndDrawsTodaysPageIntoTheCache) {
    const std::filesystem::path folder = home.root() / "tmp";
    std::filesystem::create_directories(folder);
    const std::filesystem::path victim = home.root() / "victim.txt";
    WriteFile(victim, "precious");
    // A link named lumenta-today.png in TMPDIR points at victim.txt. If the picture were written
    // through that name, the file's text would change.
    std::filesystem::create_symlink(victim, folder / "lumenta-today.png");
    const std::filesystem::path cache = home.root() / "cache";
    // No platform or display variable is among these, so the reader has no display to use.
    // XDG_CACHE_HOME gives it a cache folder.
    Process run({"--date", kDate},
                {"XDG_CONFIG_HOME=" + config().string(), "XDG_RUNTIME_DIR=" + runtime().string(),
                 "HOME=" + home.root().string(), "TMPDIR=" + folder.string(), "XDG_CACHE_HOME=" + cache.string()},
                home.root() / "first.out");
    EXPECT_EQ(run.Wait(), 0) << Output();
    // The picture is expected at XDG_CACHE_HOME/lumenta/today.png.
    const std::filesystem::path picture = cache / "lumenta" / "today.png";
    EXPECT_TRUE(PngSize(ReadFile(picture)).has_value());
    EXPECT_NE(Output().find("no display"), std::string::npos) << Output();
    // The output must name the picture's path, so the user learns where it went.
    EXPECT_NE(Output().find(picture.string()), std::string::npos) << Output();
    EXPECT_EQ(ReadFile(victim), "precious");
}

// With no cache folder to be had, a new file of its own name in the temporary folder.
TEST_F(Reader, WithoutADisplayOrACacheFolderItDrawsIntoAFileOfItsOwn) {
    const std::filesystem::path folder = home.root() / "tmp";
    std::filesystem::create_directories(folder);
    const std::filesystem::path victim = home.root() / "victim.txt";
    WriteFile(victim, "precious");
    std::filesystem::create_symlink(victim, folder / "lumenta-today.png");
    // With neither HOME nor XDG_CACHE_HOME, no cache folder can be found, so the picture has to go
    // to TMPDIR.
    Process run({"--date", kDate},
                {"XDG_CONFIG_HOME=" + config().string(), "XDG_RUNTIME_DIR=" + runtime().string(),
                 "TMPDIR=" + folder.string()},
                home.root() / "first.out");
    EXPECT_EQ(run.Wait(), 0) << Output();
    EXPECT_EQ(ReadFile(victim), "precious");
    int pictures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Only files named lumenta-today-*.png count. The planted link lumenta-today.png has no
        // dash after "today" and is skipped.
        if (!name.starts_with("lumenta-today-") || entry.path().extension() != ".png") continue;
        ++pictures;
        EXPECT_TRUE(PngSize(ReadFile(entry.path())).has_value());
        EXPECT_NE(Output().find(entry.path().string()), std::string::npos) << Output();
    }
    // Exactly one such picture, named in the output and holding a valid PNG.
    EXPECT_EQ(pictures, 1);
}

// Another user who may write the temporary folder swaps a link to a file of the user's in for
// the picture's file while the reader starts: that file stays as it was.
TEST_F(Reader, WithoutADisplayThePictureIsWrittenToTheFileItMade) {
    // The user id the superuser takes on to play the other user.
    constexpr uid_t kStranger = 54321;
    const std::filesystem::path folder = home.root() / "theirs";
    std::filesystem::create_directories(folder);
    // Mode 0777 lets anyone add, remove and replace names in the folder.
    chmod(folder.c_str(), 0777);
    // Only the superuser can give the folder to another owner. Anyone else keeps it as their own.
    if (geteuid() == 0) {
        ASSERT_EQ(chown(folder.c_str(), kStranger, kStranger), 0);
    }
    chmod(home.root().c_str(), 0711);  // the other user passes through to the folder
    const std::filesystem::path victim = home.root() / "victim.txt";
    WriteFile(victim, "precious");
    // The child plays the other user while the parent runs the reader.
    const pid_t swapper = fork();
    if (swapper == 0) {
        // The other user (the superuser plays one; anyone else plays it as themself).
        if (geteuid() == 0 && (setgid(kStranger) != 0 || setuid(kStranger) != 0)) _exit(2);
        // Polls up to 20000 times with 500 microsecond pauses, about 10 seconds plus listing time,
        // for the reader's lumenta-today- file to appear.
        for (int i = 0; i < 20000; ++i) {
            std::error_code error;
            for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
                if (!entry.path().filename().string().starts_with("lumenta-today-")) continue;
                // Removing the name and making a symlink at the same name points it at victim.txt.
                // The exit codes tell the parent what happened: 0 swapped, 2 could not become the
                // other user, 3 the swap failed, 4 the file never appeared. _exit ends the child
                // without running exit handlers or test teardown inherited from the parent.
                if (unlink(entry.path().c_str()) != 0 || symlink(victim.c_str(), entry.path().c_str()) != 0) _exit(3);
                _exit(0);
            }
            usleep(500);
        }
        _exit(4);
    }
    Process run({"--date", kDate},
                {"XDG_CONFIG_HOME=" + config().string(), "XDG_RUNTIME_DIR=" + runtime().string(),
                 "TMPDIR=" + folder.string()},
                home.root() / "first.out");
    EXPECT_EQ(run.Wait(), 0) << Output();
    int status = 0;
    waitpid(swapper, &status, 0);
    // Only a 0 exit shows the swap took place, so the check on victim.txt below means something.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the swap did not happen";
    // If the text is unchanged, the picture went to the file the reader made, not to whatever the
    // name pointed at after the swap.
    EXPECT_TRUE(ReadFile(victim) == "precious") << "the user's file was written over";
}

// A display named but gone (a session that ended): as without a display, today's page is
// drawn into a file and the run says why.
struct DeadDisplayCase {
    const char* name;
    std::vector<std::string> environment;
    const char* said;
};
void PrintTo(const DeadDisplayCase& c, std::ostream* out) { *out << c.name; }

class DeadDisplays : public Reader, public ::testing::WithParamInterface<DeadDisplayCase> {};

TEST_P(DeadDisplays, AreAnsweredAsNoDisplay) {
    // A live X server on :87 would answer and change the case, so its socket must be absent.
    ASSERT_FALSE(std::filesystem::exists("/tmp/.X11-unix/X87")) << "a display :87 is there";
    const std::filesystem::path cache = home.root() / "cache";
    // There is no HOME and no platform variable here. Each case adds only its display variable.
    std::vector<std::string> environment = {"XDG_CONFIG_HOME=" + config().string(),
                                            "XDG_RUNTIME_DIR=" + runtime().string(),
                                            "XDG_CACHE_HOME=" + cache.string()};
    environment.insert(environment.end(), GetParam().environment.begin(), GetParam().environment.end());
    Process run({"--date", kDate}, environment, home.root() / "first.out");
    EXPECT_EQ(run.Wait(), 0) << Output();
    // The picture lands at today.png in the cache, as in the no-display case.
    EXPECT_TRUE(PngSize(ReadFile(cache / "lumenta" / "today.png")).has_value()) << Output();
    // Each case's message names the display that failed. With both variables set, the message
    // names both, ending with the Wayland one.
    EXPECT_NE(Output().find(GetParam().said), std::string::npos) << Output();
}

// Cases: :87 and unix:87.0 name an X display; wayland-87 is a bare name, which Wayland looks up
// under the runtime folder; /nowhere/wayland-0 is an absolute path. None of them answers.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeadDisplays,
    ::testing::Values(DeadDisplayCase{"X", {"DISPLAY=:87"}, "the display :87 does not answer"},
                      DeadDisplayCase{"XWithScreen", {"DISPLAY=unix:87.0"}, "the display unix:87.0 does not answer"},
                      DeadDisplayCase{"Wayland", {"WAYLAND_DISPLAY=wayland-87"}, "wayland-87 does not answer"},
                      DeadDisplayCase{"Both",
                                      {"DISPLAY=:87", "WAYLAND_DISPLAY=/nowhere/wayland-0"},
                                      "and the Wayland display /nowhere/wayland-0 does not answer"}),
    [](const auto& info) { return std::string(info.param.name); });

// Standard output and error lead to a pipe nobody reads (`lumenta 2>&1 | true`): the picture is
// still drawn.
TEST_F(Reader, WithoutADisplayAClosedPipeForOutputStopsNothing) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    // The read end is closed at once, so every write the reader makes to its output meets a broken
    // pipe.
    close(pipeEnds[0]);
    const std::filesystem::path cache = home.root() / "cache";
    const std::vector<std::string> environment = {"XDG_CONFIG_HOME=" + config().string(),
                                                  "XDG_RUNTIME_DIR=" + runtime().string(),
                                                  "XDG_CACHE_HOME=" + cache.string(), "HOME=" + home.root().string()};
    // This form takes the pipe's write end as the run's output instead of a file path.
    testing::ProgramProcess run(LUMENTA_PROGRAM, {"--date", kDate}, environment, pipeEnds[1]);
    // The parent's copy of the write end is closed once the child is started, leaving the reader
    // as its only holder.
    close(pipeEnds[1]);
    ASSERT_TRUE(run.started());
    // Waits up to 60 seconds; no value means the run is still going.
    const std::optional<int> code = run.Wait(60s);
    ASSERT_TRUE(code.has_value()) << "still running";
    // A negative code stands for an end by signal, whose number is the code negated. For example,
    // SIGPIPE gives -13.
    EXPECT_GE(*code, 0) << "ended by signal " << -*code;
    EXPECT_TRUE(PngSize(ReadFile(cache / "lumenta" / "today.png")).has_value());
}

struct BadOption {
    const char* name;
    std::vector<std::string> arguments;
};
void PrintTo(const BadOption& c, std::ostream* out) { *out << c.name; }

class BadOptions : public Reader, public ::testing::WithParamInterface<BadOption> {};

TEST_P(BadOptions, AreRefusedWithTheUsage) {
    auto run = Start(GetParam().arguments);
    // Each malformed option must give exit code 2 and the usage text.
    EXPECT_EQ(run->Wait(), 2);
    EXPECT_NE(Output().find("Usage:"), std::string::npos) << Output();
}

// Cases: a width with no height, a zero width, words where numbers belong (given in the --size=
// form), and --screenshot with no file after it.
INSTANTIATE_TEST_SUITE_P(Cases, BadOptions,
                         ::testing::Values(BadOption{"SizeWithoutHeight", {"--size", "480"}},
                                           BadOption{"SizeZero", {"--size", "0x640"}},
                                           BadOption{"SizeWords", {"--size=wide"}},
                                           BadOption{"ScreenshotWithoutFile", {"--screenshot"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The index over the page: the bookmarks kept in the settings stand on top, and a picture
// run leaves them as they were.
TEST_F(Reader, ScreenshotOfTheIndexWithAndWithoutBookmarks) {
    // Both pictures are drawn at 480x640 on the index screen, each under its own file and output
    // name.
    auto picture = [&](const std::string& name) {
        const std::filesystem::path file = home.root() / name;
        auto run =
            Start({"--date", kDate, "--screenshot", file.string(), "--size", "480x640", "--show", "index"}, name);
        EXPECT_EQ(run->Wait(), 0) << Output(name);
        return ReadFile(file);
    };
    const std::string plain = picture("plain.png");
    ASSERT_TRUE(PngSize(plain).has_value());
    // A bookmarks value in the settings' hex form. The test checks only that it changes the
    // picture and that it stays in the file.
    const std::string stored = "\"Bookmarks\"=hex:fa,00,05,00,00,00\n";
    WriteFile(settings(), stored);
    const std::string marked = picture("marked.png");
    ASSERT_TRUE(PngSize(marked).has_value());
    EXPECT_NE(marked, plain);
    // The stored line must still be in the file, byte for byte, after the picture run.
    EXPECT_NE(ReadFile(settings()).find(stored), std::string::npos);
}

}  // namespace
}  // namespace lumenta
