/*
 * Stands in for every platform role with in-memory fakes so that program code can run in tests
 * without a window system. FakeWindows holds most of the state: the procedures of registered
 * classes, window records whose addresses serve as handles, and a queue of posted messages that
 * RunMessageLoop drains until PostQuit sets a code. Most other fakes answer each call with a fixed
 * null, 0, -1, false or empty result, while FakeDesktop, FakeMessageBoxes and FakeDesktopLook
 * record what they are asked. FakePlatform bundles one fake per role, and its Roles() hands their
 * addresses to ScopedPlatform, which installs them and puts the previous roles back when it ends.
 */
#pragma once
// A platform without a screen, for tests: every role answered in memory. Windows run their
// procedures; posted messages wait for the loop; nothing is drawn. A test that wants to watch
// or steer one call derives from the role's fake and overrides it, and installs the whole
// fake platform, or only that role over another window system's.

#include <algorithm>
#include <any>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/desktop_look.h"
#include "platform/platform_roles.h"
#include "platform/surface.h"
#include "platform/theme.h"

namespace lumenta::testing {

using lumenta::ScopedRole;

// The same for every role at once.
class ScopedPlatform {
public:
    // InstallPlatform puts the given roles in place and returns the ones it replaced, which the
    // destructor installs again. Nested scopes must therefore end in reverse order of creation for
    // the first roles to come back.
    explicit ScopedPlatform(const PlatformRoles& roles) : previous_(InstallPlatform(roles)) {}
    ~ScopedPlatform() { InstallPlatform(previous_); }
    // Copying is deleted so that previous_ is restored once, by one object.
    ScopedPlatform(const ScopedPlatform&) = delete;
    ScopedPlatform& operator=(const ScopedPlatform&) = delete;

private:
    PlatformRoles previous_;
};

// Each window is a heap record whose address is its handle. Records stay in windows_ after
// destruction and are only flagged, so a later window never gets an ended window's handle, and a
// stale handle finds nothing.
class FakeWindows : public WindowManager {
public:
    // procedure is copied from the class at creation, so registering the class again does not
    // change windows that already exist; rect starts at the origin, 480 wide and 640 tall.
    struct Window {
        std::string className;
        WindowProc procedure = nullptr;
        WindowHandle owner = nullptr;
        std::u16string text;
        Rect rect{0, 0, 480, 640};
        ScrollBarState scroll;
        bool shown = false;
        bool destroyed = false;
    };

    // The record behind a handle this fake made; none for another handle or an ended window.
    Window* Find(WindowHandle handle) {
        for (const auto& window : windows_)
            if (Handle(*window) == handle && !window->destroyed) return window.get();
        return nullptr;
    }
    int quitCode = -1;  // what PostQuit was given; −1 until then
    // What SessionEnding answers; a test sets it.
    bool sessionEnding = false;

    // An empty name or a null procedure is refused. A name registered again has its procedure
    // replaced, but only for windows created afterwards.
    bool RegisterWindowClass(const WindowClass& windowClass) override {
        if (windowClass.name.empty() || !windowClass.procedure) return false;
        classes_[windowClass.name] = windowClass.procedure;
        return true;
    }
    WindowHandle CreateAppWindow(const WindowCreation& creation) override {
        // An unknown class makes no record, and null is returned.
        auto found = classes_.find(std::string(creation.className));
        if (found == classes_.end()) return nullptr;
        // The record is stored before the procedure sees Create, so calls the procedure makes on
        // its own handle during Create already find it.
        windows_.push_back(std::make_unique<Window>());
        Window& window = *windows_.back();
        window.className = found->first;
        window.procedure = found->second;
        window.owner = creation.parent;
        window.text = std::u16string(creation.title.begin(), creation.title.end());
        // Only kStyleVisible is read from the style; every other bit is ignored.
        window.shown = (creation.style & kStyleVisible) != 0;
        const WindowHandle handle = Handle(window);
        // A Create answer of -1 refuses the window: the procedure still gets Destroy, and the
        // caller gets null.
        if (window.procedure(handle, {Msg::Create, &creation}) == -1) {
            DestroyAppWindow(handle);
            return nullptr;
        }
        return handle;
    }
    void DestroyAppWindow(WindowHandle handle) override {
        Window* window = Find(handle);
        if (!window) return;
        // Destroy reaches the procedure while the window can still be found, and only then is the
        // record flagged. A second call finds nothing and does nothing.
        window->procedure(handle, {Msg::Destroy});
        window->destroyed = true;
    }
    LResult DefaultWindowProc(WindowHandle handle, const Message& message) override {
        // Close destroys the window; every message answers 0.
        if (message.kind == Msg::Close) DestroyAppWindow(handle);
        return 0;
    }
    LResult SendWindowMessage(WindowHandle handle, const Message& message) override {
        Window* window = Find(handle);
        // Runs the procedure at once, outside the queue; a missing or ended window answers 0.
        return window ? window->procedure(handle, message) : 0;
    }
    void PostWindowMessage(WindowHandle handle, const Message& message) override {
        // A post to an unknown or ended handle is dropped. A window that ends after the post has
        // its message dropped when the loop reaches it, because SendWindowMessage then finds
        // nothing.
        if (Find(handle)) posted_.emplace_back(handle, message);
    }
    // Only records the code; the loop checks it before each message.
    void PostQuit(int code) override { quitCode = code; }
    // Delivers what was posted until the quit; the quit's code, or 0 when nothing is left.
    int RunMessageLoop() override {
        // Messages posted during delivery join the back of the queue and are delivered in the same
        // run. Example: with two messages queued and the first one's procedure calling
        // PostQuit(3), the loop stops with the second still queued and returns 3. quitCode is not
        // reset, so a later call returns at once with the same code.
        while (quitCode < 0 && !posted_.empty()) {
            auto [handle, message] = posted_.front();
            posted_.pop_front();
            SendWindowMessage(handle, message);
        }
        return std::max(quitCode, 0);
    }
    WindowHandle FindTopWindow(std::string_view className, std::string_view title) override {
        // Each byte of the title becomes one char16_t, as CreateAppWindow does with titles, so a
        // title given at creation is found again. The first live match in creation order wins.
        const std::u16string wanted(title.begin(), title.end());
        for (const auto& window : windows_)
            if (!window->destroyed && window->className == className && window->text == wanted) return Handle(*window);
        return nullptr;
    }
    // No window is ever in the foreground.
    WindowHandle ForegroundWindow() override { return nullptr; }
    WindowHandle ParentWindow(WindowHandle handle) override {
        Window* window = Find(handle);
        // The parent given at creation; null for an unknown or ended handle.
        return window ? window->owner : nullptr;
    }
    void BringToForeground(WindowHandle) override {}
    bool SessionEnding() override { return sessionEnding; }
    void ShowAppWindow(WindowHandle handle, ShowMode mode) override {
        // Any mode other than Hide counts as shown.
        if (Window* window = Find(handle)) window->shown = mode != ShowMode::Hide;
    }
    bool IsWindowShown(WindowHandle handle) override {
        Window* window = Find(handle);
        return window && window->shown;
    }
    // Paint is delivered at once. BeginPaint and WindowSurface answer null, so a procedure is
    // never handed a surface.
    void PaintNow(WindowHandle handle) override { SendWindowMessage(handle, {Msg::Paint, PaintRequest{}}); }
    void MoveAppWindow(WindowHandle handle, const Rect& rect, bool) override {
        // The rectangle is stored as given; the bool is ignored.
        if (Window* window = Find(handle)) window->rect = rect;
    }
    void ResizeAppWindow(WindowHandle handle, int width, int height) override {
        // The top-left corner is kept: {10,20,110,220} resized to 50 by 60 becomes {10,20,60,80}.
        if (Window* window = Find(handle))
            window->rect = {window->rect.left, window->rect.top, window->rect.left + width, window->rect.top + height};
    }
    Rect ClientRect(WindowHandle handle) override {
        Window* window = Find(handle);
        // No frame is taken off: the client area is the whole window rectangle moved to the
        // origin, so the default record gives {0,0,480,640}.
        return window ? Rect{0, 0, window->rect.width(), window->rect.height()} : Rect{};
    }
    Rect WindowRect(WindowHandle handle) override {
        Window* window = Find(handle);
        return window ? window->rect : Rect{};
    }
    std::string WindowClassName(WindowHandle handle) override {
        Window* window = Find(handle);
        return window ? window->className : std::string();
    }
    std::u16string WindowText(WindowHandle handle) override {
        Window* window = Find(handle);
        return window ? window->text : std::u16string();
    }
    void SetWindowText(WindowHandle handle, std::u16string_view text) override {
        if (Window* window = Find(handle)) window->text = text;
    }
    void InvalidateWindow(WindowHandle, const Rect*, bool) override {}
    Surface* WindowSurface(WindowHandle) override { return nullptr; }
    Surface* BeginPaint(WindowHandle) override { return nullptr; }
    void EndPaint(WindowHandle) override {}
    void SetScrollRange(WindowHandle handle, int minimum, int maximum, bool) override {
        // A maximum below the minimum is raised to it, so (5, 2) gives 5..5. The position is kept
        // as it was, even when it lies outside the new range.
        if (Window* window = Find(handle))
            window->scroll = {minimum, std::max(minimum, maximum), window->scroll.position};
    }
    void SetScrollPosition(WindowHandle handle, int position, bool) override {
        if (Window* window = Find(handle))
            window->scroll.position = std::clamp(position, window->scroll.minimum, window->scroll.maximum);
    }
    ScrollBarState ScrollBar(WindowHandle handle) override {
        Window* window = Find(handle);
        return window ? window->scroll : ScrollBarState{};
    }
    int VerticalScrollBarWidth() override { return 0; }
    void SetFocusTo(WindowHandle) override {}
    // Only the vertical screen DPI has an answer, 96; every other metric is 0.
    int GetSystemMetric(SystemMetric metric) override { return metric == SystemMetric::ScreenDpiY ? 96 : 0; }
    int SetWindowToolBar(WindowHandle, std::span<const ToolButton>, BitmapHandle, int) override { return 0; }

private:
    // The record's address is the handle; unique_ptr keeps that address fixed while windows_
    // grows.
    static WindowHandle Handle(Window& window) { return reinterpret_cast<WindowHandle>(&window); }

    std::map<std::string, WindowProc, std::less<>> classes_;
    std::vector<std::unique_ptr<Window>> windows_;
    // Posted messages, delivered first in, first out by RunMessageLoop.
    std::deque<std::pair<WindowHandle, Message>> posted_;
};

// Menus are remembered but never shown; their items are none.
class FakeMenus : public Menus {
public:
    MenuHandle CreateAppMenu() override { return nullptr; }
    void AppendMenuItem(MenuHandle, std::uint16_t, std::string_view) override {}
    void AppendMenuSeparator(MenuHandle) override {}
    void AppendSubMenu(MenuHandle, MenuHandle, std::string_view) override {}
    int SetWindowMenu(WindowHandle, MenuHandle) override { return 0; }
    MenuHandle WindowMenu(WindowHandle) override { return nullptr; }
    int CheckMenuItem(MenuHandle, std::uint16_t, bool) override { return -1; }
    int IsMenuItemChecked(MenuHandle, std::uint16_t) override { return -1; }
    bool SetMenuItemText(MenuHandle, std::uint16_t, std::string_view) override { return false; }
    bool TriggerMenuItem(MenuHandle, std::uint16_t) override { return false; }
    void DestroyAppMenu(MenuHandle) override {}
};

// No bar ever exists: each call fails or answers null, 0 or nothing.
class FakeCommandBars : public CommandBars {
public:
    CommandBarHandle CreateCommandBar(WindowHandle, BarEdge) override { return nullptr; }
    int CommandBarHeight(CommandBarHandle) override { return 0; }
    bool CommandBarInsertMenu(CommandBarHandle, MenuHandle) override { return false; }
    MenuHandle CommandBarMenu(CommandBarHandle) override { return nullptr; }
    bool CommandBarAddButtons(CommandBarHandle, BitmapHandle, int, std::span<const CommandBarButton>) override {
        return false;
    }
    bool MarkCommandBarButton(CommandBarHandle, std::uint16_t, bool, std::string_view) override { return false; }
    void CommandBarAddAdornments(CommandBarHandle) override {}
    void ShowCommandBar(CommandBarHandle) override {}
    void DestroyCommandBar(CommandBarHandle) override {}
};

// The program carries no bitmaps here.
class FakeBitmaps : public Bitmaps {
public:
    BitmapHandle LoadBitmapResource(std::uint16_t) override { return nullptr; }
    void FreeBitmap(BitmapHandle) override {}
    void DrawBitmap(Surface&, BitmapHandle, int, int) override {}
    int BitmapWidth(BitmapHandle) override { return 0; }
    int BitmapHeight(BitmapHandle) override { return 0; }
};

// Dialogs cannot run without a screen: each ends at once as Cancel.
class FakeDialogs : public Dialogs {
public:
    LResult RunDialogFromTemplate(WindowHandle, const DialogTemplate&, WindowProc, std::any) override {
        return kCommandCancel;
    }
    void EndDialog(WindowHandle, LResult) override {}
    const std::any* DialogParameter(WindowHandle) override { return nullptr; }
    WindowHandle DialogItem(WindowHandle, int) override { return nullptr; }
    // -1: no control id is known for any window.
    int ControlId(WindowHandle) override { return -1; }
    std::pair<int, int> DialogBaseUnits(WindowHandle) override { return {0, 0}; }
    bool AddDialogButton(WindowHandle, int, std::string_view) override { return false; }
    bool AddDialogNote(WindowHandle, std::string_view) override { return false; }
};

// Controls hold no content. List boxes stay empty with a count of 0, calls that return an index
// answer -1, and the edit selection is always 0..0.
class FakeControls : public Controls {
public:
    void SetEditLimit(WindowHandle, int) override {}
    void ReplaceEditSelection(WindowHandle, std::u16string_view) override {}
    std::pair<int, int> EditSelection(WindowHandle) override { return {0, 0}; }
    void SetEditSelection(WindowHandle, int, int) override {}
    void SetEditInput(WindowHandle, EditInput) override {}
    void ListBoxClear(WindowHandle) override {}
    int ListBoxAdd(WindowHandle, std::u16string_view) override { return -1; }
    int ListBoxAddMarked(WindowHandle, std::u16string_view, std::u16string_view) override { return -1; }
    int ListBoxSelectPrefix(WindowHandle, std::u16string_view) override { return -1; }
    int ListBoxSelection(WindowHandle) override { return -1; }
    int ListBoxCount(WindowHandle) override { return 0; }
    std::u16string ListBoxText(WindowHandle, int) override { return {}; }
    FontRequest ControlFont(WindowHandle) override { return {}; }
    void SetControlFont(WindowHandle, const FontRequest&) override {}
    // Any text counts as drawable in any font.
    bool ControlFontHasGlyphs(WindowHandle, std::u16string_view) override { return true; }
    bool IsButtonChecked(WindowHandle) override { return false; }
    void SetButtonChecked(WindowHandle, bool) override {}
    void SetControlMark(WindowHandle, const Rect&) override {}
};

// Remembers what it was asked to do instead of doing it.
class FakeDesktop : public Desktop {
public:
    // Every address asked for, in order, kept even when opens is false.
    std::vector<std::string> opened;
    // Each text set, in order; every call succeeds.
    std::vector<std::u16string> clipboard;
    bool opens = true;     // what OpenAddress answers
    ShellVersion version;  // a desktop's (0.0) unless a test says otherwise

    bool OpenAddress(std::string_view address) override {
        opened.emplace_back(address);
        return opens;
    }
    void SetFullScreen(WindowHandle, bool) override {}
    bool SetClipboardText(std::u16string_view text) override {
        clipboard.emplace_back(text);
        return true;
    }
    ShellVersion PlatformShellVersion() override { return version; }
};

// No other copy runs.
class FakeRunningCopies : public RunningCopies {
public:
    // Null: no other running copy is ever found.
    std::unique_ptr<RunningCopy> FindRunningCopy(std::string_view, std::string_view) override { return nullptr; }
    void CloseRunningCopyChannel() override {}
};

class FakeWindowPictures : public WindowPictures {
public:
    // No image is ever saved; each call fails.
    bool SaveWindowImage(WindowHandle, std::string_view) override { return false; }
};

// Records the boxes instead of showing them; each is answered with `answer`.
class FakeMessageBoxes : public MessageBoxes {
public:
    // Every request, in the order shown.
    std::vector<MessageBoxRequest> shown;
    MessageAnswer answer = MessageAnswer::Ok;

    MessageAnswer ShowMessageBox(const MessageBoxRequest& request) override {
        shown.push_back(request);
        return answer;
    }
};

// The families a test names, and the one a request without a face gets.
class FakeFontFamilies : public FontFamilies {
public:
    std::vector<FontFamily> families;
    std::u16string defaultFamily;

    std::vector<FontFamily> ListFontFamilies() override { return families; }
    // Answered as set; empty unless a test fills it.
    std::u16string DefaultFontFamily() override { return defaultFamily; }
};

// A clock a test sets to the day it wants.
class FakeClock : public Clock {
public:
    // minuteOfDay 90 means 01:30; no check keeps it within a day.
    explicit FakeClock(LocalDateParts date, int minuteOfDay = 0) : today(date), minute(minuteOfDay) {}
    LocalDateParts today;
    int minute;  // after local midnight

    LocalDateParts LocalDate() override { return today; }
    // LocalTime pairs the set day with minute, so LocalDate and LocalTime always agree on the
    // date.
    LocalTimeParts LocalTime() override { return {today, minute}; }
};

// One fake of every role. A test derives from a role's fake for what it watches and puts its
// own object in place of that member's before calling Roles().
struct FakePlatform {
    FakeWindows windows;
    FakeMenus menus;
    FakeCommandBars commandBars;
    FakeBitmaps bitmaps;
    FakeDialogs dialogs;
    FakeControls controls;
    FakeDesktop desktop;
    FakeRunningCopies runningCopies;
    FakeWindowPictures pictures;

    // Returns the members' own addresses. The FakePlatform must outlive any installation of them,
    // and a copy of it hands out the copy's addresses, not the original's.
    PlatformRoles Roles() {
        return {&windows, &menus, &commandBars, &bitmaps, &dialogs, &controls, &desktop, &runningCopies, &pictures};
    }
};

// The desktop's look as a test sets it; installed on its own, with ScopedRole.
class FakeDesktopLook : public DesktopLook {
public:
    bool PrefersDarkColours() override { return prefersDark; }
    // Each call appends the theme's id, so a test sees both the order and any repeats.
    void ApplyThemeColours(const Theme& theme) override { applied.push_back(theme.id); }

    bool prefersDark = false;
    std::vector<ThemeId> applied;
};

}  // namespace lumenta::testing
