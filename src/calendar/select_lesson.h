#pragma once
// The one operation that changes the current lesson.

#include <cstdint>

#include "record/app_state.h"

namespace lumenta {

// Makes `lesson` current and marks it as the user's choice; with 0 takes the lesson of the
// local date instead, unless the user's earlier choice stands and `forceToday` is false.
// LastPosition is reset whenever the lesson changes.
void SelectLesson(AppState& app, std::uint16_t lesson, bool forceToday);

// The same on the application record of this run.
void SelectLesson(std::uint16_t lesson, bool forceToday);

}  // namespace lumenta
