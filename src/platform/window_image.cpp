/*
 * One process-wide record links the dialog picture calls: CaptureNextDialog resets it, the window
 * system takes the path once through TakeDialogCapture and reports through SetDialogCaptureResult,
 * and DialogCaptureResult reads that outcome back.
 */
#include "platform/window_image.h"

#include <utility>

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

void CaptureNextDialog(std::string_view path) { Capture() = DialogCapture{std::string(path), std::nullopt}; }

std::optional<bool> DialogCaptureResult() { return Capture().written; }

std::string TakeDialogCapture() { return std::exchange(Capture().path, std::string()); }

void SetDialogCaptureResult(bool written) { Capture().written = written; }

}  // namespace lumenta
