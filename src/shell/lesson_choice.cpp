/*
 * Moves the current lesson between AppState and the LessonChoice value that SelectLesson works on.
 * It also shows a chosen lesson in the reading view, putting the previous choice back when layout
 * fails.
 */
#include "shell/lesson_choice.h"

#include <utility>

#include "shell/reading_comfort.h"
#include "shell/reading_places.h"
#include "view/line_layout.h"

namespace lumenta {

LessonChoice LessonChoiceOf(const AppState& app) {
    return {app.lesson, app.lastPosition, (app.flags & kFlagLessonChosen) != 0};
}

void SetLessonChoice(AppState& app, const LessonChoice& choice) {
    app.lesson = choice.lesson;
    app.lastPosition = choice.lastPosition;
    // Sets or clears only the LessonChosen bit; the other flag bits are kept.
    app.flags = choice.chosen ? app.flags | kFlagLessonChosen : app.flags & ~kFlagLessonChosen;
}

void ChooseLesson(AppState& app, std::uint16_t lesson, bool forceToday) {
    SetLessonChoice(app, SelectLesson(LessonChoiceOf(app), lesson, forceToday));
}

bool ShowLesson(AppState& app, std::uint16_t lesson, ParagraphStream text) {
    return ShowLesson(app, SelectLesson(LessonChoiceOf(app), lesson, true), std::move(text));
}

bool ShowLesson(AppState& app, const LessonChoice& next, ParagraphStream text) {
    if (!text || !app.view) return false;
    // The old choice and the place being left are taken before the change, so a failed layout can
    // restore the choice.
    const LessonChoice kept = LessonChoiceOf(app);
    const LessonPlace left = CurrentPlace(app);
    SetLessonChoice(app, next);
    if (LayoutText(app.view.get(), ShownText(app.comfort, std::move(text)), true) != LayoutStatus::Done) {
        SetLessonChoice(app, kept);
        return false;
    }
    // Only a successful show resets the top line. The lesson left is noted only when the lesson
    // really changed.
    app.view->topLine = 0;
    if (left.lesson != app.lesson) NoteLessonLeft(app, left);
    return true;
}

}  // namespace lumenta
