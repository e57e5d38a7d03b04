#pragma once
// The reader's own windows beside the main one (Find All, Go to Date, the study log): each is
// opened once, brought forward when asked for again, drawn by its own code, and closed by
// Escape. What they share lives here; what they show stays with each.

#include <optional>
#include <string>
#include <string_view>

#include "platform/messages.h"
#include "platform/window.h"

namespace lumenta {

struct ToolWindowKind {
    std::string_view className;
    WindowProc procedure = nullptr;
    std::string title;
    int width = kUseDefault;
    int height = kUseDefault;
    std::uint32_t style = kStyleVisible;
};

// A new window of the kind's class, owned by `owner` and given the keyboard; null when the
// window system refused it. The class is registered each time: the window system may have been
// made anew since the last window.
WindowHandle CreateToolWindow(const ToolWindowKind& kind, WindowHandle owner);

// The answers every tool window gives alike: painting through `draw`, keys and taps to their
// handlers, Escape closing the window when its key handler leaves it, and `*slot` (the owner's
// record of its window) cleared when the window goes.
// Messages the window answers otherwise are for its procedure, before this.
struct ToolWindowHandlers {
    WindowHandle* slot = nullptr;
    void (*draw)(WindowHandle) = nullptr;
    LResult (*key)(WindowHandle, KeyCode) = nullptr;
    void (*tap)(WindowHandle, TapPoint) = nullptr;
};
LResult ToolWindowMessage(WindowHandle window, const Message& message, const ToolWindowHandlers& handlers);

// The row a list's selection moves to on a navigation key (arrows, page keys, Home, End),
// before clamping; none for any other key.
std::optional<int> ListKeyTarget(KeyCode key, int selected, int visibleRows, int rowCount);

// `text` with its first `mark` (a translated text's "%1") replaced by `value`.
std::string Substitute(std::string text, std::string_view mark, std::string_view value);

}  // namespace lumenta
