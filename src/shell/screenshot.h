#pragma once
// The reader drawn once into a picture file, for documentation, tests and machines without
// a display. No running copy is consulted and nothing of the run is saved.

#include <optional>
#include <string>
#include <string_view>

#include "platform/theme.h"
#include "platform/ui_language.h"

namespace lumenta {

struct PictureRequest {
    std::string path;                    // where the picture goes; the suffix picks the format
    int width = 0, height = 0;           // the window's size; 0: the usual size
    std::string show;                    // "page" (also when empty), "index", "search", "font" or "about"
    int lesson = 0;                      // 1..267; 0: the lesson a start would open
    int topLine = -1;                    // the page's top line; −1: where a start would place it
    std::optional<ThemeId> theme;        // none: the stored theme
    std::optional<bool> pointsShown;     // none: as stored
    std::optional<UiLanguage> language;  // none: the chosen one, else the desktop's
};

// Opens the main window on the start-up path of a run (settings, lesson selection,
// `commandLine` with "/today"), never shown, shows what `request` asks for, writes its look and
// closes it. 0 when the picture was written, 1 when not.
int RunScreenshot(std::string_view commandLine, const PictureRequest& request);

// The command that opens screen `name` over the page (0 for the page itself), or −1 when the
// picture mode knows no such screen.
int PictureCommand(std::string_view name);

}  // namespace lumenta
