// The bookmark list: its stored value, the Bookmark command's add and remove with the
// question, and loading and saving at the ends of the run.

#include "index/bookmarks.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "shell/bookmark_settings.h"
#include "shell/file_settings_store.h"
#include "shell/settings.h"
#include "shell/shell_fixture.h"
#include "shell/shutdown.h"
#include "support/message_capture.h"

namespace lumenta {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Lessons = std::vector<std::uint16_t>;

Lessons ListOf(const AppState& app) { return Lessons(app.bookmarks.begin(), app.bookmarks.end()); }

void SetList(AppState& app, const Lessons& lessons) {
    for (std::uint16_t lesson : lessons) BookmarkAdd(app.bookmarks, lesson);
}

bool IsBookmarked(const AppState& app) { return IsBookmarked(app.bookmarks, app.lesson); }

// Passes the list, the current lesson, the no-ask setting and the owner window straight from the
// app state.
void Toggle(AppState& app) { BookmarkToggle({app.bookmarks, app.lesson, app.bookmarkNoAsk, app.mainWindow}); }

// Gives nullopt when no value is stored, so a save that writes nothing shows as a mismatch against
// the expected bytes.
std::optional<Bytes> Stored(SettingsStore& settings) {
    std::optional<ByteBuffer> value = settings.ReadSettingBytes(kSettingBookmarks);
    if (!value) return std::nullopt;
    return Bytes(value->bytes().begin(), value->bytes().end());
}

class Bookmarks : public testing::ShellTest {};

struct LoadCase {
    const char* name;
    std::optional<Bytes> stored;  // none: no value at all
    Lessons loaded;
    Bytes saved;  // what the end of the run then writes
};
void PrintTo(const LoadCase& c, std::ostream* out) { *out << c.name; }

class StoredValues : public Bookmarks, public ::testing::WithParamInterface<LoadCase> {};

// A list holding 99 is set up first; loading must replace it rather than add to it, since no case
// expects 99. Each loaded lesson must then be found, and lesson 6, which is in no case, must not.
TEST_P(StoredValues, LoadAsTheListUpToItsZeroEntryAndSaveWithIt) {
    const LoadCase& c = GetParam();
    if (c.stored) {
        ASSERT_TRUE(settings.WriteSettingBlock(kSettingBookmarks, *c.stored));
    }
    AppState& app = App();
    SetList(app, {99});
    BookmarksLoad(settings, app);
    EXPECT_EQ(ListOf(app), c.loaded);
    for (std::uint16_t lesson : c.loaded) {
        app.lesson = lesson;
        EXPECT_TRUE(IsBookmarked(app)) << lesson;
    }
    app.lesson = 6;
    EXPECT_FALSE(IsBookmarked(app)) << "the scan stays inside the list";
    // Lessons are saved as little-endian pairs closed by a zero entry: {5, 0, 4, 1, 0, 0} is 5,
    // then 4 + 1 × 256 = 260, then 0.
    EXPECT_TRUE(BookmarksSave(settings, app));
    EXPECT_EQ(Stored(settings), c.saved);
    // Neither the load nor the save may show a box.
    EXPECT_TRUE(boxes.empty());
}

// A lone trailing byte is not an entry: {5, 0, 4} gives 5 and drops the 4, and a single byte gives
// nothing. An inner zero entry ends the list, and without one the list ends at the value's end.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredValues,
    ::testing::Values(LoadCase{"NoValue", std::nullopt, {}, {0, 0}},
                      LoadCase{"JustTheZeroEntry", Bytes{0, 0}, {}, {0, 0}},
                      LoadCase{"TwoLessonsInTheOrderAdded", Bytes{5, 0, 4, 1, 0, 0}, {5, 260}, {5, 0, 4, 1, 0, 0}},
                      LoadCase{"NoZeroEntryEndsAtTheValuesEnd", Bytes{5, 0, 4, 1}, {5, 260}, {5, 0, 4, 1, 0, 0}},
                      LoadCase{"OddLastByteIsIgnored", Bytes{5, 0, 4}, {5}, {5, 0, 0, 0}},
                      LoadCase{"EntriesAfterAnInnerZeroAreIgnored", Bytes{5, 0, 0, 0, 7, 0, 0, 0}, {5}, {5, 0, 0, 0}},
                      LoadCase{"EmptyValue", Bytes{}, {}, {0, 0}}, LoadCase{"SingleByte", Bytes{5}, {}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bookmarks, ValueLongerThanTheCountCanHoldLoadsWhatFits) {
    Bytes stored;
    // Each pair {0x10, 0x01} is lesson 272; 0x10002 of them are more entries than a 16-bit count
    // can hold along with the zero entry.
    for (std::uint32_t i = 0; i < 0x10002; ++i) stored.insert(stored.end(), {0x10, 0x01});  // lesson 272
    ASSERT_TRUE(settings.WriteSettingBlock(kSettingBookmarks, stored));
    AppState& app = App();
    BookmarksLoad(settings, app);
    // The load keeps repeats of 272 up to 0xFFFE entries, leaving the zero entry room within
    // 0xFFFF.
    EXPECT_EQ(app.bookmarks.size(), 0xFFFEu);
    BookmarkAdd(app.bookmarks, 3);
    EXPECT_EQ(app.bookmarks.size(), 0xFFFEu) << "the list and its 0 entry stay within a 16-bit count";
    // The stored form is the 0xFFFE entries plus the zero entry, 2 × 0xFFFF = 131070 bytes.
    EXPECT_EQ(BookmarksToStored(app.bookmarks).size(), 2u * 0xFFFF);
}

// The list before, the current lesson, the no-ask value, the answer the captured box gives,
// whether a box must appear, and the list and no-ask value after.
struct ToggleCase {
    const char* name;
    Lessons before;
    std::uint16_t lesson;
    std::uint16_t noAsk;
    MessageAnswer answer;
    bool asked;
    Lessons after;
    std::uint16_t noAskAfter;
};
void PrintTo(const ToggleCase& c, std::ostream* out) { *out << c.name; }

class Toggles : public Bookmarks, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(Toggles, AddOrAskBeforeRemoving) {
    const ToggleCase& c = GetParam();
    AppState& app = App();
    SetList(app, c.before);
    app.lesson = c.lesson;
    app.bookmarkNoAsk = c.noAsk;
    // A recognisable handle value, so the box's owner can be checked against it.
    app.mainWindow = reinterpret_cast<WindowHandle>(std::uintptr_t{0x5150});
    // Records each message box request and answers it with `answer` instead of showing anything.
    testing::MessageCapture capture;
    capture.answer = c.answer;
    Toggle(app);
    const std::vector<MessageBoxRequest>& asked = capture.shown;

    EXPECT_EQ(ListOf(app), c.after);
    EXPECT_EQ(app.bookmarkNoAsk, c.noAskAfter);
    ASSERT_EQ(asked.size(), c.asked ? 1u : 0u);
    if (c.asked) {
        EXPECT_EQ(asked[0].owner, app.mainWindow);
        EXPECT_EQ(asked[0].text, "Remove Bookmark?");
        EXPECT_EQ(asked[0].alwaysText, "Remove, don't ask again");
        EXPECT_EQ(asked[0].caption, "Bookmark");
        EXPECT_EQ(asked[0].buttons, MessageButtons::YesNoAlways);
        EXPECT_EQ(asked[0].icon, MessageIcon::None);
    }
}

using A = MessageAnswer;
// Adding never asks and appends at the end; removing asks unless noAsk is set. Yes and Always
// remove, and Always also sets noAsk to 1; No and Cancel keep. Lesson 0 is never added.
INSTANTIATE_TEST_SUITE_P(
    Cases, Toggles,
    ::testing::Values(ToggleCase{"AddsToTheEndNotInLessonOrder", {260, 5}, 7, 0, A::Yes, false, {260, 5, 7}, 0},
                      ToggleCase{"AddsTheFirst", {}, 7, 0, A::Yes, false, {7}, 0},
                      ToggleCase{"YesRemovesAndTheRestKeepTheirOrder", {260, 7, 5}, 7, 0, A::Yes, true, {260, 5}, 0},
                      ToggleCase{"NoKeepsItAndKeepsAsking", {260, 7, 5}, 7, 0, A::No, true, {260, 7, 5}, 0},
                      ToggleCase{"AlwaysRemovesAndStopsAsking", {260, 7, 5}, 7, 0, A::Always, true, {260, 5}, 1},
                      ToggleCase{"CancelKeepsItAndKeepsAsking", {260, 7, 5}, 7, 0, A::Cancel, true, {260, 7, 5}, 0},
                      ToggleCase{"NoAskRemovesWithoutAsking", {260, 7, 5}, 7, 1, A::No, false, {260, 5}, 1},
                      ToggleCase{"RemovingTheLastLeavesAnEmptyList", {7}, 7, 0, A::Yes, true, {}, 0},
                      ToggleCase{"NoLessonIsNeverAdded", {5}, 0, 0, A::Yes, false, {5}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bookmarks, AddingALessonAlreadyThereChangesNothing) {
    AppState& app = App();
    SetList(app, {5, 9});
    const std::uint16_t* list = app.bookmarks.data();
    // A lesson already listed leaves the storage in place: the same data pointer, so no
    // reallocation.
    BookmarkAdd(app.bookmarks, 5);
    EXPECT_EQ(ListOf(app), (Lessons{5, 9}));
    EXPECT_EQ(app.bookmarks.data(), list);
}

TEST_F(Bookmarks, AddingWithoutMemoryChangesNothingAndShowsNothing) {
    AppState& app = App();
    SetList(app, {5, 9});
    app.lesson = 11;
    {
        // The first allocation fails, the one that adding lesson 11 would need.
        AllocationFailure failure(1);
        Toggle(app);
    }
    // The list stays as it was, and no box is shown.
    EXPECT_EQ(ListOf(app), (Lessons{5, 9}));
    EXPECT_FALSE(IsBookmarked(app));
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(App().ended) << "a failed addition doesn't end the run";
}

TEST_F(Bookmarks, EmptiedListIsSavedAsItsZeroEntry) {
    AppState& app = App();
    SetList(app, {7});
    BookmarkRemove(app.bookmarks, 7);
    // An emptied list is still written, as its zero entry alone.
    BookmarksSave(settings, app);
    EXPECT_EQ(Stored(settings), (Bytes{0, 0}));
}

// The ends of the run: loaded by LoadSettings, saved and freed by ShutDown.
TEST_F(Bookmarks, TheRunLoadsThemAtStartAndSavesThemAtTheEnd) {
    ASSERT_TRUE(settings.WriteSettingBlock(kSettingBookmarks, Bytes{5, 0, 4, 1, 0, 0}));
    // LoadSettings must read the same stored bytes that BookmarksLoad reads: 5, then 260.
    LoadSettings(settings);
    AppState& app = App();
    // The test's store is given to the app before ShutDown, whose save is read back from it at the
    // end.
    app.settings = &settings;
    EXPECT_EQ(ListOf(app), (Lessons{5, 260}));
    app.lesson = 5;
    EXPECT_TRUE(IsBookmarked(app));
    app.lesson = 12;
    // Lesson 12 is not listed, so the toggle adds it at the end without a box.
    Toggle(app);
    ShutDown();
    // ShutDown releases the list's storage rather than only emptying it.
    EXPECT_EQ(app.bookmarks.capacity(), 0u);
    // Saved as 5, 260 and 12, followed by the zero entry.
    EXPECT_EQ(Stored(settings), (Bytes{5, 0, 4, 1, 12, 0, 0, 0}));
}

// Unlike a failed addition, a list that can't be allocated at load ends the run with an error box.
TEST_F(Bookmarks, ListThatCannotBeMadeAtStartEndsTheRunAndKeepsTheStoredOne) {
    const Bytes stored{5, 0, 4, 1, 0, 0};
    ASSERT_TRUE(settings.WriteSettingBlock(kSettingBookmarks, stored));
    {
        // The first allocation holds the stored bytes, the second the list.
        AllocationFailure failure(2);
        BookmarksLoad(settings, App());
    }
    // The run is shut down, the one box is the error, the list stays empty, and that shutdown
    // doesn't overwrite the stored value.
    EXPECT_TRUE(ShutDownHasRun());
    EXPECT_EQ(boxes, (std::vector<std::string>{"Error|There is not enough memory, aborting"}));
    EXPECT_TRUE(App().bookmarks.empty());
    EXPECT_EQ(Stored(settings), stored);
}

}  // namespace
}  // namespace lumenta
