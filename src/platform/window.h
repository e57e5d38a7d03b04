#pragma once
// The window manager role: window classes with their procedures, windows, the message loop.
// Every call is answered by the installed window system (see window_system.h); without one
// the calls do nothing and answer with none, 0 or false.

#include <any>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/messages.h"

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
    std::any parameter;  // handed to the procedure with the creation, read back by its type
};

enum class ShowMode { Hide, Normal, Maximized, Minimized };

bool RegisterWindowClass(const WindowClass& windowClass);
// Creates the window and runs its creation handling before returning; none when the class is
// unknown or the procedure answered creation with −1.
WindowHandle CreateAppWindow(const WindowCreation& creation);
// Sends destroy to the window (its owned windows first) and removes it.
void DestroyAppWindow(WindowHandle window);
LResult DefaultWindowProc(WindowHandle window, const Message& message);
// Hands the message to the window's procedure now and returns its answer.
LResult SendWindowMessage(WindowHandle window, const Message& message);
// Queues the message; it reaches the procedure from the message loop. A payload that points
// somewhere must still point there then.
void PostWindowMessage(WindowHandle window, const Message& message);

// Ends every running loop; RunMessageLoop returns `code`, also when posted before it began.
void PostQuit(int code);
int RunMessageLoop();

WindowHandle FindTopWindow(std::string_view className, std::string_view title);
WindowHandle ForegroundWindow();
WindowHandle ParentWindow(WindowHandle window);
void BringToForeground(WindowHandle window);
// True once the run is being ended from outside (a termination signal, the desktop session
// ending): nobody is there to answer a message box.
bool SessionEnding();

void ShowAppWindow(WindowHandle window, ShowMode mode);
bool IsWindowShown(WindowHandle window);
// Runs the window's pending paint at once.
void PaintNow(WindowHandle window);
void MoveAppWindow(WindowHandle window, const Rect& rect, bool repaint);
Rect ClientRect(WindowHandle window);  // origin 0, 0
Rect WindowRect(WindowHandle window);  // screen coordinates, frame included
std::string WindowClassName(WindowHandle window);
std::u16string WindowText(WindowHandle window);
void SetWindowText(WindowHandle window, std::u16string_view text);

// Marks `rect` (or, with nullptr, the whole client area) for repainting, erasing it first
// when `erase` is set. The paint comes later, from the loop, or at once with PaintNow.
void InvalidateWindow(WindowHandle window, const Rect* rect, bool erase);
// The window's drawing surface, for its whole life; none for an unknown window. A control's
// surface is for measuring only: what is drawn on it is not shown.
Surface* WindowSurface(WindowHandle window);
// Begin erases a pending erase (an EraseBackground message, white by default).
Surface* BeginPaint(WindowHandle window);
void EndPaint(WindowHandle window);

struct ScrollBarState {
    int minimum = 0;
    int maximum = 0;
    int position = 0;
};
void SetScrollRange(WindowHandle window, int minimum, int maximum, bool redraw);
void SetScrollPosition(WindowHandle window, int position, bool redraw);
ScrollBarState ScrollBar(WindowHandle window);
int VerticalScrollBarWidth();

void SetFocusTo(WindowHandle window);

enum class SystemMetric {
    VScrollWidth,  // width of a vertical scroll bar
    EdgeWidth,     // a three-dimensional edge around a control
    EdgeHeight,
    ScreenDpiY,    // the screen's logical pixels per inch, vertically
};
int GetSystemMetric(SystemMetric metric);

struct ToolButton {
    std::uint16_t command = 0;
    int image = 0;            // index into the strip
    std::string_view tip;     // UTF-8
};
// Puts a bar of image buttons under the window's menu bar, outside the client area; each
// button sends its command. `strip` holds the images side by side, `imageWidth` pixels each
// (the bar copies them). Returns the bar's height, 0 when there is no such window.
int SetWindowToolBar(WindowHandle window, std::span<const ToolButton> buttons, BitmapHandle strip, int imageWidth);

}  // namespace lumenta
