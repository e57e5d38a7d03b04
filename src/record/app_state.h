#pragma once
// The one application record, alive for the whole run.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/command_bar.h"
#include "platform/handles.h"
#include "platform/memory.h"
#include "platform/settings_store.h"
#include "platform/ui_language.h"
#include "record/reading_comfort.h"
#include "search/decoded_lessons.h"
#include "text/font_spec.h"
#include "view/text_view.h"

namespace lumenta {

// Bits of the Flags word that more than one area reads.
inline constexpr std::uint32_t kFlagLessonChosen = 0x4;
inline constexpr std::uint32_t kFlagShowScrollBar = 0xC0;
inline constexpr std::uint32_t kFlagReverse = 0x800;
inline constexpr std::uint32_t kFlagKeyPageMode = 0x700000;
inline constexpr std::uint32_t kFlagTapPageMode = 0x7000000;
inline constexpr std::uint32_t kFlagTapZonesVertical = 0x10000000;
inline constexpr std::uint32_t kFlagTapPaging = 0x80000000;

inline constexpr std::size_t kSearchStringBytes = 34;  // 33 letters and the terminator

struct AppState {
    // The reading font, the only one: the reading view borrows it, the search and the index are
    // handed it, the font chooser changes it and the end of the run saves it.
    FontSpec fontSpec;
    std::uint16_t lastPosition = 0;                       // the reading view's top line saved last run ("LastPosition")
    std::uint32_t flags = 0;                              // the Flags word
    std::uint16_t lesson = 0;                             // the current lesson, 1..267 ("Lesson")
    std::array<char, kSearchStringBytes> searchString{};  // letter code, NUL-terminated
    // What the searches have decoded, kept for the run: the whole edition is about 2.5 MB.
    DecodedLessons decodedLessons;
    TextViewOwner view;  // the reading view, from the main window's creation to ShutDown
    std::int32_t menuBarOnBottom = 0;
    std::int32_t menuBarHeight = 0;
    std::int32_t surroundingGutter = 0;
    // Without a stored gutter the page keeps about half a line from the frame: a desktop
    // window, unlike a handheld's screen, looks cramped with text touching its edges.
    bool surroundingGutterStored = true;
    CommandBarHandle menuBar = nullptr;
    WindowHandle mainWindow = nullptr;
    std::array<BitmapHandle, 3> markerBitmaps{};  // bitmaps 201..203, owned
    BlockVector<std::uint16_t> bookmarks;         // lesson numbers in the order added, none of them 0
    std::uint16_t bookmarkNoAsk = 0;
    bool todaySwitch = false;  // the command line was "/today"
    // The run's settings, borrowed from start-up once loading has finished: until then, and in
    // a run that keeps nothing, there is nothing of this run's to save.
    SettingsStore* settings = nullptr;
    bool ended = false;  // ShutDown has run: nothing is saved or freed a second time
    ReadingComfort comfort;
    std::optional<UiLanguage> language;  // the interface's language chosen; none: the desktop's
};

// Read once at start from the shared key, never written.
struct ShellSwitches {
    std::int32_t fullScreen = 0;
    std::int32_t ignoreActivate = 0;
    std::int32_t allowSipInHebrewSearch = 1;
    // The shell's taskbar. A desktop has none, so this stays none and its steps do nothing.
    WindowHandle taskBar = nullptr;
};

// The application record of this run.
AppState& App();
ShellSwitches& Switches();

}  // namespace lumenta
