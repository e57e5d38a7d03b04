#include "shell/calendar_export.h"

#include <ctime>

#include "calendar/schedule_calendar.h"
#include "platform/replace_file.h"
#include "platform/ui_text.h"
#include "shell/lesson_title.h"
#include "store/lesson_store.h"

namespace lumenta {

std::string CalendarStampNow() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[20];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

bool ExportScheduleCalendar(const CalendarExport& request, std::string& failure) {
    const std::optional<DayRange> days = YearDays(request.year);
    if (!days) {
        failure = ShownWith(Ui("CommandLine", "not a year of the calendar (civil 1900-2239 or Hebrew 5660-5999): %1"),
                            {std::to_string(request.year)});
        return false;
    }
    // Each title once, though the year asks for most of them on several days.
    std::string titles[kLessonCount + 1];
    bool loaded[kLessonCount + 1] = {};
    const LessonTitle title = [&](std::uint16_t lesson) -> std::string {
        if (lesson < 1 || lesson > kLessonCount) return {};
        if (!loaded[lesson]) {
            titles[lesson] = LessonTitleUtf8(lesson);
            loaded[lesson] = true;
        }
        return titles[lesson];
    };
    CalendarFileOptions options;
    options.reminderMinute = request.reminderMinute;
    options.stamp = CalendarStampNow();
    return ReplaceFileWith(request.path, ScheduleCalendarFile(*days, title, options), failure);
}

bool AsksForCalendarFile(std::span<const std::string_view> arguments) {
    for (std::string_view argument : arguments)
        if (argument == "--ics" || argument.starts_with("--ics=")) return true;
    return false;
}

int RunCalendarExport(const CommandLine& line, std::FILE* err) {
    if (!line.error.empty() || line.ics.empty()) {
        std::fprintf(err, "lumenta: %s\n%s",
                     line.error.empty() ? Shown(Ui("CommandLine", "--ics needs a file name")).c_str()
                                        : line.error.c_str(),
                     Shown(kUsageText).c_str());
        return 2;
    }
    std::string failure;
    if (!ExportScheduleCalendar({line.ics, line.year, line.reminderMinute}, failure)) {
        const std::string said = ShownWith(Ui("CommandLine", "could not write the calendar file: %1"), {failure});
        std::fprintf(err, "lumenta: %s\n", said.c_str());
        return 1;
    }
    return 0;
}

}  // namespace lumenta
