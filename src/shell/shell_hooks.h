#pragma once
// Start-up and shutdown call into areas that are built after the shell (the reading view, the
// bookmarks, the font chooser). Each of those areas fills in its entry here; an empty entry
// is skipped, so the shell runs before they exist.

#include <cstdint>

#include "platform/handles.h"
#include "platform/messages.h"

namespace lumenta {

struct TextView;

struct ShellHooks {
    WindowProc mainWindowProc = nullptr;  // none: MainWindowProc
    void (*destroyTextView)(TextView* view) = nullptr;  // releases the view and all it owns
    std::uint16_t (*topLine)(const TextView& view) = nullptr;
    void (*bookmarksLoad)() = nullptr;
    void (*bookmarksSave)() = nullptr;
    void (*bookmarksFree)() = nullptr;
    // Runs the font chooser over `owner` on App().fontSpec, then gives the font to the view.
    void (*firstRunFontChoice)(WindowHandle owner) = nullptr;
    bool (*isBookmarked)() = nullptr;  // the current lesson is in the bookmark list
};

ShellHooks& Hooks();

}  // namespace lumenta
