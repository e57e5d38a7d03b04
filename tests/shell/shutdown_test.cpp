/*
 * Checks ShutDown, the end of a run: it frees bitmaps 201 to 203, posts quit 0, drops the text
 * view and the bookmarks, and saves the record once through the record's settings store. The
 * fixture swaps in platform roles that log bitmap frees and quit posts into a vector through a
 * global pointer. StartRun builds a loaded run with a view, one bookmark and a changed lesson.
 * Other tests cover the out-of-memory path of AllocOrAbort, a save that fails on disk or at
 * commit, and a shut-down that comes before any load.
 */
#include "shell/shutdown.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "index/bookmarks.h"
#include "shell/alloc_or_abort.h"
#include "shell/file_settings_store.h"
#include "shell/settings.h"
#include "shell/shell_fixture.h"
#include "support/fake_platform.h"
#include "support/fake_settings_store.h"
#include "support/fixed_surface.h"
#include "view/text_view.h"

namespace lumenta {
namespace {

using testing::ReadFile;
using testing::WriteFile;

// The fakes are reached through the installed platform rather than through the fixture, so they
// log through this pointer, which is set only between SetUp and TearDown.
std::vector<std::string>* gEvents = nullptr;

// Records what the end of the run asks of the platform.
class RecordingBitmaps : public testing::FakeBitmaps {
public:
    // The handle is the resource id itself, so the free below can report which bitmap it was
    // given.
    BitmapHandle LoadBitmapResource(std::uint16_t id) override {
        return reinterpret_cast<BitmapHandle>(static_cast<std::uintptr_t>(id));
    }
    void FreeBitmap(BitmapHandle bitmap) override {
        gEvents->push_back("free bitmap " + std::to_string(reinterpret_cast<std::uintptr_t>(bitmap)));
    }
};

class RecordingWindows : public testing::FakeWindows {
public:
    void PostQuit(int code) override { gEvents->push_back("quit " + std::to_string(code)); }
};

struct RecordingSystem {
    testing::FakePlatform platform;
    RecordingBitmaps bitmaps;
    RecordingWindows windows;
    // Refers to the windows fake's own flag, so a test can say the session is ending before it
    // calls ShutDown.
    bool& sessionEnding = windows.sessionEnding;

    // Starts from the plain fake platform and replaces only the bitmap and window roles.
    PlatformRoles Roles() {
        PlatformRoles roles = platform.Roles();
        roles.bitmaps = &bitmaps;
        roles.windows = &windows;
        return roles;
    }
};

class ShutDownTest : public testing::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        gEvents = &events;
        // InstallPlatform returns the roles it replaces, and TearDown puts them back.
        previous = InstallPlatform(system.Roles());
    }
    void TearDown() override {
        InstallPlatform(previous);
        gEvents = nullptr;
        ShellTest::TearDown();
    }
    void StartRun() {
        LoadSettings(settings);
        App().settings = &settings;
        TextViewOwner view = CreateTextView(&surface, nullptr, App().fontSpec, 0);
        ASSERT_TRUE(view);
        view->topLine = 12;
        App().view = std::move(view);
        App().lesson = 3;
        // The bookmark takes lesson 3 before the lesson changes, so the saved bookmark and the
        // saved lesson differ.
        BookmarkAdd(App().bookmarks, App().lesson);
        App().lesson = 44;
    }

    testing::FixedSurface surface{100, 100};
    RecordingSystem system;
    PlatformRoles previous;
    std::vector<std::string> events;
};

TEST_F(ShutDownTest, RunsTheEndOfRunInOrderAndSavesOnce) {
    StartRun();
    ShutDown();
    // The bitmaps are freed before quit is posted.
    EXPECT_EQ(events, (std::vector<std::string>{"free bitmap 201", "free bitmap 202", "free bitmap 203", "quit 0"}));
    EXPECT_EQ(App().view, nullptr);
    EXPECT_EQ(App().bookmarks.capacity(), 0u);
    std::string text = ReadFile(home.product());
    EXPECT_NE(text.find("\"LastPosition\"=dword:0000000c\n"), std::string::npos);
    EXPECT_NE(text.find("\"Lesson\"=dword:0000002c\n"), std::string::npos);
    EXPECT_NE(text.find("\"Bookmarks\"=hex:03,00,00,00\n"), std::string::npos);

    // A later destroy of the window saves and frees nothing again.
    events.clear();
    App().lesson = 45;
    ShutDown();
    // Only quit is posted again, and the file still shows lesson 44 rather than 45.
    EXPECT_EQ(events, (std::vector<std::string>{"quit 0"}));
    EXPECT_EQ(ReadFile(home.product()), text);
}

TEST_F(ShutDownTest, FailedAllocationReportsEndsTheRunAndReturnsNothing) {
    StartRun();
    void* block = nullptr;
    {
        AllocationFailure failure(1);
        // The first allocation fails, so AllocOrAbort reports it, runs the end of the run, which
        // saves lesson 44, and returns null.
        block = AllocOrAbort(64);
    }
    EXPECT_EQ(block, nullptr);
    EXPECT_EQ(boxes, (std::vector<std::string>{"Error|There is not enough memory, aborting"}));
    EXPECT_TRUE(ShutDownHasRun());
    EXPECT_EQ(events.back(), "quit 0");
    EXPECT_NE(ReadFile(home.product()).find("\"Lesson\"=dword:0000002c\n"), std::string::npos);

    const std::string saved = ReadFile(home.product());
    ByteBuffer buffer;
    {
        AllocationFailure failure(1);
        // A second failure shows another box, but with the end of the run already done it writes
        // nothing.
        buffer = AllocBufferOrAbort(8);
    }
    EXPECT_FALSE(buffer);
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_EQ(ReadFile(home.product()), saved) << "the second failure saves nothing";

    // Once the failure scope ends, allocation works again, and the block is given back through
    // Release.
    void* fine = AllocOrAbort(16);
    EXPECT_NE(fine, nullptr);
    Release(fine);
}

// The folder of the settings has gone: the session's changes cannot be saved, and that is
// said in a box over the window, unless the run is being ended from outside.
TEST_F(ShutDownTest, AFailedSaveIsSaidInABoxOverTheWindow) {
    for (bool ending : {false, true}) {
        SCOPED_TRACE(ending);
        App() = AppState{};
        boxes.clear();
        StartRun();
        // A non-null main window handle, so the box is shown over the window.
        App().mainWindow = reinterpret_cast<WindowHandle>(std::uintptr_t{16});
        system.sessionEnding = ending;
        const std::filesystem::path folder = home.product().parent_path();
        std::filesystem::remove_all(folder);
        // A plain file where the folder was makes the save fail.
        WriteFile(folder, "not a folder");
        ShutDown();
        if (ending) {
            EXPECT_TRUE(boxes.empty());
        } else {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_NE(boxes[0].find("could not be saved"), std::string::npos) << boxes[0];
        }
        // Removes that file so the next pass can save again.
        std::filesystem::remove(folder);
    }
}

TEST_F(ShutDownTest, BeforeTheSettingsAreLoadedNothingIsSaved) {
    WriteFile(home.product(), "\"Lesson\"=dword:9\n");
    const std::string before = ReadFile(home.product());
    // ShutDown before any LoadSettings must not write the empty record over the stored file.
    ShutDown();
    EXPECT_EQ(ReadFile(home.product()), before);
    EXPECT_EQ(events.back(), "quit 0");
}

TEST_F(ShutDownTest, TheEndOfRunStoresEverythingInOneBatchOrNothingAndSaysWhy) {
    for (const std::string failure : {"", "the disk is full"}) {
        SCOPED_TRACE(failure);
        App() = AppState{};
        boxes.clear();
        // A fresh fake store on each pass; a non-empty commitFailure makes its commit fail with
        // that text.
        testing::FakeSettingsStore store;
        store.commitFailure = failure;
        StartRun();
        App().settings = &store;
        App().mainWindow = reinterpret_cast<WindowHandle>(std::uintptr_t{16});
        ShutDown();
        // Exactly one commit, whether it succeeds or not.
        EXPECT_EQ(store.commits, 1);
        // A failed commit leaves the lesson and the bookmarks both unstored, so no part of the
        // batch gets through.
        const bool stored = store.ReadSettingNumber(kSettingLesson, 0) == 44;
        EXPECT_EQ(stored, failure.empty());
        EXPECT_EQ(store.ReadSettingBytes(kSettingBookmarks).has_value(), failure.empty());
        if (failure.empty()) {
            EXPECT_TRUE(boxes.empty());
        } else {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_NE(boxes[0].find(failure), std::string::npos) << boxes[0];
        }
    }
}

}  // namespace
}  // namespace lumenta
