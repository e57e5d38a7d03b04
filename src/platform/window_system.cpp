/*
 * Routes the free window, menu, bitmap, dialog, control and desktop calls to one WindowSystem
 * object, chosen anew at each call: the installed one, or a base instance whose neutral bodies
 * answer when none is installed. Installing swaps a single unowned pointer, so the caller keeps
 * ownership and must keep the object alive while it is installed. RunDialog alone does work of its
 * own. It finds a dialog template among the resources by id, parses it and hands the result to the
 * current system.
 */
#include "platform/window_system.h"

#include "platform/bitmap.h"
#include "platform/desktop.h"
#include "platform/menu.h"
#include "platform/resources.h"
#include "platform/running_copy.h"

namespace lumenta {
namespace {

// A default-constructed base object, so every call made with nothing installed gets the neutral
// answer declared in window_system.h rather than failing.
WindowSystem gNeutral;
// Not owned; changed only through InstallWindowSystem. While it is nullptr the neutral object
// answers.
WindowSystem* gInstalled = nullptr;

}  // namespace

// Returns the pointer it replaces so the caller can put it back afterwards. Installing nullptr
// sends every later call to the neutral answers. Neither object is deleted here.
WindowSystem* InstallWindowSystem(WindowSystem* system) {
    WindowSystem* previous = gInstalled;
    gInstalled = system;
    return previous;
}

// Looked up on each call, so an install takes effect from the very next call; the reference
// returned is never null.
WindowSystem& CurrentWindowSystem() { return gInstalled ? *gInstalled : gNeutral; }

// Each failure gives -1: no Dialog resource with that id, a template that does not parse, or the
// neutral system, whose RunDialogFromTemplate also answers -1. The caller cannot tell these cases
// apart by the result.
LResult RunDialog(WindowHandle owner, std::uint16_t templateId, WindowProc procedure, std::any parameter) {
    std::optional<std::span<const std::uint8_t>> bytes = FindResource(ResourceType::Dialog, templateId);
    if (!bytes) return -1;
    // The parser takes characters, so the resource's bytes are reinterpreted as char over the same
    // length.
    std::optional<DialogTemplate> parsed =
        ParseDialogTemplate({reinterpret_cast<const char*>(bytes->data()), bytes->size()});
    if (!parsed) return -1;
    // The parsed template goes by reference and `parameter` is moved, so the std::any's contents
    // are not copied on the way.
    return CurrentWindowSystem().RunDialogFromTemplate(owner, *parsed, procedure, std::move(parameter));
}

// Like each forwarder below, this asks CurrentWindowSystem on every call and passes its arguments
// straight through. With no system installed the answer is the neutral default, here false.
bool RegisterWindowClass(const WindowClass& windowClass) {
    return CurrentWindowSystem().RegisterWindowClass(windowClass);
}
// With nothing installed no window is made and the handle is nullptr.
WindowHandle CreateAppWindow(const WindowCreation& creation) {
    return CurrentWindowSystem().CreateAppWindow(creation);
}
void DestroyAppWindow(WindowHandle window) {
    CurrentWindowSystem().DestroyAppWindow(window);
}
LResult DefaultWindowProc(WindowHandle window, const Message& message) {
    return CurrentWindowSystem().DefaultWindowProc(window, message);
}
LResult SendWindowMessage(WindowHandle window, const Message& message) {
    return CurrentWindowSystem().SendWindowMessage(window, message);
}
void PostWindowMessage(WindowHandle window, const Message& message) {
    CurrentWindowSystem().PostWindowMessage(window, message);
}
void PostQuit(int value) {
    CurrentWindowSystem().PostQuit(value);
}
// The neutral RunMessageLoop returns 0 at once instead of blocking, so a run without a window
// system falls straight through its loop.
int RunMessageLoop() {
    return CurrentWindowSystem().RunMessageLoop();
}
// `text1` and `text2` reach the backend in this order; the neutral answer is nullptr.
WindowHandle FindTopWindow(std::string_view text1, std::string_view text2) {
    return CurrentWindowSystem().FindTopWindow(text1, text2);
}
WindowHandle ForegroundWindow() {
    return CurrentWindowSystem().ForegroundWindow();
}
WindowHandle ParentWindow(WindowHandle window) {
    return CurrentWindowSystem().ParentWindow(window);
}
void BringToForeground(WindowHandle window) {
    CurrentWindowSystem().BringToForeground(window);
}
// Under the neutral system a session is never reported as ending.
bool SessionEnding() { return CurrentWindowSystem().SessionEnding(); }
void ShowAppWindow(WindowHandle window, ShowMode mode) {
    CurrentWindowSystem().ShowAppWindow(window, mode);
}
bool IsWindowShown(WindowHandle window) {
    return CurrentWindowSystem().IsWindowShown(window);
}
void PaintNow(WindowHandle window) {
    CurrentWindowSystem().PaintNow(window);
}
void MoveAppWindow(WindowHandle window, const Rect& rect, bool flag) {
    CurrentWindowSystem().MoveAppWindow(window, rect, flag);
}
Rect ClientRect(WindowHandle window) {
    return CurrentWindowSystem().ClientRect(window);
}
Rect WindowRect(WindowHandle window) {
    return CurrentWindowSystem().WindowRect(window);
}
std::string WindowClassName(WindowHandle window) {
    return CurrentWindowSystem().WindowClassName(window);
}
std::u16string WindowText(WindowHandle window) {
    return CurrentWindowSystem().WindowText(window);
}
void SetWindowText(WindowHandle window, std::u16string_view text) {
    CurrentWindowSystem().SetWindowText(window, text);
}
// `rect` is passed on as a pointer and may be null; what null means is left to the backend.
void InvalidateWindow(WindowHandle window, const Rect* rect, bool flag) {
    CurrentWindowSystem().InvalidateWindow(window, rect, flag);
}
Surface* WindowSurface(WindowHandle window) {
    return CurrentWindowSystem().WindowSurface(window);
}
// Pairs with EndPaint below. The neutral BeginPaint gives nullptr, so a paint handler gets no
// surface when nothing is installed.
Surface* BeginPaint(WindowHandle window) {
    return CurrentWindowSystem().BeginPaint(window);
}
void EndPaint(WindowHandle window) {
    CurrentWindowSystem().EndPaint(window);
}
void SetScrollRange(WindowHandle window, int value1, int value2, bool flag) {
    CurrentWindowSystem().SetScrollRange(window, value1, value2, flag);
}
void SetScrollPosition(WindowHandle window, int value, bool flag) {
    CurrentWindowSystem().SetScrollPosition(window, value, flag);
}
// The neutral answer is a value-initialised ScrollBarState.
ScrollBarState ScrollBar(WindowHandle window) {
    return CurrentWindowSystem().ScrollBar(window);
}
int VerticalScrollBarWidth() {
    return CurrentWindowSystem().VerticalScrollBarWidth();
}
void SetFocusTo(WindowHandle window) {
    CurrentWindowSystem().SetFocusTo(window);
}
MenuHandle CreateAppMenu() {
    return CurrentWindowSystem().CreateAppMenu();
}
void AppendMenuItem(MenuHandle menu, std::uint16_t id, std::string_view text) {
    CurrentWindowSystem().AppendMenuItem(menu, id, text);
}
void AppendMenuSeparator(MenuHandle menu) {
    CurrentWindowSystem().AppendMenuSeparator(menu);
}
void AppendSubMenu(MenuHandle menu1, MenuHandle menu2, std::string_view text) {
    CurrentWindowSystem().AppendSubMenu(menu1, menu2, text);
}
int SetWindowMenu(WindowHandle window, MenuHandle menu) {
    return CurrentWindowSystem().SetWindowMenu(window, menu);
}
MenuHandle WindowMenu(WindowHandle window) {
    return CurrentWindowSystem().WindowMenu(window);
}
// Both menu-check calls answer -1 when nothing is installed, not 0 or 1.
int CheckMenuItem(MenuHandle menu, std::uint16_t id, bool flag) {
    return CurrentWindowSystem().CheckMenuItem(menu, id, flag);
}
int IsMenuItemChecked(MenuHandle menu, std::uint16_t id) {
    return CurrentWindowSystem().IsMenuItemChecked(menu, id);
}
bool TriggerMenuItem(MenuHandle menu, std::uint16_t id) {
    return CurrentWindowSystem().TriggerMenuItem(menu, id);
}
void DestroyAppMenu(MenuHandle menu) {
    CurrentWindowSystem().DestroyAppMenu(menu);
}
// A bitmap handle goes to whichever system is current when FreeBitmap, DrawBitmap or the size
// calls are made. An install between loading and freeing therefore sends the handle to a different
// object than the one that made it.
BitmapHandle LoadBitmapResource(std::uint16_t id) {
    return CurrentWindowSystem().LoadBitmapResource(id);
}
void FreeBitmap(BitmapHandle bitmap) {
    CurrentWindowSystem().FreeBitmap(bitmap);
}
void DrawBitmap(Surface& surface, BitmapHandle bitmap, int value1, int value2) {
    CurrentWindowSystem().DrawBitmap(surface, bitmap, value1, value2);
}
int BitmapWidth(BitmapHandle bitmap) {
    return CurrentWindowSystem().BitmapWidth(bitmap);
}
int BitmapHeight(BitmapHandle bitmap) {
    return CurrentWindowSystem().BitmapHeight(bitmap);
}
// Runs a template that is already parsed; RunDialog above reaches the same system method after its
// resource lookup.
LResult RunDialogFromTemplate(WindowHandle owner, const DialogTemplate& dialogTemplate, WindowProc procedure,
                              std::any parameter) {
    return CurrentWindowSystem().RunDialogFromTemplate(owner, dialogTemplate, procedure, std::move(parameter));
}
// nullptr under the neutral system.
const std::any* DialogParameter(WindowHandle dialog) { return CurrentWindowSystem().DialogParameter(dialog); }
void EndDialog(WindowHandle window, LResult code) {
    CurrentWindowSystem().EndDialog(window, code);
}
WindowHandle DialogItem(WindowHandle window, int value) {
    return CurrentWindowSystem().DialogItem(window, value);
}
int ControlId(WindowHandle window) {
    return CurrentWindowSystem().ControlId(window);
}
std::pair<int, int> DialogBaseUnits(WindowHandle window) {
    return CurrentWindowSystem().DialogBaseUnits(window);
}
void SetEditLimit(WindowHandle window, int value) {
    CurrentWindowSystem().SetEditLimit(window, value);
}
void ReplaceEditSelection(WindowHandle window, std::u16string_view text) {
    CurrentWindowSystem().ReplaceEditSelection(window, text);
}
// `input` is taken by value and moved on, so it reaches the backend without a further copy.
void SetEditInput(WindowHandle window, EditInput input) { CurrentWindowSystem().SetEditInput(window, std::move(input)); }
std::pair<int, int> EditSelection(WindowHandle window) {
    return CurrentWindowSystem().EditSelection(window);
}
void SetEditSelection(WindowHandle window, int value1, int value2) {
    CurrentWindowSystem().SetEditSelection(window, value1, value2);
}
void ListBoxClear(WindowHandle window) {
    CurrentWindowSystem().ListBoxClear(window);
}
int ListBoxAdd(WindowHandle window, std::u16string_view text) {
    return CurrentWindowSystem().ListBoxAdd(window, text);
}
// Under a backend that keeps the base ListBoxAddMarked, `mark` is dropped and the text is added as
// a plain entry.
int ListBoxAddMarked(WindowHandle window, std::u16string_view text, std::u16string_view mark) {
    return CurrentWindowSystem().ListBoxAddMarked(window, text, mark);
}
int ListBoxSelectPrefix(WindowHandle window, std::u16string_view text) {
    return CurrentWindowSystem().ListBoxSelectPrefix(window, text);
}
int ListBoxSelection(WindowHandle window) {
    return CurrentWindowSystem().ListBoxSelection(window);
}
int ListBoxCount(WindowHandle window) {
    return CurrentWindowSystem().ListBoxCount(window);
}
std::u16string ListBoxText(WindowHandle window, int value) {
    return CurrentWindowSystem().ListBoxText(window, value);
}
bool IsButtonChecked(WindowHandle window) {
    return CurrentWindowSystem().IsButtonChecked(window);
}
void SetButtonChecked(WindowHandle window, bool flag) {
    CurrentWindowSystem().SetButtonChecked(window, flag);
}
// The neutral answer is false: no address is opened.
bool OpenAddress(std::string_view text) {
    return CurrentWindowSystem().OpenAddress(text);
}
void SetFullScreen(WindowHandle window, bool flag) {
    CurrentWindowSystem().SetFullScreen(window, flag);
}
bool SetClipboardText(std::u16string_view text) {
    return CurrentWindowSystem().SetClipboardText(text);
}

FontRequest ControlFont(WindowHandle control) {
    return CurrentWindowSystem().ControlFont(control);
}
void SetControlFont(WindowHandle control, const FontRequest& request) {
    CurrentWindowSystem().SetControlFont(control, request);
}
// The neutral answer is true: the control's font is reported to hold every glyph of `text`.
bool ControlFontHasGlyphs(WindowHandle control, std::u16string_view text) {
    return CurrentWindowSystem().ControlFontHasGlyphs(control, text);
}
void ResizeAppWindow(WindowHandle window, int width, int height) {
    CurrentWindowSystem().ResizeAppWindow(window, width, height);
}
int GetSystemMetric(SystemMetric metric) {
    return CurrentWindowSystem().GetSystemMetric(metric);
}
// The buttons, strip and `imageWidth` pass through untouched; the neutral answer is 0.
int SetWindowToolBar(WindowHandle window, std::span<const ToolButton> buttons, BitmapHandle strip, int imageWidth) {
    return CurrentWindowSystem().SetWindowToolBar(window, buttons, strip, imageWidth);
}

// Hands over ownership of a RunningCopy when the backend finds one. Otherwise it returns nullptr,
// as the neutral system always does.
std::unique_ptr<RunningCopy> FindRunningCopy(std::string_view className, std::string_view title) {
    return CurrentWindowSystem().FindRunningCopy(className, title);
}
// The neutral body does nothing.
void CloseRunningCopyChannel() { CurrentWindowSystem().CloseRunningCopyChannel(); }

}  // namespace lumenta
