#pragma once
// A lesson's title as text leaves the program: Unicode, in reading order.

#include <cstdint>
#include <string>

namespace lumenta {

// The title heading of lesson `lesson` (1..267), or its subtitle when it has no title, UTF-8
// in reading order; empty when the lesson cannot be loaded or has neither.
std::string LessonTitleUtf8(int lesson);

}  // namespace lumenta
