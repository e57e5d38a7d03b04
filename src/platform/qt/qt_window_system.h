#pragma once
// The Qt window system: windows are Qt widgets, the procedures get their messages from Qt
// events, and drawing goes to a backing image per window.

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <QImage>
#include <QPointer>

#include "platform/dialog_template.h"
#include "platform/platform_roles.h"
#include "platform/qt/qt_image_surface.h"

class QBoxLayout;
class QEventLoop;
class QMenu;
class QMenuBar;
class QObject;
class QScrollBar;
class QWidget;

namespace lumenta {

struct Theme;

class ClientArea;
class QtWindowSystem;

enum class WindowKind : std::uint8_t { TopLevel, Dialog, Control };

// What every window has. A handle carries the record's id, which is never given again, so a
// handle held past its window's end is refused however many windows come after it. The record
// itself lives until its widgets are gone.
struct WindowRecord {
    explicit WindowRecord(WindowKind windowKind) : kind(windowKind) {}
    virtual ~WindowRecord() = default;
    WindowRecord(const WindowRecord&) = delete;
    WindowRecord& operator=(const WindowRecord&) = delete;

    const WindowKind kind;
    std::uint64_t id = 0;
    int pins = 0;           // RecordPins holding it past its window's end
    bool released = false;  // its widgets are gone: freed when the last pin goes
    std::string className;
    WindowProc procedure = nullptr;
    WindowHandle owner = nullptr;  // the owner window, or a control's dialog
    QPointer<QWidget> widget;      // the frame (top-level, dialog) or the control itself
    ImageSurface surface;          // a control's is for measuring only
    bool destroyed = false;
};

// A top-level window or a dialog: a frame around a client area the procedure draws on.
struct FramedWindow : WindowRecord {
    using WindowRecord::WindowRecord;

    bool redrawOnResize = true;
    std::uint32_t style = 0;
    ClientArea* client = nullptr;
    QScrollBar* scrollBar = nullptr;
    QMenuBar* menuBar = nullptr;
    QWidget* toolBar = nullptr;
    PlatformMenu* menu = nullptr;
    QRect asked;    // the part of the client area asked to be shown again since it was last shown
    QRect invalid;  // the part marked for repainting since the last paint ended
    ScrollBarState scroll;
    bool pendingPaint = false;
    bool pendingErase = false;
    bool paintPosted = false;
    bool scrollChanged = false;  // the scroll state has changed since the bar last showed it
    // The top-level windows and dialogs made with this one as their owner, oldest first; a
    // handle whose window has gone already is refused where it is used.
    std::vector<WindowHandle> owned;
};

struct DialogWindow : FramedWindow {
    DialogWindow() : FramedWindow(WindowKind::Dialog) {}

    QEventLoop* loop = nullptr;
    std::optional<LResult> endCode;
    std::any parameter;  // what the dialog was opened with
    std::vector<WindowRecord*> controls;
    std::unordered_map<int, WindowRecord*> controlsById;  // the first control with each id
    int baseUnitX = 0, baseUnitY = 0;
};

struct ControlWindow : WindowRecord {
    ControlWindow() : WindowRecord(WindowKind::Control) {}

    int controlId = -1;
    ControlKind controlKind = ControlKind::Text;
};

// The handle that names `record`; none for none.
inline WindowHandle HandleOf(const WindowRecord* record) {
    return record ? reinterpret_cast<WindowHandle>(static_cast<std::uintptr_t>(record->id)) : nullptr;
}
// The widget of `window` as a `Widget`; none for another kind of widget, or none.
template <typename Widget>
Widget* WidgetAs(WindowRecord* window) {
    return window && window->widget ? dynamic_cast<Widget*>(window->widget.data()) : nullptr;
}
// A live record: one not yet destroyed.
inline bool Alive(const WindowRecord* record) { return record && !record->destroyed; }

// The record as its kind; none for another kind (or none).
inline FramedWindow* Framed(WindowRecord* window) {
    return window && window->kind != WindowKind::Control ? static_cast<FramedWindow*>(window) : nullptr;
}
inline DialogWindow* AsDialog(WindowRecord* window) {
    return window && window->kind == WindowKind::Dialog ? static_cast<DialogWindow*>(window) : nullptr;
}
inline ControlWindow* AsControl(WindowRecord* window) {
    return window && window->kind == WindowKind::Control ? static_cast<ControlWindow*>(window) : nullptr;
}

// A menu goes once Qt is done with it: its own click may be what ends it.
struct DeleteQObjectLater {
    void operator()(QObject* object) const;
};

struct PlatformMenu {
    std::unique_ptr<QMenu, DeleteQObjectLater> menu;  // its items; a sub-menu's record is owned by its parent
    std::vector<std::unique_ptr<PlatformMenu>> submenus;
    WindowHandle owner = nullptr;
};

// The keys an item's shortcut label names work while `frame`'s window is active, whether or
// not the menu is open.
void ListenForMenuKeys(PlatformMenu* menu, QWidget* frame);

struct PlatformBitmap {
    QImage image;
};

// A picture drawn for Light recoloured for `theme` in place; Light leaves it as it is.
void ThemePicture(QImage& image, const Theme& theme);

// One of the program's pictures (a resource's bytes) as an image; a null image when it cannot
// be read.
QImage DecodePicture(std::span<const std::uint8_t> bytes);

// The Qt implementation of each role lives in a file of its own; these make them, for the
// window system that owns them.
std::unique_ptr<WindowManager> MakeQtWindows(QtWindowSystem& system);
std::unique_ptr<Menus> MakeQtMenus(QtWindowSystem& system);
std::unique_ptr<CommandBars> MakeQtCommandBars(QtWindowSystem& system);
std::unique_ptr<Bitmaps> MakeQtBitmaps();
std::unique_ptr<Dialogs> MakeQtDialogs(QtWindowSystem& system);
std::unique_ptr<MessageBoxes> MakeQtMessageBoxes(QtWindowSystem& system);
std::unique_ptr<Controls> MakeQtControls(QtWindowSystem& system);
std::unique_ptr<Desktop> MakeQtDesktop(QtWindowSystem& system);
std::unique_ptr<RunningCopies> MakeQtRunningCopies(QtWindowSystem& system);
std::unique_ptr<WindowPictures> MakeQtWindowPictures(QtWindowSystem& system);

// The records of the windows and the path of their messages, which every role shares, and the
// role implementations it owns.
class QtWindowSystem {
public:
    QtWindowSystem();
    ~QtWindowSystem();
    QtWindowSystem(const QtWindowSystem&) = delete;
    QtWindowSystem& operator=(const QtWindowSystem&) = delete;

    // This window system's implementation of every role, for InstallPlatform.
    PlatformRoles Roles();
    WindowManager& windows() { return *windowManager_; }
    Menus& menus() { return *menus_; }
    Bitmaps& bitmaps() { return *bitmaps_; }
    Dialogs& dialogs() { return *dialogs_; }
    WindowPictures& pictures() { return *pictures_; }

    // The live window, or nullptr for a destroyed or unknown handle.
    WindowRecord* Live(WindowHandle window) const;
    // How many records are held, destroyed ones whose widgets are not yet gone included.
    std::size_t RecordCount() const { return windows_.size() + retired_.size(); }
    // The live top-level window or dialog; none for a control or a destroyed or unknown handle.
    FramedWindow* LiveFramed(WindowHandle window) const { return Framed(Live(window)); }
    WindowRecord* FromWidget(const QWidget* widget) const;
    // The live records, oldest first.
    const std::map<std::uint64_t, std::unique_ptr<WindowRecord>>& records() const { return windows_; }
    // A new record, live until MarkDestroyed.
    FramedWindow* NewTopLevel();
    DialogWindow* NewDialog();
    ControlWindow* NewControl();
    // Refuses the window's handle from now on; the record stays until Release.
    void MarkDestroyed(WindowRecord* window);
    // Frees a destroyed record (and a dialog's controls) once `widget`, its last user, is gone,
    // or now without one.
    void Release(WindowRecord* window, QWidget* widget);
    void Unpin(WindowRecord* window);
    // Makes `widget` (the window's frame, control or client area) lead back to `window`.
    void Register(WindowRecord* window, const QWidget* widget);

    // Hands a message made from a Qt event to the window's procedure: the one way in.
    LResult Dispatch(WindowRecord* window, const Message& message);
    // Queues the message for the loop.
    void Post(WindowRecord* window, const Message& message);
    // Queues the window's pending paint for the loop.
    void PostPaint(FramedWindow* window);
    // Runs a pending erase and paint now.
    void RunPendingPaint(FramedWindow* window);

    // Ends every running loop with `code`, and the next one before it begins.
    void Quit(int code);
    bool quitPosted() const { return quitPosted_; }
    int quitCode() const { return quitCode_; }
    bool sessionEnding() const { return sessionEnding_; }
    // Destroys every top-level window and dialog, newest first: the orderly end of a session.
    void EndSession();
    // Which of the program's windows is in front, as a later copy asks: `window` itself,
    // another of its windows (the message boxes and dialogs that Qt runs for it included), or
    // none of them.
    CopyFront ProgramFront(WindowHandle window);
    // Brings `window` forward with whatever of the program's windows belongs in front of it: a
    // modal box or dialog stays on top and keeps the focus.
    void BringProgramForward(WindowHandle window);

    // A dialog's OK (1) or Cancel (2): the procedure's, or, left unhandled, the dialog ends.
    void DialogCommand(DialogWindow* dialog, std::uint16_t id);
    // Puts a client area (and its scroll bar, shown on demand) into `layout` of `frame`.
    void AttachClientArea(FramedWindow* window, QWidget* frame, QBoxLayout* layout);
    // Every window whose menu `menu` is lets go of it.
    void ForgetMenu(PlatformMenu* menu);
    // Shows the scroll state on the bar `now`, or leaves it for the next paint.
    void ShowScroll(FramedWindow* window, bool now);
    // The scroll bar's action `action` (QAbstractSlider's, −1 for a release) as a message.
    void HandleScrollAction(FramedWindow* window, int action);

private:
    void UpdateScrollBarWidget(FramedWindow* window);
    template <typename Record>
    Record* Add(std::unique_ptr<Record> record);

    void Free(std::uint64_t id);

    std::map<std::uint64_t, std::unique_ptr<WindowRecord>> windows_;            // live, by id
    std::unordered_map<std::uint64_t, std::unique_ptr<WindowRecord>> retired_;  // destroyed, widgets pending
    std::uint64_t lastId_ = 0;
    std::unordered_map<const QWidget*, WindowHandle> byWidget_;
    std::unique_ptr<QObject> dispatcher_;
    QtWindowSystem* previousSystem_ = nullptr;
    bool quitPosted_ = false;
    bool sessionEnding_ = false;
    int quitCode_ = 0;

    std::unique_ptr<WindowManager> windowManager_;
    std::unique_ptr<Menus> menus_;
    std::unique_ptr<CommandBars> commandBars_;
    std::unique_ptr<Bitmaps> bitmaps_;
    std::unique_ptr<Dialogs> dialogs_;
    std::unique_ptr<Controls> controls_;
    std::unique_ptr<Desktop> desktop_;
    std::unique_ptr<RunningCopies> runningCopies_;
    std::unique_ptr<WindowPictures> pictures_;
};

// Keeps a record in memory (its handle still goes with its window) for code that reads it
// after running procedures, which may destroy the window.
class RecordPin {
public:
    RecordPin(QtWindowSystem& system, WindowRecord* record) : system_(system), record_(record) { ++record->pins; }
    ~RecordPin() { system_.Unpin(record_); }
    RecordPin(const RecordPin&) = delete;
    RecordPin& operator=(const RecordPin&) = delete;

private:
    QtWindowSystem& system_;
    WindowRecord* record_;
};

// The window system installed by QtPlatform, or by a test.
QtWindowSystem* TheQtWindowSystem();

}  // namespace lumenta
