#pragma once
// The one application record, alive for the whole run.

#include <cstdint>

namespace lumenta {

// Bits of the Flags word that more than one area reads.
inline constexpr std::uint32_t kFlagLessonChosen = 0x4;
inline constexpr std::uint32_t kFlagReverse = 0x800;

struct AppState {
    std::uint32_t flags = 0;         // the Flags word
    std::uint16_t lesson = 0;        // the current lesson, 1..267 ("Lesson")
    std::uint16_t lastPosition = 0;  // the reading view's top line for `lesson` ("LastPosition")
    bool todaySwitch = false;        // the command line was "/today"
};

// The application record of this run.
AppState& App();

}  // namespace lumenta
