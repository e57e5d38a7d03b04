#pragma once
// The Qt window system: windows are Qt widgets, the procedures get their messages from Qt
// events, and drawing goes to a backing image per window.

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <QPointer>

#include "platform/dialog_template.h"
#include "platform/qt/qt_image_surface.h"
#include "platform/running_copy.h"
#include "platform/window_system.h"

class QBoxLayout;
class QEventLoop;
class QMenu;
class QMenuBar;
class QObject;
class QScrollBar;
class QWidget;

namespace lumenta {

class ClientArea;
class QtRunningCopyServer;

enum class WindowKind : std::uint8_t { TopLevel, Dialog, Control };

// The handle's record. Destroyed windows keep their record (marked destroyed) until the
// window system ends, so that a handle held past its window's end is safely refused.
struct PlatformWindow {
    WindowKind kind = WindowKind::TopLevel;
    std::string className;
    WindowProc procedure = nullptr;
    bool redrawOnResize = true;
    std::uint32_t style = 0;
    PlatformWindow* owner = nullptr;  // the owner window, or a control's dialog
    QPointer<QWidget> widget;         // the frame (top-level, dialog) or the control itself
    ClientArea* client = nullptr;     // the area the procedure draws on; none for controls
    QScrollBar* scrollBar = nullptr;
    QMenuBar* menuBar = nullptr;
    QWidget* toolBar = nullptr;
    PlatformMenu* menu = nullptr;
    ImageSurface surface;
    QRect asked;  // the part of the client area asked to be shown again since it was last shown
    ScrollBarState scroll;
    bool destroyed = false;
    bool pendingPaint = false;
    bool pendingErase = false;
    bool paintPosted = false;

    // Controls.
    int controlId = -1;
    ControlKind controlKind = ControlKind::Text;

    // Dialogs.
    QEventLoop* loop = nullptr;
    std::optional<LResult> endCode;
    std::any parameter;  // what the dialog was opened with
    std::vector<PlatformWindow*> controls;
    int baseUnitX = 0, baseUnitY = 0;
};

// A menu goes once Qt is done with it: its own click may be what ends it.
struct DeleteQObjectLater {
    void operator()(QObject* object) const;
};

struct PlatformMenu {
    std::unique_ptr<QMenu, DeleteQObjectLater> menu;  // its items; a sub-menu's record is owned by its parent
    std::vector<std::unique_ptr<PlatformMenu>> submenus;
    PlatformWindow* owner = nullptr;
};

// The keys an item's shortcut label names work while `frame`'s window is active, whether or
// not the menu is open.
void ListenForMenuKeys(PlatformMenu* menu, QWidget* frame);

struct PlatformBitmap {
    QImage image;
};

class QtWindowSystem : public WindowSystem {
public:
    QtWindowSystem();
    ~QtWindowSystem() override;

    bool RegisterWindowClass(const WindowClass& windowClass) override;
    WindowHandle CreateAppWindow(const WindowCreation& creation) override;
    void DestroyAppWindow(WindowHandle window) override;
    LResult DefaultWindowProc(WindowHandle window, const Message& message) override;
    LResult SendWindowMessage(WindowHandle window, const Message& message) override;
    void PostWindowMessage(WindowHandle window, const Message& message) override;
    void PostQuit(int code) override;
    int RunMessageLoop() override;
    WindowHandle FindTopWindow(std::string_view className, std::string_view title) override;
    WindowHandle ForegroundWindow() override;
    WindowHandle ParentWindow(WindowHandle window) override;
    void BringToForeground(WindowHandle window) override;
    bool SessionEnding() override { return sessionEnding_; }
    // Which of the program's windows is in front, as a later copy asks: `window` itself,
    // another of its windows (the message boxes and dialogs that Qt runs for it included), or
    // none of them.
    CopyFront ProgramFront(WindowHandle window);
    // Brings `window` forward with whatever of the program's windows belongs in front of it: a
    // modal box or dialog stays on top and keeps the focus.
    void BringProgramForward(WindowHandle window);
    void ShowAppWindow(WindowHandle window, ShowMode mode) override;
    bool IsWindowShown(WindowHandle window) override;
    void PaintNow(WindowHandle window) override;
    void MoveAppWindow(WindowHandle window, const Rect& rect, bool repaint) override;
    Rect ClientRect(WindowHandle window) override;
    Rect WindowRect(WindowHandle window) override;
    std::string WindowClassName(WindowHandle window) override;
    std::u16string WindowText(WindowHandle window) override;
    void SetWindowText(WindowHandle window, std::u16string_view text) override;
    void InvalidateWindow(WindowHandle window, const Rect* rect, bool erase) override;
    Surface* WindowSurface(WindowHandle window) override;
    Surface* BeginPaint(WindowHandle window) override;
    void EndPaint(WindowHandle window) override;
    void SetScrollRange(WindowHandle window, int minimum, int maximum, bool redraw) override;
    void SetScrollPosition(WindowHandle window, int position, bool redraw) override;
    ScrollBarState ScrollBar(WindowHandle window) override;
    int VerticalScrollBarWidth() override;
    void SetFocusTo(WindowHandle window) override;
    int GetSystemMetric(SystemMetric metric) override;
    int SetWindowToolBar(WindowHandle window, std::span<const ToolButton> buttons, BitmapHandle strip,
                         int imageWidth) override;

    MenuHandle CreateAppMenu() override;
    void AppendMenuItem(MenuHandle menu, std::uint16_t id, std::string_view text) override;
    void AppendMenuSeparator(MenuHandle menu) override;
    void AppendSubMenu(MenuHandle menu, MenuHandle submenu, std::string_view text) override;
    int SetWindowMenu(WindowHandle window, MenuHandle menu) override;
    MenuHandle WindowMenu(WindowHandle window) override;
    int CheckMenuItem(MenuHandle menu, std::uint16_t id, bool checked) override;
    int IsMenuItemChecked(MenuHandle menu, std::uint16_t id) override;
    bool TriggerMenuItem(MenuHandle menu, std::uint16_t id) override;
    void DestroyAppMenu(MenuHandle menu) override;

    BitmapHandle LoadBitmapResource(std::uint16_t id) override;
    void FreeBitmap(BitmapHandle bitmap) override;
    void DrawBitmap(Surface& surface, BitmapHandle bitmap, int x, int y) override;
    int BitmapWidth(BitmapHandle bitmap) override;
    int BitmapHeight(BitmapHandle bitmap) override;

    LResult RunDialogFromTemplate(WindowHandle owner, const DialogTemplate& dialogTemplate, WindowProc procedure,
                                  std::any parameter) override;
    const std::any* DialogParameter(WindowHandle dialog) override;
    void EndDialog(WindowHandle dialog, LResult code) override;
    WindowHandle DialogItem(WindowHandle dialog, int id) override;
    int ControlId(WindowHandle control) override;
    std::pair<int, int> DialogBaseUnits(WindowHandle dialog) override;
    void SetEditLimit(WindowHandle edit, int characters) override;
    void ReplaceEditSelection(WindowHandle edit, std::u16string_view text) override;
    void SetEditInput(WindowHandle edit, EditInput input) override;
    std::pair<int, int> EditSelection(WindowHandle edit) override;
    void SetEditSelection(WindowHandle edit, int start, int end) override;
    void ListBoxClear(WindowHandle list) override;
    int ListBoxAdd(WindowHandle list, std::u16string_view text) override;
    int ListBoxAddMarked(WindowHandle list, std::u16string_view text, std::u16string_view mark) override;
    int ListBoxSelectPrefix(WindowHandle list, std::u16string_view prefix) override;
    int ListBoxSelection(WindowHandle list) override;
    int ListBoxCount(WindowHandle list) override;
    std::u16string ListBoxText(WindowHandle list, int index) override;
    FontRequest ControlFont(WindowHandle control) override;
    void SetControlFont(WindowHandle control, const FontRequest& request) override;
    bool ControlFontHasGlyphs(WindowHandle control, std::u16string_view text) override;
    void ResizeAppWindow(WindowHandle window, int width, int height) override;
    bool IsButtonChecked(WindowHandle button) override;
    void SetButtonChecked(WindowHandle button, bool checked) override;

    std::unique_ptr<RunningCopy> FindRunningCopy(std::string_view className, std::string_view title) override;
    void CloseRunningCopyChannel() override;
    bool OpenAddress(std::string_view address) override;
    void SetFullScreen(WindowHandle window, bool on) override;
    bool SetClipboardText(std::u16string_view text) override;

    // In qt_command_bar.cpp.
    CommandBarHandle CreateCommandBar(WindowHandle window, BarEdge edge) override;
    int CommandBarHeight(CommandBarHandle bar) override;
    bool CommandBarInsertMenu(CommandBarHandle bar, MenuHandle menu) override;
    MenuHandle CommandBarMenu(CommandBarHandle bar) override;
    bool CommandBarAddButtons(CommandBarHandle bar, BitmapHandle strip, int imageWidth,
                              std::span<const CommandBarButton> buttons) override;
    void CommandBarAddAdornments(CommandBarHandle bar) override;
    void ShowCommandBar(CommandBarHandle bar) override;
    void DestroyCommandBar(CommandBarHandle bar) override;
    bool SaveWindowImage(WindowHandle window, std::string_view path) override;

    // The live window, or nullptr for a destroyed or unknown handle.
    PlatformWindow* Live(WindowHandle window) const;
    PlatformWindow* FromWidget(const QWidget* widget) const;
    // Hands a message made from a Qt event to the window's procedure: the one way in.
    LResult Dispatch(PlatformWindow* window, const Message& message);
    // Runs a pending erase and paint now.
    void RunPendingPaint(PlatformWindow* window);
    // Destroys every top-level window and dialog, newest first: the orderly end of a session.
    void EndSession();
    bool quitPosted() const { return quitPosted_; }
    // A dialog's OK (1) or Cancel (2): the procedure's, or, left unhandled, the dialog ends.
    void DialogCommand(PlatformWindow* dialog, std::uint16_t id);
    // Puts a client area (and its scroll bar, shown on demand) into `layout` of `frame`.
    void AttachClientArea(PlatformWindow* window, QWidget* frame, QBoxLayout* layout);

private:
    struct ClassRecord {
        WindowProc procedure;
        bool redrawOnResize;
        std::uint16_t iconId;
    };
    PlatformWindow* NewWindow(WindowKind kind);
    void MarkDestroyed(PlatformWindow* window);
    void BuildTopLevel(PlatformWindow* window, const WindowCreation& creation);
    void BuildControl(PlatformWindow* dialog, const ControlTemplate& control);
    void UpdateScrollBarWidget(PlatformWindow* window);
    void HandleScrollAction(PlatformWindow* window, int action);

    std::unordered_map<std::string, ClassRecord> classes_;
    std::vector<std::unique_ptr<PlatformWindow>> windows_;  // in creation order, the ended ones too
    std::unordered_set<const PlatformWindow*> live_;
    std::vector<std::unique_ptr<PlatformMenu>> menus_;
    struct CommandBarDeleter {
        void operator()(PlatformCommandBar* bar) const;
    };
    // A record goes with DestroyCommandBar, or with the window system.
    std::vector<std::unique_ptr<PlatformCommandBar, CommandBarDeleter>> bars_;
    PlatformCommandBar* KnownBar(CommandBarHandle handle) const;
    std::unique_ptr<QObject> dispatcher_;
    struct RunningCopyServerDeleter {
        void operator()(QtRunningCopyServer* server) const;
    };
    std::unique_ptr<QtRunningCopyServer, RunningCopyServerDeleter> instanceServer_;
    QtWindowSystem* previousSystem_ = nullptr;
    bool quitPosted_ = false;
    bool sessionEnding_ = false;
    int quitCode_ = 0;
    friend class ClientArea;
    friend class QtRunningCopyServer;
};

// The window system installed by QtPlatform, or by a test.
QtWindowSystem* TheQtWindowSystem();

}  // namespace lumenta
