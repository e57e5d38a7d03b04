#pragma once
// The reader's life cycle: one start-up for a run and for a picture of it, the message loop,
// and the refusal of a second copy.

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/theme.h"
#include "platform/ui_language.h"
#include "platform/window.h"
#include "resources/app_identity.h"

namespace lumenta {

class SettingsStore;

// What a start of the reader differs in. The defaults are a run for the user.
struct StartOptions {
    // Another copy running is handed the start (Today, or brought forward) and this one stops.
    bool singleCopy = true;
    // The end of the run saves the settings into the store it was started on.
    bool saveAtEnd = true;
    // How the window is shown, followed by the notices and a first run's font chooser; none:
    // the window is painted once and never shown.
    std::optional<ShowMode> show = ShowMode::Normal;
    // The reading start over the one the settings and the date give: lesson 1..267 (0: that
    // one) and the page's top line (−1: the stored position).
    std::uint16_t lesson = 0;
    int topLine = -1;
    int width = 0, height = 0;           // the window's size; 0: the usual size
    std::optional<ThemeId> theme;        // over the stored theme
    std::optional<bool> pointsShown;     // over the stored choice
    std::optional<UiLanguage> language;  // over the chosen one
};

// What a start came to.
struct OpenedReader {
    WindowHandle window = nullptr;  // none when the start stopped
    int exitCode = 0;               // then the run's: 1 when a copy found running does not answer
};

// Starts the reader on `settings`: a fresh application record, the shell switches, "/today"
// from `commandLine`, the running copy (with singleCopy), the settings, the lesson and the
// main window on it. No window when another copy took the start (or does not answer), the run
// ended while loading, or the window cannot be made.
OpenedReader OpenReader(SettingsStore& settings, std::string_view commandLine, const StartOptions& options);

// Runs the reader with the command line left after the options; returns the exit code.
int AppMain(std::string_view commandLine, ShowMode show, std::optional<UiLanguage> language = std::nullopt);

bool RegisterMainClass(std::string_view className);

}  // namespace lumenta
