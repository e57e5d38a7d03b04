/*
 * Backends derive from WindowSystem and override only the operations they support; every other
 * call keeps a neutral body. The free functions in window_system.cpp reach these methods through
 * CurrentWindowSystem. Failure answers are fixed per call: false, nullptr, 0, -1 or an empty
 * value. ControlFontHasGlyphs instead answers true, and ListBoxAddMarked falls back to ListBoxAdd.
 */
#pragma once
// The backend behind the window, menu, bitmap, dialog and desktop roles. The Qt front end
// installs one; a test may install its own. Every operation has a neutral default, which is
// what the roles answer when no window system runs.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/command_bar.h"
#include "platform/dialog.h"
#include "platform/running_copy.h"
#include "platform/window.h"

namespace lumenta {

// Not abstract: the base is itself usable, and a base instance is the object that answers when
// nothing is installed.
class WindowSystem {
public:
    // Virtual, so a backend can be destroyed through a WindowSystem pointer.
    virtual ~WindowSystem() = default;

    // Registering a class gives false and creating a window gives nullptr, so callers see no
    // window rather than an error.
    virtual bool RegisterWindowClass(const WindowClass&) { return false; }
    virtual WindowHandle CreateAppWindow(const WindowCreation&) { return nullptr; }
    virtual void DestroyAppWindow(WindowHandle) {}
    virtual LResult DefaultWindowProc(WindowHandle, const Message&) { return 0; }
    virtual LResult SendWindowMessage(WindowHandle, const Message&) { return 0; }
    virtual void PostWindowMessage(WindowHandle, const Message&) {}
    virtual void PostQuit(int) {}
    // Returns 0 at once instead of looping.
    virtual int RunMessageLoop() { return 0; }
    virtual WindowHandle FindTopWindow(std::string_view, std::string_view) { return nullptr; }
    virtual WindowHandle ForegroundWindow() { return nullptr; }
    virtual WindowHandle ParentWindow(WindowHandle) { return nullptr; }
    virtual void BringToForeground(WindowHandle) {}
    virtual bool SessionEnding() { return false; }
    virtual void ShowAppWindow(WindowHandle, ShowMode) {}
    virtual bool IsWindowShown(WindowHandle) { return false; }
    virtual void PaintNow(WindowHandle) {}
    virtual void MoveAppWindow(WindowHandle, const Rect&, bool) {}
    // Both rectangles come back empty, as value-initialised Rect values.
    virtual Rect ClientRect(WindowHandle) { return {}; }
    virtual Rect WindowRect(WindowHandle) { return {}; }
    virtual std::string WindowClassName(WindowHandle) { return {}; }
    virtual std::u16string WindowText(WindowHandle) { return {}; }
    virtual void SetWindowText(WindowHandle, std::u16string_view) {}
    virtual void InvalidateWindow(WindowHandle, const Rect*, bool) {}
    virtual Surface* WindowSurface(WindowHandle) { return nullptr; }
    virtual Surface* BeginPaint(WindowHandle) { return nullptr; }
    virtual void EndPaint(WindowHandle) {}
    virtual void SetScrollRange(WindowHandle, int, int, bool) {}
    virtual void SetScrollPosition(WindowHandle, int, bool) {}
    virtual ScrollBarState ScrollBar(WindowHandle) { return {}; }
    virtual int VerticalScrollBarWidth() { return 0; }
    virtual void SetFocusTo(WindowHandle) {}
    virtual int GetSystemMetric(SystemMetric) { return 0; }
    virtual int SetWindowToolBar(WindowHandle, std::span<const ToolButton>, BitmapHandle, int) { return 0; }

    virtual MenuHandle CreateAppMenu() { return nullptr; }
    virtual void AppendMenuItem(MenuHandle, std::uint16_t, std::string_view) {}
    virtual void AppendMenuSeparator(MenuHandle) {}
    virtual void AppendSubMenu(MenuHandle, MenuHandle, std::string_view) {}
    virtual int SetWindowMenu(WindowHandle, MenuHandle) { return 0; }
    virtual MenuHandle WindowMenu(WindowHandle) { return nullptr; }
    // -1 for both menu-check queries, unlike the 0 answers of the window calls above.
    virtual int CheckMenuItem(MenuHandle, std::uint16_t, bool) { return -1; }
    virtual int IsMenuItemChecked(MenuHandle, std::uint16_t) { return -1; }
    virtual bool TriggerMenuItem(MenuHandle, std::uint16_t) { return false; }
    virtual void DestroyAppMenu(MenuHandle) {}

    virtual BitmapHandle LoadBitmapResource(std::uint16_t) { return nullptr; }
    virtual void FreeBitmap(BitmapHandle) {}
    virtual void DrawBitmap(Surface&, BitmapHandle, int, int) {}
    virtual int BitmapWidth(BitmapHandle) { return 0; }
    virtual int BitmapHeight(BitmapHandle) { return 0; }

    // -1 is also what RunDialog returns when the template is missing or unreadable.
    virtual LResult RunDialogFromTemplate(WindowHandle, const DialogTemplate&, WindowProc, std::any) { return -1; }
    virtual const std::any* DialogParameter(WindowHandle) { return nullptr; }
    virtual void EndDialog(WindowHandle, LResult) {}
    virtual WindowHandle DialogItem(WindowHandle, int) { return nullptr; }
    // -1 where a control id or a list index is asked for; the list's count below is 0.
    virtual int ControlId(WindowHandle) { return -1; }
    virtual std::pair<int, int> DialogBaseUnits(WindowHandle) { return {0, 0}; }
    virtual void SetEditLimit(WindowHandle, int) {}
    virtual void ReplaceEditSelection(WindowHandle, std::u16string_view) {}
    virtual std::pair<int, int> EditSelection(WindowHandle) { return {0, 0}; }
    virtual void SetEditSelection(WindowHandle, int, int) {}
    virtual void SetEditInput(WindowHandle, EditInput) {}
    virtual void ListBoxClear(WindowHandle) {}
    virtual int ListBoxAdd(WindowHandle, std::u16string_view) { return -1; }
    // A backend that overrides only ListBoxAdd still accepts marked entries, but they appear as
    // plain text without `mark`.
    virtual int ListBoxAddMarked(WindowHandle list, std::u16string_view text, std::u16string_view) {
        return ListBoxAdd(list, text);
    }
    virtual int ListBoxSelectPrefix(WindowHandle, std::u16string_view) { return -1; }
    virtual int ListBoxSelection(WindowHandle) { return -1; }
    virtual int ListBoxCount(WindowHandle) { return 0; }
    virtual std::u16string ListBoxText(WindowHandle, int) { return {}; }
    virtual FontRequest ControlFont(WindowHandle) { return {}; }
    virtual void SetControlFont(WindowHandle, const FontRequest&) {}
    // true, not false: without a backend every text counts as displayable.
    virtual bool ControlFontHasGlyphs(WindowHandle, std::u16string_view) { return true; }
    virtual void ResizeAppWindow(WindowHandle, int, int) {}
    virtual bool IsButtonChecked(WindowHandle) { return false; }
    virtual void SetButtonChecked(WindowHandle, bool) {}

    // nullptr: no running copy is found.
    virtual std::unique_ptr<RunningCopy> FindRunningCopy(std::string_view, std::string_view) { return nullptr; }
    virtual void CloseRunningCopyChannel() {}
    virtual bool OpenAddress(std::string_view) { return false; }
    virtual void SetFullScreen(WindowHandle, bool) {}
    virtual bool SetClipboardText(std::u16string_view) { return false; }

    // The command-bar calls give an empty version, nullptr handles and menus, zero height and
    // false for every insert or add.
    virtual ShellVersion PlatformShellVersion() { return {}; }
    virtual CommandBarHandle CreateCommandBar(WindowHandle, BarEdge) { return nullptr; }
    virtual int CommandBarHeight(CommandBarHandle) { return 0; }
    virtual bool CommandBarInsertMenu(CommandBarHandle, MenuHandle) { return false; }
    virtual MenuHandle CommandBarMenu(CommandBarHandle) { return nullptr; }
    virtual bool CommandBarAddButtons(CommandBarHandle, BitmapHandle, int, std::span<const CommandBarButton>) {
        return false;
    }
    virtual void CommandBarAddAdornments(CommandBarHandle) {}
    virtual void ShowCommandBar(CommandBarHandle) {}
    virtual void DestroyCommandBar(CommandBarHandle) {}
    // false, the same answer WindowPictures gives for an unknown window or a file that cannot be
    // written.
    virtual bool SaveWindowImage(WindowHandle, std::string_view) { return false; }
};

// Installs `system` (not owned; nullptr for none) and returns the one it replaces.
WindowSystem* InstallWindowSystem(WindowSystem* system);
// Never null: the installed system if there is one, else the base instance. An installed object
// must outlive its installation.
WindowSystem& CurrentWindowSystem();

}  // namespace lumenta
