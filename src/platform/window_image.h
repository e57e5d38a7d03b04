#pragma once
// A window as a picture file: what the user would see of it, bars included.

#include <optional>
#include <string>
#include <string_view>

#include "platform/handles.h"
#include "platform/role.h"

namespace lumenta {

class WindowPictures {
public:
    virtual ~WindowPictures() = default;

    // Writes the window's current look to `path` (format from the suffix, PNG when it names
    // none). False when there is no such window or the file cannot be written.
    virtual bool SaveWindowImage(WindowHandle window, std::string_view path) = 0;
};

// The calls, each answered by the installed WindowPictures.
inline bool SaveWindowImage(WindowHandle window, std::string_view path) {
    return AskRole<WindowPictures>([&](WindowPictures& role) { return role.SaveWindowImage(window, path); });
}

// Picture mode for dialogs: the next dialog to open is drawn once, written to `path` and
// ended with Cancel instead of waiting for a user nobody can see.
void CaptureNextDialog(std::string_view path);
// Whether that dialog's picture was written; none while no dialog has opened since.
std::optional<bool> DialogCaptureResult();

// For window systems: the path the opening dialog's picture goes to, handed out once (empty:
// no picture is wanted), and what became of it.
std::string TakeDialogCapture();
void SetDialogCaptureResult(bool written);

}  // namespace lumenta
