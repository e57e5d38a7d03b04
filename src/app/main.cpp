// The program's entry: the desktop options, then the reader's own start-up.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/application.h"
#include "platform/clock.h"
#include "platform/ui_text.h"
#include "shell/app_main.h"
#include "shell/calendar_export.h"
#include "shell/command_line.h"
#include "shell/pdf_export.h"
#include "shell/screenshot.h"
#include "shell/study_output.h"

namespace {

lumenta::CommandLine Parse(int argc, char** argv) {
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return lumenta::ParseCommandLine(arguments);
}

// A folder of the user's own: made with mode 0700 if missing, and then checked to be a real
// folder (not a link) that belongs to the user.
bool OwnFolder(const std::string& folder) {
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat info;
    return lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid();
}

// Where today's page goes when there is no display: the user's own cache folder, or else a new
// file with a name of its own in the temporary folder, never a fixed name in a shared folder
// that someone else could have prepared. `shown` is empty when neither can be had.
struct TodayPicture {
    std::string shown;    // the name the user is told
    std::string writeTo;  // the name the picture is written by
};

TodayPicture TodayPicturePath() {
    std::string cache;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && xdg[0] == '/') {
        cache = xdg;
    } else if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
        cache = std::string(home) + "/.cache";
    }
    if (!cache.empty() && OwnFolder(cache) && OwnFolder(cache + "/lumenta")) {
        const std::string picture = cache + "/lumenta/today.png";
        // Whatever stands there is replaced, never written through.
        struct stat info;
        if (lstat(picture.c_str(), &info) != 0 || S_ISREG(info.st_mode) ||
            (S_ISLNK(info.st_mode) && unlink(picture.c_str()) == 0))
            return {picture, picture};
    }
    const char* tmp = std::getenv("TMPDIR");
    std::string name = std::string(tmp && tmp[0] == '/' ? tmp : "/tmp") + "/lumenta-today-XXXXXX.png";
    // Kept open to the end of the run: whoever may write the temporary folder can put a link at
    // the name meanwhile, so the picture goes to the file made here through its descriptor.
    const int fd = mkostemps(name.data(), 4, O_CLOEXEC);
    if (fd < 0) return {};
    const std::string made = "/proc/self/fd/" + std::to_string(fd);
    struct stat opened, named;
    if (fstat(fd, &opened) == 0 && stat(made.c_str(), &named) == 0 && opened.st_ino == named.st_ino &&
        opened.st_dev == named.st_dev)
        return {name, made};
    // No way to the descriptor by a name: no picture rather than one written by name.
    close(fd);
    unlink(name.c_str());
    return {};
}

// The run proper, once the window system has taken its own options out of argv.
int Run(int argc, char** argv, std::string picture, const std::string& pictureShown,
        lumenta::RunningApplication& application) {
    lumenta::CommandLine commandLine = Parse(argc, argv);
    if (!commandLine.error.empty()) {
        std::fprintf(stderr, "lumenta: %s\n%s", commandLine.error.c_str(), lumenta::Shown(lumenta::kUsageText).c_str());
        return 2;
    }
    // A date on the command line stops the clock at that day (and time) for the whole run.
    lumenta::FixedClock namedDay(commandLine.date.value_or(lumenta::LocalDateParts{}),
                                 commandLine.timeMinute.value_or(0));
    const lumenta::ScopedRole<lumenta::Clock> clock(commandLine.date ? &namedDay
                                                                     : lumenta::InstalledRole<lumenta::Clock>::Get());

    if (!commandLine.pdf.empty()) return lumenta::RunPdfExport(commandLine, stderr);

    // Qt's own options may have hidden --screenshot from the first look.
    if (!commandLine.screenshot.empty()) picture = commandLine.screenshot;

    if (!picture.empty()) {
        const bool asked = !commandLine.screenshot.empty();
        const std::string line = asked ? commandLine.line : std::string("/today");
        lumenta::PictureRequest request{picture,           commandLine.width,       commandLine.height,
                                        commandLine.show,  commandLine.lesson,      commandLine.topLine,
                                        commandLine.theme, commandLine.pointsShown, commandLine.language};
        const int code = lumenta::RunScreenshot(line, request);
        const std::string& shown = asked ? picture : pictureShown;
        if (code != 0) {
            std::fprintf(stderr, "lumenta: %s\n",
                         lumenta::ShownWith(lumenta::Ui("CommandLine", "could not write %1"), {shown}).c_str());
        } else if (!asked) {
            std::fprintf(stderr, "lumenta: %s\n",
                         lumenta::ShownWith(lumenta::Ui("CommandLine", "today's page is in %1"), {shown}).c_str());
        }
        return code;
    }
    application.CatchTerminationSignals();
    return lumenta::AppMain(commandLine.line, lumenta::ShowMode::Normal, commandLine.language);
}

}  // namespace

int main(int argc, char** argv) {
    // Output nobody reads (`lumenta 2>&1 | true`) must not end the run before its picture is drawn.
    std::signal(SIGPIPE, SIG_IGN);
    // Help and version need no window system.
    lumenta::CommandLine early = Parse(argc, argv);
    lumenta::StartTranslations(early.language.value_or(lumenta::DesktopLanguage()));
    // The line names the language its faults are told in, so they are read again to tell them in it.
    if (!early.error.empty()) early = Parse(argc, argv);
    if (early.help) {
        std::fputs(lumenta::Shown(lumenta::kUsageText).c_str(), stdout);
        return 0;
    }
    if (early.version) {
        std::puts("Lumenta - 5765 (yid), version 1.84a");
        return 0;
    }
    // A calendar file needs no window system at all, bad use included.
    if (lumenta::AsksForCalendarFile(std::vector<std::string_view>(argv + 1, argv + argc)))
        return lumenta::RunCalendarExport(early, stderr);
    // Printed text needs no window system at all: decided before any of it starts, bad use
    // included, since no option of the window system's own goes with these.
    if (lumenta::AsksForPrintedText(std::vector<std::string_view>(argv + 1, argv + argc))) {
        if (!early.error.empty()) {
            std::fprintf(stderr, "lumenta: %s\n%s", early.error.c_str(), lumenta::Shown(lumenta::kUsageText).c_str());
            return lumenta::kPrintUsage;
        }
        lumenta::FixedClock namedDay(early.date.value_or(lumenta::LocalDateParts{}), early.timeMinute.value_or(0));
        const lumenta::ScopedRole<lumenta::Clock> clock(early.date ? &namedDay
                                                                   : lumenta::InstalledRole<lumenta::Clock>::Get());
        return lumenta::RunStudyOutput(early, stdout, stderr);
    }

    // A PDF file needs no screen: its pages are drawn off screen, whatever display there is.
    if (lumenta::AsksForPdf(std::vector<std::string_view>(argv + 1, argv + argc))) {
        if (!early.error.empty()) {
            std::fprintf(stderr, "lumenta: %s\n%s", early.error.c_str(), lumenta::Shown(lumenta::kUsageText).c_str());
            return 2;
        }
        lumenta::UseOffscreenDisplay();
        return lumenta::RunApplication(argc, argv, [&](lumenta::RunningApplication& application) {
            return Run(argc, argv, {}, {}, application);
        });
    }

    // A picture needs no screen; without any display, a picture of today's page is all the
    // program can offer.
    std::string picture = early.screenshot;
    std::string pictureShown;
    std::string absence;
    if (picture.empty() && !lumenta::DisplayNamed(&absence)) {
        const TodayPicture today = TodayPicturePath();
        picture = today.writeTo;
        pictureShown = today.shown;
        if (picture.empty()) {
            std::fprintf(stderr, "lumenta: %s\n",
                         lumenta::Shown(lumenta::Ui("CommandLine",
                                                    "no display found, and no place for a picture of today's page "
                                                    "either."))
                             .c_str());
            return 1;
        }
        std::fprintf(
            stderr, "lumenta: %s\nlumenta: %s\n",
            lumenta::ShownWith(lumenta::Ui("CommandLine", "no display found (%1), so the reader's window cannot open."),
                               {absence})
                .c_str(),
            lumenta::ShownWith(lumenta::Ui("CommandLine", "drawing today's page into %1 instead."), {pictureShown})
                .c_str());
    }
    if (!picture.empty()) lumenta::UseOffscreenDisplay();

    return lumenta::RunApplication(argc, argv, [&](lumenta::RunningApplication& application) {
        return Run(argc, argv, picture, pictureShown, application);
    });
}
