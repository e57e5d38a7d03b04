#include "platform/window_image.h"

#include <utility>

#include "platform/window_system.h"

namespace lumenta {

namespace {

struct DialogCapture {
    std::string path;
    std::optional<bool> written;
};

DialogCapture& Capture() {
    static DialogCapture capture;
    return capture;
}

}  // namespace

bool SaveWindowImage(WindowHandle window, std::string_view path) {
    return CurrentWindowSystem().SaveWindowImage(window, path);
}

void CaptureNextDialog(std::string_view path) {
    Capture() = DialogCapture{std::string(path), std::nullopt};
}

std::optional<bool> DialogCaptureResult() {
    return Capture().written;
}

std::string TakeDialogCapture() {
    return std::exchange(Capture().path, std::string());
}

void SetDialogCaptureResult(bool written) {
    Capture().written = written;
}

}  // namespace lumenta
