#pragma once
// Command identifiers of the Study menu and its windows: 41100..41199.

#include <cstdint>

namespace lumenta {

inline constexpr std::uint16_t kCommandFindAll = 41100;
// 41101 is the search box's Find All button.
inline constexpr std::uint16_t kCommandFindAllStep = 41102;  // posted: the next slice of a run
inline constexpr std::uint16_t kCommandGoToDate = 41110;
inline constexpr std::uint16_t kCommandMarkStudied = 41120;
inline constexpr std::uint16_t kCommandStudyLog = 41121;

inline constexpr bool IsStudyCommand(std::uint16_t id) { return id >= 41100 && id <= 41199; }

}  // namespace lumenta
