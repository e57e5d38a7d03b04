#include "platform/window_image.h"

#include "platform/window_system.h"

namespace lumenta {

bool SaveWindowImage(WindowHandle window, std::string_view path) {
    return CurrentWindowSystem().SaveWindowImage(window, path);
}

}  // namespace lumenta
