#pragma once
// Window procedures and the messages the window system hands them: a kind, and for the kinds
// that carry something, a typed payload. The window system builds each message from its own
// events in one place; procedures switch on the kind and read the payload by its type.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

#include "platform/geometry.h"
#include "platform/handles.h"

namespace lumenta {

class Surface;
struct WindowCreation;

using LResult = std::intptr_t;
using KeyCode = std::uint32_t;

enum class Msg : std::uint32_t {
    Create,  // const WindowCreation*
    Destroy,
    Size,             // ClientSize
    Activate,         // Activation (a desktop cannot tell a tap)
    Paint,            // PaintRequest
    EraseBackground,  // PaintRequest; answer 1 when erased
    KeyDown,          // KeyPress
    Char,             // CharInput
    Command,          // CommandInput
    VScroll,          // ScrollRequest
    Tap,              // TapPoint, client pixels
    Help,
    SettingChange,
    PositionChanged,  // PositionChange
    LowMemory,        // a desktop never sends it
    Close,            // default handling destroys the window
    InitDialog,       // answer 1 to leave the focus to the default
    DrawItem,         // DrawItemRequest
    AccessibleText,   // AccessibleText* to fill for assistive tools; answer 1 when filled
    ZoomWheel,        // ZoomRequest: the wheel turned with Ctrl held
};

inline constexpr int kDeactivated = 0;
inline constexpr int kActivated = 1;
inline constexpr int kActivatedByTap = 2;

// Key codes.
inline constexpr KeyCode kKeyBackspace = 8;
inline constexpr KeyCode kKeyTab = 9;
inline constexpr KeyCode kKeyEnter = 13;
inline constexpr KeyCode kKeyEscape = 27;
inline constexpr KeyCode kKeySpace = 32;
inline constexpr KeyCode kKeyPageUp = 33;
inline constexpr KeyCode kKeyPageDown = 34;
inline constexpr KeyCode kKeyEnd = 35;
inline constexpr KeyCode kKeyHome = 36;
inline constexpr KeyCode kKeyLeft = 37;
inline constexpr KeyCode kKeyUp = 38;
inline constexpr KeyCode kKeyRight = 39;
inline constexpr KeyCode kKeyDown = 40;
inline constexpr KeyCode kKeyInsert = 45;
inline constexpr KeyCode kKeyDelete = 46;
inline constexpr KeyCode kKeyF1 = 112;  // F1..F24 follow in order

// Kinds of vertical scroll request.
inline constexpr std::uint16_t kScrollLineUp = 0;
inline constexpr std::uint16_t kScrollLineDown = 1;
inline constexpr std::uint16_t kScrollPageUp = 2;
inline constexpr std::uint16_t kScrollPageDown = 3;
inline constexpr std::uint16_t kScrollThumbPosition = 4;
inline constexpr std::uint16_t kScrollThumbTrack = 5;
inline constexpr std::uint16_t kScrollTop = 6;
inline constexpr std::uint16_t kScrollBottom = 7;
inline constexpr std::uint16_t kScrollEnd = 8;

// The caption's OK and Cancel of a dialog.
inline constexpr std::uint16_t kCommandOk = 1;
inline constexpr std::uint16_t kCommandCancel = 2;

// Notifications of a control's command.
inline constexpr std::uint16_t kNotifyClicked = 0;
inline constexpr std::uint16_t kNotifySelectionChanged = 1;
inline constexpr std::uint16_t kNotifyTextChanged = 0x300;

struct ClientSize {
    int width = 0;
    int height = 0;
};

struct Activation {
    int state = kDeactivated;  // kActivated, kDeactivated or kActivatedByTap
};

struct PaintRequest {
    Surface* surface = nullptr;  // none: the procedure begins and ends the painting itself
};

struct KeyPress {
    KeyCode key = 0;  // kKey*
};

struct CharInput {
    char16_t unit = 0;  // one UTF-16 unit
};

struct CommandInput {
    std::uint16_t id = 0;            // a menu item's, a button's or a control's
    std::uint16_t notification = 0;  // kNotify*, from a control
    WindowHandle control = nullptr;  // the control that sends it, or none
};

struct ScrollRequest {
    std::uint16_t kind = 0;  // kScroll*
    int thumb = 0;           // the thumb's position, for kScrollThumbPosition and kScrollThumbTrack
};

struct TapPoint {
    int x = 0;
    int y = 0;
};

struct PositionChange {
    Rect rect;
    std::uint32_t flags = 0;  // a desktop sets none of the upper bits
};

struct DrawItemRequest {
    WindowHandle control = nullptr;
    std::uint16_t id = 0;
    Surface* surface = nullptr;  // valid during the message only
    Rect rect;
};

// What assistive tools are told about the area a procedure draws: its name, and the text it
// shows in reading order, one line a line.
struct AccessibleText {
    std::u16string name;
    std::u16string text;
};

struct ZoomRequest {
    int steps = 0;  // notches away from the reader: larger
};

using MessagePayload =
    std::variant<std::monostate, const WindowCreation*, ClientSize, Activation, PaintRequest, KeyPress, CharInput,
                 CommandInput, ScrollRequest, TapPoint, PositionChange, DrawItemRequest, AccessibleText*, ZoomRequest>;

struct Message {
    Message() = default;
    Message(Msg messageKind, MessagePayload messagePayload = {})  // NOLINT(google-explicit-constructor)
        : kind(messageKind), payload(std::move(messagePayload)) {}

    Msg kind = Msg::Destroy;
    MessagePayload payload;

    // The payload when it is a T, else none.
    template <typename T>
    const T* Get() const {
        return std::get_if<T>(&payload);
    }
    // The payload when it is a T, else a T as made by default.
    template <typename T>
    T Value() const {
        const T* value = Get<T>();
        return value ? *value : T{};
    }
};

inline Message CommandMessage(std::uint16_t id, std::uint16_t notification = 0, WindowHandle control = nullptr) {
    return {Msg::Command, CommandInput{id, notification, control}};
}
inline Message KeyMessage(KeyCode key) { return {Msg::KeyDown, KeyPress{key}}; }
inline Message ScrollMessage(std::uint16_t kind, int thumb = 0) { return {Msg::VScroll, ScrollRequest{kind, thumb}}; }
inline Message TapMessage(int x, int y) { return {Msg::Tap, TapPoint{x, y}}; }
inline Message SizeMessage(int width, int height) { return {Msg::Size, ClientSize{width, height}}; }

using WindowProc = LResult (*)(WindowHandle window, const Message& message);

}  // namespace lumenta
