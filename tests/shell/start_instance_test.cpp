/*
 * Checks OpenReader, which starts the reader by first looking for a copy already running. If there
 * is none, it loads the settings, registers the window class, creates the main window, shows it
 * and paints it. Fake window and running-copy roles log each of these calls by name into a vector
 * through a global pointer, so each test compares the whole sequence of calls. Other tests cover
 * another copy in front, running out of memory while loading, a start whose options skip the copy
 * search, the showing and the save, and AppMain's reading of the command line.
 */
#include "shell/app_main.h"

#include <gtest/gtest.h>

#include "shell/command_ids.h"
#include "shell/shell_fixture.h"
#include "support/fake_platform.h"

namespace lumenta {
namespace {

using testing::ReadFile;
using testing::WriteFile;

// Set only while a test's platform is installed; the fakes have no other way to reach the test's
// log.
std::vector<std::string>* gCalls = nullptr;

class FakeCopy : public RunningCopy {
public:
    // Front answers with the situation the case chooses.
    explicit FakeCopy(CopyFront front) : front_(front) {}
    CopyFront Front() override { return front_; }
    // Logs the command id and reports it as handled.
    bool SendCommandAndWait(std::uint16_t id) override {
        gCalls->push_back("send " + std::to_string(id));
        return true;
    }
    void BringForward() override { gCalls->push_back("bring forward"); }

private:
    CopyFront front_;
};

// Windows are counted, not made.
class CountingWindows : public testing::FakeWindows {
public:
    bool RegisterWindowClass(const WindowClass& windowClass) override {
        gCalls->push_back("register " + windowClass.name);
        return true;
    }
    WindowHandle CreateAppWindow(const WindowCreation& creation) override {
        gCalls->push_back(std::string("create ") + ((creation.style & kStyleVScroll) ? "with" : "without") +
                          " scroll bar");
        // Any non-null handle serves, and the fake itself is used so the window counts as made.
        return reinterpret_cast<WindowHandle>(this);
    }
    void ShowAppWindow(WindowHandle, ShowMode) override { gCalls->push_back("show"); }
    void PaintNow(WindowHandle) override { gCalls->push_back("paint"); }
};

// Another copy running, or none.
class OtherCopy : public testing::FakeRunningCopies {
public:
    std::optional<CopyFront> other;
    // Logs every search; with no other copy set it finds nothing, otherwise it returns a fake copy
    // with the chosen front.
    std::unique_ptr<RunningCopy> FindRunningCopy(std::string_view className, std::string_view title) override {
        gCalls->push_back("find " + std::string(className) + " / " + std::string(title));
        if (!other) return nullptr;
        return std::make_unique<FakeCopy>(*other);
    }
};

// A platform with another copy running, or none; windows are counted, not shown.
struct FakeSystem {
    testing::FakePlatform platform;
    CountingWindows windows;
    OtherCopy copies;

    PlatformRoles Roles() {
        PlatformRoles roles = platform.Roles();
        roles.windows = &windows;
        roles.runningCopies = &copies;
        return roles;
    }
};

struct CopyCase {
    const char* name;
    CopyFront front;
    std::vector<std::string> calls;
    int exitCode = 0;  // of the run that stops
};

class OpenReaderWithAnotherCopy : public testing::ShellTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(OpenReaderWithAnotherCopy, HandsItTodayOrBringsItForwardAndStops) {
    std::vector<std::string> calls;
    gCalls = &calls;
    FakeSystem system;
    // Every case has another copy running, and only what is in front of it varies.
    system.copies.other = GetParam().front;
    PlatformRoles previous = InstallPlatform(system.Roles());
    // OpenReader returns no window, with an exit code, when another copy takes over.
    const OpenedReader opened = OpenReader(settings, "", StartOptions{});
    EXPECT_EQ(opened.window, nullptr);
    EXPECT_EQ(opened.exitCode, GetParam().exitCode);
    InstallPlatform(previous);
    gCalls = nullptr;
    // The search uses the same text for the class name and the title.
    std::vector<std::string> expected = {"find Lumenta - 5765 (yid) / Lumenta - 5765 (yid)"};
    expected.insert(expected.end(), GetParam().calls.begin(), GetParam().calls.end());
    EXPECT_EQ(calls, expected);
    // Handing over happens before anything is written, so the settings file is never created.
    EXPECT_FALSE(std::filesystem::exists(home.product())) << "not even the program path is written";
}

// With its own window in front, the copy gets command 108 sent to it, and with a window it owns in
// front it gets nothing. With something else in front, the copy is brought forward, and a copy
// that does not answer ends this run with exit code 1.
INSTANTIATE_TEST_SUITE_P(Cases, OpenReaderWithAnotherCopy,
                         ::testing::Values(CopyCase{"ItsWindowInFront", CopyFront::TheWindow, {"send 108"}},
                                           CopyCase{"ItsDialogInFront", CopyFront::OwnedWindow, {}},
                                           CopyCase{"SomethingElseInFront", CopyFront::Elsewhere, {"bring forward"}},
                                           CopyCase{"NotAnswering", CopyFront::NotAnswering, {}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct AloneCase {
    const char* name;
    std::string flags;  // stored "Flags"
    std::string create;
};

class OpenReaderAlone : public testing::ShellTest, public ::testing::WithParamInterface<AloneCase> {};

TEST_P(OpenReaderAlone, LoadsRegistersCreatesShowsAndPaints) {
    // Only Flags changes between cases, and it decides whether the window is made with a vertical
    // scroll bar.
    WriteFile(home.product(), "\"Flags\"=dword:" + GetParam().flags + "\n\"Lesson\"=dword:9\n");
    std::vector<std::string> calls;
    gCalls = &calls;
    FakeSystem system;
    PlatformRoles previous = InstallPlatform(system.Roles());
    EXPECT_NE(OpenReader(settings, "", StartOptions{}).window, nullptr);
    InstallPlatform(previous);
    gCalls = nullptr;
    EXPECT_EQ(calls, (std::vector<std::string>{"find Lumenta - 5765 (yid) / Lumenta - 5765 (yid)",
                                               "register Lumenta - 5765 (yid)", GetParam().create, "show", "paint"}));
    // The run keeps the store it was given, so the end of the run will save into it.
    EXPECT_EQ(App().settings, &settings);
    // The program path has been written at start.
    EXPECT_NE(ReadFile(home.product()).find("\"Program Path\""), std::string::npos);
}

// d1140040 and d1140004 differ only in the low byte: 40 gives a scroll bar and 04 gives none,
// while 00000080 gets a scroll bar through another value of that byte.
INSTANTIATE_TEST_SUITE_P(Cases, OpenReaderAlone,
                         ::testing::Values(AloneCase{"DefaultFlags", "d1140040", "create with scroll bar"},
                                           AloneCase{"OtherScrollBit", "00000080", "create with scroll bar"},
                                           AloneCase{"NoScrollBits", "d1140004", "create without scroll bar"}),
                         [](const auto& info) { return std::string(info.param.name); });

class StartUp : public testing::ShellTest {};

TEST_F(StartUp, OpenReaderStopsWhenLoadingRanOutOfMemory) {
    std::vector<std::string> calls;
    gCalls = &calls;
    FakeSystem system;
    PlatformRoles previous = InstallPlatform(system.Roles());
    // Loading these settings needs an allocation, which the failure scope below makes fail.
    WriteFile(home.product(), "\"FontName\"=\"David CLM\"\n");
    {
        AllocationFailure failure(1);
        EXPECT_EQ(OpenReader(settings, "", StartOptions{}).window, nullptr);
    }
    InstallPlatform(previous);
    gCalls = nullptr;
    EXPECT_EQ(calls.size(), 1u) << "no window is made after the run has ended";
    EXPECT_EQ(boxes, (std::vector<std::string>{"Error|There is not enough memory, aborting"}));
}

// The picture mode's start: the same path without the running copy, the showing and the save.
TEST_F(StartUp, APictureStartAsksNoCopyShowsNothingAndKeepsNoStore) {
    WriteFile(home.product(), "\"Lesson\"=dword:9\n");
    std::vector<std::string> calls;
    gCalls = &calls;
    FakeSystem system;
    // Another copy is running, yet with singleCopy off it is never looked for.
    system.copies.other = CopyFront::TheWindow;
    PlatformRoles previous = InstallPlatform(system.Roles());
    StartOptions options;
    options.singleCopy = false;
    options.saveAtEnd = false;
    options.show = std::nullopt;
    // The options override what was loaded: lesson 9 in the file gives way to 144, and topLine 6
    // becomes lastPosition.
    options.lesson = 144;
    options.topLine = 6;
    EXPECT_NE(OpenReader(settings, "", options).window, nullptr);
    InstallPlatform(previous);
    gCalls = nullptr;
    // There is no search and no show, only registering, creating and painting.
    EXPECT_EQ(calls, (std::vector<std::string>{"register Lumenta - 5765 (yid)", "create with scroll bar", "paint"}));
    EXPECT_EQ(App().lesson, 144);
    EXPECT_EQ(App().lastPosition, 6);
    EXPECT_EQ(App().settings, nullptr) << "nothing of a picture is saved";
}

TEST_F(StartUp, AppMainSetsTheTodaySwitchFromTheWholeLineOnly) {
    // The switch is set only when the whole line is /today, in any letter case; anything after it,
    // or an empty line, leaves it off.
    for (auto [line, today] : {std::pair{"/ToDaY", true}, std::pair{"/today x", false}, std::pair{"", false}}) {
        // Starts from the opposite value, so each pass shows that AppMain wrote the switch.
        App().todaySwitch = !today;
        AppMain(line, ShowMode::Normal);  // no window system: no window, the run ends at once
        EXPECT_EQ(App().todaySwitch, today) << line;
    }
}

}  // namespace
}  // namespace lumenta
