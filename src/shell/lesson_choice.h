#pragma once
// The current lesson as the application record holds it, and showing another one.

#include <cstdint>

#include "calendar/select_lesson.h"
#include "record/app_state.h"
#include "store/paragraph_stream.h"

namespace lumenta {

LessonChoice LessonChoiceOf(const AppState& app);
// Keeps `choice` in the record: the lesson, its position and the LessonChosen bit.
void SetLessonChoice(AppState& app, const LessonChoice& choice);
// SelectLesson on the record.
void ChooseLesson(AppState& app, std::uint16_t lesson, bool forceToday);

// Makes `next` the choice with `text`, its lesson's, laid out in the reading view from its top.
// Without text, or when the view cannot take it, the choice stays as it was: false.
bool ShowLesson(AppState& app, const LessonChoice& next, ParagraphStream text);
// The same for `lesson` as SelectLesson chooses it when forced (0: the date's lesson).
bool ShowLesson(AppState& app, std::uint16_t lesson, ParagraphStream text);

}  // namespace lumenta
