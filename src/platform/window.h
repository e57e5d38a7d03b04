#pragma once
// The window manager role: window classes with their procedures, windows, the message loop,
// painting and scroll bars. Every call is answered by the installed WindowManager; while none
// is installed the calls do nothing and answer with none, 0 or false.

#include <any>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/messages.h"
#include "platform/role.h"

namespace lumenta {

inline constexpr int kUseDefault = INT32_MIN;

struct WindowClass {
    std::string name;
    WindowProc procedure = nullptr;
    bool redrawOnResize = true;  // the whole client area is repainted after a size change
    std::uint16_t iconId = 0;    // 0: none
};

// Window styles.
inline constexpr std::uint32_t kStyleVisible = 0x1;
inline constexpr std::uint32_t kStyleVScroll = 0x2;
inline constexpr std::uint32_t kStyleWindowEdge = 0x4;

struct WindowCreation {
    std::string_view className;
    std::string_view title;  // UTF-8
    std::uint32_t style = kStyleVisible;
    int x = kUseDefault, y = kUseDefault, width = kUseDefault, height = kUseDefault;
    WindowHandle parent = nullptr;  // the owner; none for a top-level window
    std::any parameter;             // handed to the procedure with the creation, read back by its type
};

enum class ShowMode { Hide, Normal, Maximized, Minimized };

struct ScrollBarState {
    int minimum = 0;
    int maximum = 0;
    int position = 0;
};

enum class SystemMetric {
    VScrollWidth,  // width of a vertical scroll bar
    EdgeWidth,     // a three-dimensional edge around a control
    EdgeHeight,
    ScreenDpiY,  // the screen's logical pixels per inch, vertically
};

struct ToolButton {
    std::uint16_t command = 0;
    int image = 0;         // index into the strip
    std::string_view tip;  // UTF-8
};

class WindowManager {
public:
    virtual ~WindowManager() = default;

    virtual bool RegisterWindowClass(const WindowClass& windowClass) = 0;
    // Creates the window and runs its creation handling before returning; none when the class
    // is unknown or the procedure answered creation with −1.
    virtual WindowHandle CreateAppWindow(const WindowCreation& creation) = 0;
    // Sends destroy to the window (its owned windows first) and removes it.
    virtual void DestroyAppWindow(WindowHandle window) = 0;
    virtual LResult DefaultWindowProc(WindowHandle window, const Message& message) = 0;
    // Hands the message to the window's procedure now and returns its answer.
    virtual LResult SendWindowMessage(WindowHandle window, const Message& message) = 0;
    // Queues the message; it reaches the procedure from the message loop. A payload that points
    // somewhere must still point there then.
    virtual void PostWindowMessage(WindowHandle window, const Message& message) = 0;

    // Ends every running loop; RunMessageLoop returns `code`, also when posted before it began.
    virtual void PostQuit(int code) = 0;
    virtual int RunMessageLoop() = 0;

    virtual WindowHandle FindTopWindow(std::string_view className, std::string_view title) = 0;
    virtual WindowHandle ForegroundWindow() = 0;
    virtual WindowHandle ParentWindow(WindowHandle window) = 0;
    virtual void BringToForeground(WindowHandle window) = 0;
    // True once the run is being ended from outside (a termination signal, the desktop session
    // ending): nobody is there to answer a message box.
    virtual bool SessionEnding() = 0;

    virtual void ShowAppWindow(WindowHandle window, ShowMode mode) = 0;
    virtual bool IsWindowShown(WindowHandle window) = 0;
    // Runs the window's pending paint at once.
    virtual void PaintNow(WindowHandle window) = 0;
    virtual void MoveAppWindow(WindowHandle window, const Rect& rect, bool repaint) = 0;
    // A new size for a window or control, its position kept.
    virtual void ResizeAppWindow(WindowHandle window, int width, int height) = 0;
    virtual Rect ClientRect(WindowHandle window) = 0;  // origin 0, 0
    virtual Rect WindowRect(WindowHandle window) = 0;  // screen coordinates, frame included
    virtual std::string WindowClassName(WindowHandle window) = 0;
    virtual std::u16string WindowText(WindowHandle window) = 0;
    virtual void SetWindowText(WindowHandle window, std::u16string_view text) = 0;

    // Marks `rect` (or, with nullptr, the whole client area) for repainting, erasing it first
    // when `erase` is set. The paint comes later, from the loop, or at once with PaintNow.
    virtual void InvalidateWindow(WindowHandle window, const Rect* rect, bool erase) = 0;
    // The window's drawing surface, for its whole life; none for an unknown window. A control's
    // surface is for measuring only: what is drawn on it is not shown.
    virtual Surface* WindowSurface(WindowHandle window) = 0;
    // Begin erases a pending erase (an EraseBackground message, white by default).
    virtual Surface* BeginPaint(WindowHandle window) = 0;
    virtual void EndPaint(WindowHandle window) = 0;

    // `redraw`: the bar shows the change now rather than with the next paint.
    virtual void SetScrollRange(WindowHandle window, int minimum, int maximum, bool redraw) = 0;
    virtual void SetScrollPosition(WindowHandle window, int position, bool redraw) = 0;
    virtual ScrollBarState ScrollBar(WindowHandle window) = 0;
    virtual int VerticalScrollBarWidth() = 0;

    virtual void SetFocusTo(WindowHandle window) = 0;
    virtual int GetSystemMetric(SystemMetric metric) = 0;

    // Puts a bar of image buttons under the window's menu bar, outside the client area; each
    // button sends its command. `strip` holds the images side by side, `imageWidth` pixels each
    // (the bar copies them). Returns the bar's height, 0 when there is no such window.
    virtual int SetWindowToolBar(WindowHandle window, std::span<const ToolButton> buttons, BitmapHandle strip,
                                 int imageWidth) = 0;
};

// The calls, each answered by the installed WindowManager.
inline bool RegisterWindowClass(const WindowClass& windowClass) {
    return AskRole<WindowManager>([&](WindowManager& role) { return role.RegisterWindowClass(windowClass); });
}
inline WindowHandle CreateAppWindow(const WindowCreation& creation) {
    return AskRole<WindowManager>([&](WindowManager& role) { return role.CreateAppWindow(creation); });
}
inline void DestroyAppWindow(WindowHandle window) {
    TellRole<WindowManager>([&](WindowManager& role) { return role.DestroyAppWindow(window); });
}
inline LResult DefaultWindowProc(WindowHandle window, const Message& message) {
    return AskRole<WindowManager>([&](WindowManager& role) { return role.DefaultWindowProc(window, message); });
}
inline LResult SendWindowMessage(WindowHandle window, const Message& message) {
    return AskRole<WindowManager>([&](WindowManager& role) { return role.SendWindowMessage(window, message); });
}
inline void PostWindowMessage(WindowHandle window, const Message& message) {
    TellRole<WindowManager>([&](WindowManager& role) { return role.PostWindowMessage(window, message); });
}
inline void PostQuit(int code) {
    TellRole<WindowManager>([&](WindowManager& role) { return role.PostQuit(code); });
}
inline int RunMessageLoop() {
    return AskRole<WindowManager>([&](WindowManager& role) { return role.RunMessageLoop(); });
}
inline WindowHandle FindTopWindow(std::string_view className, std::string_view title) {
    return AskRole<WindowManager>([&](WindowManager& role) { return role.FindTopWindow(className, title); });
}
inline WindowHandle ForegroundWindow() {
    return AskRole<WindowManager>([&](WindowManager& role) { return role.ForegroundWindow(); });
}
inline WindowHandle ParentWindow(WindowHandle window) {
    return AskRole<WindowManager>([&](WindowManager& role) { return role.ParentWindow(window); });
}
inline void BringToForeground(WindowHandle window) {
    TellRole<WindowManager>([&](WindowManager& role) { return role.BringToForeground(window); });
}
inline bool SessionEnding() {
    return AskRole<WindowManager>([&](WindowManager& role) { return role.SessionEnding(); });
}
inline void ShowAppWindow(WindowHandle window, ShowMode mode) {
    TellRole<WindowManager>([&](WindowManager& role) { return role.ShowAppWindow(window, mode); });
}
inline bool IsWindowShown(WindowHandle window) {
    return AskRole<WindowManager>([&](WindowManager& role) { return role.IsWindowShown(window); });
}
inline void PaintNow(WindowHandle window) {
    TellRole<WindowManager>([&](WindowManager& role) { return role.PaintNow(window); });
}
inline void MoveAppWindow(WindowHandle window, const Rect& rect, bool repaint) {
    TellRole<WindowManager>([&](WindowManager& role) { return role.MoveAppWindow(window, rect, repaint); });
}
inline void ResizeAppWindow(WindowHandle window, int width, int height) {
    TellRole<WindowManager>([&](WindowManager& role) { return role.ResizeAppWindow(window, width, height); });
}
inline Rect ClientRect(WindowHandle window) {
    return AskRole<WindowManager>([&](WindowManager& role) { return role.ClientRect(window); });
}
inline Rect WindowRect(WindowHandle window) {
    return AskRole<WindowManager>([&](WindowManager& role) { return role.WindowRect(window); });
}
inline std::string WindowClassName(WindowHandle window) {
    return AskRole<WindowManager>([&](WindowManager& role) { return role.WindowClassName(window); });
}
inline std::u16string WindowText(WindowHandle window) {
    return AskRole<WindowManager>([&](WindowManager& role) { return role.WindowText(window); });
}
inline void SetWindowText(WindowHandle window, std::u16string_view text) {
    TellRole<WindowManager>([&](WindowManager& role) { return role.SetWindowText(window, text); });
}
inline void InvalidateWindow(WindowHandle window, const Rect* rect, bool erase) {
    TellRole<WindowManager>([&](WindowManager& role) { return role.InvalidateWindow(window, rect, erase); });
}
inline Surface* WindowSurface(WindowHandle window) {
    return AskRole<WindowManager>([&](WindowManager& role) { return role.WindowSurface(window); });
}
inline Surface* BeginPaint(WindowHandle window) {
    return AskRole<WindowManager>([&](WindowManager& role) { return role.BeginPaint(window); });
}
inline void EndPaint(WindowHandle window) {
    TellRole<WindowManager>([&](WindowManager& role) { return role.EndPaint(window); });
}
inline void SetScrollRange(WindowHandle window, int minimum, int maximum, bool redraw) {
    TellRole<WindowManager>([&](WindowManager& role) { return role.SetScrollRange(window, minimum, maximum, redraw); });
}
inline void SetScrollPosition(WindowHandle window, int position, bool redraw) {
    TellRole<WindowManager>([&](WindowManager& role) { return role.SetScrollPosition(window, position, redraw); });
}
inline ScrollBarState ScrollBar(WindowHandle window) {
    return AskRole<WindowManager>([&](WindowManager& role) { return role.ScrollBar(window); });
}
inline int VerticalScrollBarWidth() {
    return AskRole<WindowManager>([&](WindowManager& role) { return role.VerticalScrollBarWidth(); });
}
inline void SetFocusTo(WindowHandle window) {
    TellRole<WindowManager>([&](WindowManager& role) { return role.SetFocusTo(window); });
}
inline int GetSystemMetric(SystemMetric metric) {
    return AskRole<WindowManager>([&](WindowManager& role) { return role.GetSystemMetric(metric); });
}
inline int SetWindowToolBar(WindowHandle window, std::span<const ToolButton> buttons, BitmapHandle strip,
                            int imageWidth) {
    return AskRole<WindowManager>(
        [&](WindowManager& role) { return role.SetWindowToolBar(window, buttons, strip, imageWidth); });
}

}  // namespace lumenta
