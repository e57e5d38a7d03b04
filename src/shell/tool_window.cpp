/*
 * Shared machinery for the tool windows. CreateToolWindow registers the kind's class and opens a
 * window owned by `owner` that takes the focus. ToolWindowMessage answers the messages every tool
 * window handles alike, calling the handlers its procedure passes in. The owner's `*slot` is read
 * to tell whether this window is the recorded one and is cleared on Destroy, so `draw` runs only
 * for the window the owner still records. Two small helpers serve list navigation and filling a
 * mark in translated text.
 */
#include "shell/tool_window.h"

namespace lumenta {

WindowHandle CreateToolWindow(const ToolWindowKind& kind, WindowHandle owner) {
    WindowClass windowClass;
    windowClass.name = std::string(kind.className);
    windowClass.procedure = kind.procedure;
    if (!RegisterWindowClass(windowClass)) return nullptr;
    WindowCreation creation;
    creation.className = kind.className;
    creation.title = kind.title;
    creation.style = kind.style;
    creation.width = kind.width;
    creation.height = kind.height;
    creation.parent = owner;
    WindowHandle window = CreateAppWindow(creation);
    if (window) SetFocusTo(window);
    return window;
}

LResult ToolWindowMessage(WindowHandle window, const Message& message, const ToolWindowHandlers& handlers) {
    // `own` holds only while the owner's record points at this window. A window of the same class
    // that is not recorded is never drawn and leaves the record alone when destroyed.
    const bool own = *handlers.slot == window;
    switch (message.kind) {
    case Msg::Create:
        return 0;
    case Msg::Size:
        if (own) handlers.draw(window);
        return 0;
    case Msg::Paint: {
        // A paint request that already carries a surface is drawn into as it is; only one without
        // a surface is bracketed by BeginPaint and EndPaint.
        const bool begin = message.Value<PaintRequest>().surface == nullptr;
        if (begin) BeginPaint(window);
        if (own) handlers.draw(window);
        if (begin) EndPaint(window);
        return 0;
    }
    case Msg::KeyDown: {
        const KeyCode key = message.Value<KeyPress>().key;
        const LResult answer = handlers.key(window, key);
        // An answer of 0 from the key handler means it took the key, and 0 is returned. A non-zero
        // answer is passed back as it is, except for Escape, which then closes the window.
        if (answer == 0 || key != kKeyEscape) return answer;
        DestroyAppWindow(window);
        return 0;
    }
    case Msg::Tap:
        handlers.tap(window, message.Value<TapPoint>());
        return 0;
    case Msg::Destroy:
        if (own) *handlers.slot = nullptr;
        return 0;
    default:
        return DefaultWindowProc(window, message);
    }
}

// Targets can fall outside 0..rowCount-1, so the caller must clamp. For example, Up from row 0
// gives -1, End on an empty list gives -1, and PageUp from row 3 with 10 visible rows gives -7.
std::optional<int> ListKeyTarget(KeyCode key, int selected, int visibleRows, int rowCount) {
    switch (key) {
    case kKeyUp:
        return selected - 1;
    case kKeyDown:
        return selected + 1;
    case kKeyPageUp:
        return selected - visibleRows;
    case kKeyPageDown:
        return selected + visibleRows;
    case kKeyHome:
        return 0;
    case kKeyEnd:
        return rowCount - 1;
    default:
        return std::nullopt;
    }
}

// Only the first occurrence of `mark` is replaced; when the mark is absent the text comes back
// unchanged.
std::string Substitute(std::string text, std::string_view mark, std::string_view value) {
    if (const std::size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
    return text;
}

}  // namespace lumenta
