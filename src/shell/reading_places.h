#pragma once
// Each lesson where it was left, and back and forward through the lessons visited.

#include <cstdint>

#include "platform/handles.h"
#include "record/lesson_places.h"

namespace lumenta {

struct AppState;

// The current lesson and the text at the top of its page; lesson 0 without a view's text.
LessonPlace CurrentPlace(const AppState& app);

// The reader has just left `left` for another lesson: its place is kept, and, unless the move
// went through the history itself, it is the way back.
void NoteLessonLeft(AppState& app, const LessonPlace& left);

// The lesson just shown opens where it was left, when it was read before.
void ReopenAtPlace(AppState& app);

void GoBack(WindowHandle window);
void GoForward(WindowHandle window);

}  // namespace lumenta
