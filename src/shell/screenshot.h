#pragma once
// The reader drawn once into a picture file, for documentation, tests and machines without
// a display. No running copy is consulted and nothing of the run is saved.

#include <string_view>

namespace lumenta {

// Opens the main window as a start would (settings, lesson selection, `commandLine` with
// "/today"), `width` x `height` pixels (0: the usual size), writes its look to `path` as PNG
// and closes it. 0 when the picture was written, 1 when not.
int RunScreenshot(std::string_view commandLine, std::string_view path, int width, int height);

}  // namespace lumenta
