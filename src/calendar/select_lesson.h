#pragma once
// The one rule that changes the current lesson.

#include <cstdint>

namespace lumenta {

// Which lesson the reader shows, where in it, and whether the user chose it.
struct LessonChoice {
    std::uint16_t lesson = 0;        // 1..267; anything else (an old or damaged record) is none
    std::uint16_t lastPosition = 0;  // the top line within that lesson
    bool chosen = false;             // the user's choice rather than the date's
    bool operator==(const LessonChoice&) const = default;
};

// Makes `lesson` current and marks it as the user's choice; with 0 takes the lesson of the
// local date instead, unless the user's earlier choice stands and `forceToday` is false.
// The position goes back to the top whenever the lesson changes.
LessonChoice SelectLesson(LessonChoice current, std::uint16_t lesson, bool forceToday);

// The lesson of the local date, as Today opens it.
std::uint16_t DateLesson();

}  // namespace lumenta
