/*
 * Keeps the place each lesson was left at and the back and forward history, both held in
 * app.comfort. NoteLessonLeft records a place whenever a lesson is left. ShowPlace sets travelling
 * only around its ShowLesson call, so a move through the history is not pushed onto the history
 * again.
 */
#include "shell/reading_places.h"

#include <utility>

#include "record/app_state.h"
#include "shell/commands.h"
#include "shell/lesson_choice.h"
#include "shell/main_window.h"
#include "store/lesson_store.h"
#include "view/top_anchor.h"

namespace lumenta {
namespace {

// Shows `place`'s lesson at its place; false (and nothing changed) when it cannot be loaded.
bool ShowPlace(WindowHandle window, const LessonPlace& place) {
    AppState& app = App();
    const LessonChoice next = SelectLesson(LessonChoiceOf(app), place.lesson, true);
    ParagraphStream text = LoadRecord(next.lesson);
    if (!text) return false;
    app.comfort.travelling = true;
    const bool shown = ShowLesson(app, next, std::move(text));
    app.comfort.travelling = false;
    if (!shown) return false;
    // The place's anchor is applied after ShowLesson, so it sets the final top line.
    if (app.view) app.view->topLine = LineOfAnchor(*app.view, place.anchor);
    RedrawView(window);
    UpdateBookmarkCheck(window, 1);
    return true;
}

}  // namespace

LessonPlace CurrentPlace(const AppState& app) {
    // With no view or text the place has lesson 0, which NoteLessonLeft ignores.
    if (!app.view || !app.view->text) return {};
    return {app.lesson, TopLineAnchor(*app.view)};
}

void NoteLessonLeft(AppState& app, const LessonPlace& left) {
    if (left.lesson == 0) return;
    app.comfort.places.Remember(left);
    if (!app.comfort.travelling) app.comfort.history.Jumped(left);
}

void ReopenAtPlace(AppState& app) {
    if (!app.view) return;
    if (const std::optional<std::uint16_t> anchor = app.comfort.places.AnchorOf(app.lesson))
        app.view->topLine = LineOfAnchor(*app.view, *anchor);
}

void GoBack(WindowHandle window) {
    VisitHistory& history = App().comfort.history;
    const std::optional<LessonPlace> place = history.Back(CurrentPlace(App()));
    // A lesson that cannot be loaded leaves the history as it was.
    if (place && !ShowPlace(window, *place)) history.Forward(*place);
}

void GoForward(WindowHandle window) {
    VisitHistory& history = App().comfort.history;
    const std::optional<LessonPlace> place = history.Forward(CurrentPlace(App()));
    // The mirror of GoBack: a failed load is undone by Back.
    if (place && !ShowPlace(window, *place)) history.Back(*place);
}

}  // namespace lumenta
