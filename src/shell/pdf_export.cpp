/*
 * Turns a list of lessons into a PDF file. ExportLessonsPdf lays them out in a LessonPrintout,
 * renders the bytes and replaces the target file. For the command line, LessonsAskedFor picks the
 * lessons, and RunPdfExport loads the reader's settings first so the printed look matches; it
 * reports failures on the given stream.
 */
#include "shell/pdf_export.h"

#include <utility>

#include "calendar/gregorian.h"
#include "calendar/lesson_schedule.h"
#include "platform/replace_file.h"
#include "platform/ui_text.h"
#include "record/app_state.h"
#include "shell/file_settings_store.h"
#include "shell/settings.h"

namespace lumenta {

bool ExportLessonsPdf(const std::string& path, std::vector<int> lessons, const PrintLook& look, PaperSize paper,
                      std::string& failure) {
    if (lessons.empty()) {
        failure = Shown(Ui("CommandLine", "no lesson to print"));
        return false;
    }
    LessonPrintout printout(std::move(lessons), look);
    const std::string bytes = PdfOf(printout, paper);
    // An empty result from PdfOf is taken as a failure to draw.
    if (bytes.empty()) {
        failure = Shown(Ui("CommandLine", "the pages could not be drawn"));
        return false;
    }
    return ReplaceFileWith(path, bytes, failure);
}

bool AsksForPdf(std::span<const std::string_view> arguments) {
    for (std::string_view argument : arguments)
        if (argument == "--pdf" || argument.starts_with("--pdf=")) return true;
    return false;
}

std::vector<int> LessonsAskedFor(const CommandLine& line) {
    // --lesson wins over the dates, and the dates count only when both ends are given.
    if (line.lesson != 0) return {line.lesson};
    if (line.from && line.to)
        return LessonsOfDays(CalendarDate{line.from->month, line.from->day, line.from->year},
                             CalendarDate{line.to->month, line.to->day, line.to->year});
    const int today = LessonForDay(AbsoluteFromGregorian(LocalToday()));
    // A lesson of 0 means today has none. The list is then empty, and ExportLessonsPdf refuses it.
    if (today == 0) return {};
    return {today};
}

int RunPdfExport(const CommandLine& line, std::FILE* err) {
    // The reader's own font and letter base; nothing is saved back.
    FileSettingsStore settings;
    LoadSettings(settings);
    // Loading the settings can end the app; then stop with 1 before writing anything.
    if (App().ended) return 1;
    std::string failure;
    // Without --paper the pages are A4.
    if (!ExportLessonsPdf(line.pdf, LessonsAskedFor(line), ReaderPrintLook(), line.paper.value_or(PaperSize::A4),
                          failure)) {
        const std::string said = ShownWith(Ui("CommandLine", "could not write %1: %2"), {line.pdf, failure});
        std::fprintf(err, "lumenta: %s\n", said.c_str());
        return 1;
    }
    return 0;
}

}  // namespace lumenta
