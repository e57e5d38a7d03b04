#pragma once
// Shell services. A desktop has no taskbar to hide and no input panel: those steps of the
// reader do nothing and need no call here.

#include <string>
#include <string_view>

#include "platform/handles.h"
#include "platform/role.h"

namespace lumenta {

// The version of the handheld shell the program runs on; a desktop is none (0.0).
struct ShellVersion {
    int major = 0;
    int minor = 0;
};

class Desktop {
public:
    virtual ~Desktop() = default;

    // Asks the desktop to open `address` with its default handler; its errors are not shown.
    virtual bool OpenAddress(std::string_view address) = 0;
    // Full-screen on or off for a top-level window.
    virtual void SetFullScreen(WindowHandle window, bool on) = 0;
    // Puts `text` on the desktop's clipboard.
    virtual bool SetClipboardText(std::u16string_view text) = 0;
    virtual ShellVersion PlatformShellVersion() = 0;
};

// The calls, each answered by the installed Desktop.
inline bool OpenAddress(std::string_view address) {
    return AskRole<Desktop>([&](Desktop& role) { return role.OpenAddress(address); });
}
inline void SetFullScreen(WindowHandle window, bool on) {
    TellRole<Desktop>([&](Desktop& role) { return role.SetFullScreen(window, on); });
}
inline ShellVersion PlatformShellVersion() {
    return AskRole<Desktop>([&](Desktop& role) { return role.PlatformShellVersion(); });
}
inline bool SetClipboardText(std::u16string_view text) {
    return AskRole<Desktop>([&](Desktop& role) { return role.SetClipboardText(text); });
}

}  // namespace lumenta
