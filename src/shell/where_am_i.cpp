/*
 * Builds the main window's title from the lesson shown and keeps that title, the Today menu text
 * and the Today button mark in step with App(). ShowWhereAmI compares the lesson with DateLesson()
 * to decide whether it is today's, then uses that result both for the title and for the Today
 * command.
 */
#include "shell/where_am_i.h"

#include <optional>
#include <string_view>
#include <vector>

#include "calendar/hebrew_date_text.h"
#include "calendar/select_lesson.h"
#include "platform/command_bar.h"
#include "platform/menu.h"
#include "platform/settings_text.h"
#include "platform/ui_text.h"
#include "platform/window.h"
#include "record/app_state.h"
#include "resources/app_identity.h"
#include "shell/command_ids.h"

namespace lumenta {
namespace {

std::string Substitute(std::string text, std::string_view mark, std::string_view value) {
    if (const std::size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
    return text;
}

// When Utf8ToStringValue yields no value, the result is an empty string.
std::u16string Utf16(std::string_view utf8) {
    const std::optional<std::vector<std::uint8_t>> value = Utf8ToStringValue(utf8);
    return value ? Utf16Units(*value) : std::u16string();
}

}  // namespace

std::string WindowTitleFor(std::uint16_t lesson, bool today) {
    const std::string days = LessonDaysText(lesson);
    UiText form = today ? Ui("MainWindow", "Lesson %1 (%2), today's — %3")
                        : Ui("MainWindow", "Lesson %1 (%2), not today's — %3");
    // When there is no days text, the forms without "(%2)" are used so that no empty parentheses
    // appear; the later %2 substitution then finds nothing to replace.
    if (days.empty())
        form = today ? Ui("MainWindow", "Lesson %1, today's — %3") : Ui("MainWindow", "Lesson %1, not today's — %3");
    // The marks are filled one after another. For lesson 12 with no days text, the untranslated
    // form gives "Lesson 12, today's — " followed by kMainTitle.
    std::string title = Substitute(Shown(form), "%1", std::to_string(lesson));
    title = Substitute(std::move(title), "%2", days);
    return Substitute(std::move(title), "%3", kMainTitle);
}

void ShowWhereAmI(WindowHandle window) {
    const AppState& app = App();
    // Nothing is changed when there is no window or when the lesson is 0.
    if (!window || app.lesson == 0) return;
    const bool today = app.lesson == DateLesson();
    const std::u16string title = Utf16(WindowTitleFor(app.lesson, today));
    // The title is written only when it differs from the one the window already has.
    if (WindowText(window) != title) SetWindowText(window, title);
    if (!app.menuBar) return;
    SetMenuItemText(CommandBarMenu(app.menuBar), kCommandToday,
                    today ? std::string("&Today") : Shown(Ui("GoMenu", "&Today (another day is shown)")));
    MarkCommandBarButton(app.menuBar, kCommandToday, !today,
                         today ? std::string("Today") : Shown(Ui("ToolBar", "Today (another day is shown)")));
}

}  // namespace lumenta
