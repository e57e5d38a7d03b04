#pragma once
// Shell services. A desktop has no taskbar to hide and no input panel: those steps of the
// reader do nothing and need no call here.

#include <string_view>
#include <string>

#include "platform/handles.h"

namespace lumenta {

// Asks the desktop to open `address` with its default handler; its errors are not shown.
bool OpenAddress(std::string_view address);
// Full-screen on or off for a top-level window.
void SetFullScreen(WindowHandle window, bool on);
// Puts `text` on the desktop's clipboard.
bool SetClipboardText(std::u16string_view text);

}  // namespace lumenta
