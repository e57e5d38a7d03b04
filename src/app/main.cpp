// The program's entry: the desktop options, then the reader's own start-up.

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/application.h"
#include "platform/clock.h"
#include "shell/app_main.h"
#include "shell/command_line.h"
#include "shell/screenshot.h"

namespace {

lumenta::CommandLine Parse(int argc, char** argv) {
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return lumenta::ParseCommandLine(arguments);
}

// The run proper, once the window system has taken its own options out of argv.
int Run(int argc, char** argv, std::string picture, lumenta::RunningApplication& application) {
    lumenta::CommandLine commandLine = Parse(argc, argv);
    if (!commandLine.error.empty()) {
        std::fprintf(stderr, "lumenta: %s\n%s", commandLine.error.c_str(), lumenta::kUsageText.data());
        return 2;
    }
    if (commandLine.date) lumenta::SetLocalDateOverride(*commandLine.date);

    // Qt's own options may have hidden --screenshot from the first look.
    if (!commandLine.screenshot.empty()) picture = commandLine.screenshot;

    if (!picture.empty()) {
        const bool asked = !commandLine.screenshot.empty();
        const std::string line = asked ? commandLine.line : std::string("/today");
        lumenta::PictureRequest request{picture, commandLine.width, commandLine.height, commandLine.show,
                                        commandLine.lesson, commandLine.topLine};
        const int code = lumenta::RunScreenshot(line, request);
        if (code != 0) {
            std::fprintf(stderr, "lumenta: could not write %s\n", picture.c_str());
        } else if (!asked) {
            std::fprintf(stderr, "lumenta: today's page is in %s\n", picture.c_str());
        }
        return code;
    }
    application.CatchTerminationSignals();
    return lumenta::AppMain(commandLine.line, lumenta::ShowMode::Normal);
}

}  // namespace

int main(int argc, char** argv) {
    // Help and version need no window system.
    lumenta::CommandLine early = Parse(argc, argv);
    if (early.help) {
        std::fputs(lumenta::kUsageText.data(), stdout);
        return 0;
    }
    if (early.version) {
        std::puts("Lumenta - 5765 (yid), version 1.84a");
        return 0;
    }

    // A picture needs no screen; without any display, a picture of today's page is all the
    // program can offer.
    std::string picture = early.screenshot;
    if (picture.empty() && !lumenta::DisplayNamed()) {
        std::error_code error;
        std::filesystem::path folder = std::filesystem::temp_directory_path(error);
        if (error) folder = ".";
        picture = (std::filesystem::absolute(folder, error) / "lumenta-today.png").string();
        std::fprintf(stderr,
                     "lumenta: no display found (DISPLAY and WAYLAND_DISPLAY are not set), so the reader's window "
                     "cannot open.\nlumenta: drawing today's page into %s instead.\n",
                     picture.c_str());
    }
    if (!picture.empty()) lumenta::UseOffscreenDisplay();

    return lumenta::RunApplication(argc, argv, [&](lumenta::RunningApplication& application) {
        return Run(argc, argv, picture, application);
    });
}
