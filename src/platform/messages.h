#pragma once
// Window procedures and the messages the window system hands them. The parameters keep the
// classic two-word shape, so each handler unpacks the two words its message kind defines.

#include <cstdint>
#include <string>

#include "platform/geometry.h"
#include "platform/handles.h"

namespace lumenta {

class Surface;

using WParam = std::uintptr_t;
using LParam = std::intptr_t;
using LResult = std::intptr_t;

enum class Msg : std::uint32_t {
    Create,           // second: const WindowCreation*
    Destroy,
    Size,             // second: width | height << 16 of the client area
    Activate,         // first: kActivated or kDeactivated (a desktop cannot tell a tap)
    Paint,            // first: a Surface* to draw on, or 0 (begin and end painting then)
    EraseBackground,  // first: the Surface*; answer 1 when erased
    KeyDown,          // first: key code (kKey*)
    Char,             // first: the character (UTF-16 unit)
    Command,          // first: command id | notification << 16; second: the control or 0
    VScroll,          // first: kind | thumb position << 16
    Tap,              // second: x | y << 16, client pixels
    Help,
    SettingChange,
    PositionChanged,  // second: const PositionChange*
    LowMemory,        // a desktop never sends it
    Close,            // default handling destroys the window
    InitDialog,       // second: the dialog's parameter; answer 1 to leave the focus to the default
    DrawItem,         // second: const DrawItemRequest*
    AccessibleText,   // second: AccessibleText* to fill for assistive tools; answer 1 when filled
};

using WindowProc = LResult (*)(WindowHandle window, Msg message, WParam first, LParam second);

inline constexpr std::uint16_t LowWord(std::uintptr_t v) { return static_cast<std::uint16_t>(v & 0xFFFF); }
inline constexpr std::uint16_t HighWord(std::uintptr_t v) { return static_cast<std::uint16_t>((v >> 16) & 0xFFFF); }
inline constexpr std::intptr_t MakeParam(int low, int high) {
    return static_cast<std::intptr_t>((static_cast<std::uint32_t>(low) & 0xFFFF) |
                                      ((static_cast<std::uint32_t>(high) & 0xFFFF) << 16));
}

inline constexpr WParam kDeactivated = 0;
inline constexpr WParam kActivated = 1;
inline constexpr WParam kActivatedByTap = 2;

// Key codes.
inline constexpr WParam kKeyBackspace = 8;
inline constexpr WParam kKeyTab = 9;
inline constexpr WParam kKeyEnter = 13;
inline constexpr WParam kKeyEscape = 27;
inline constexpr WParam kKeySpace = 32;
inline constexpr WParam kKeyPageUp = 33;
inline constexpr WParam kKeyPageDown = 34;
inline constexpr WParam kKeyEnd = 35;
inline constexpr WParam kKeyHome = 36;
inline constexpr WParam kKeyLeft = 37;
inline constexpr WParam kKeyUp = 38;
inline constexpr WParam kKeyRight = 39;
inline constexpr WParam kKeyDown = 40;
inline constexpr WParam kKeyDelete = 46;
inline constexpr WParam kKeyF1 = 112;  // F1..F24 follow in order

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

// Notifications in the high word of a control's command.
inline constexpr std::uint16_t kNotifyClicked = 0;
inline constexpr std::uint16_t kNotifySelectionChanged = 1;
inline constexpr std::uint16_t kNotifyTextChanged = 0x300;

struct PositionChange {
    Rect rect;
    std::uint32_t flags = 0;  // a desktop sets none of the upper bits
};

// The payloads that Size, Tap, VScroll and PositionChanged pack into their parameters, read by
// the procedure that receives them, in one place.
struct ClientSize {
    int width = 0;
    int height = 0;
};
inline ClientSize ClientSizeOf(LParam second) {
    const auto packed = static_cast<std::uintptr_t>(second);
    return {LowWord(packed), HighWord(packed)};
}

struct TapPoint {
    int x = 0;
    int y = 0;
};
inline TapPoint TapPointOf(LParam second) {
    const auto packed = static_cast<std::uintptr_t>(second);
    return {static_cast<std::int16_t>(LowWord(packed)), static_cast<std::int16_t>(HighWord(packed))};
}

struct ScrollRequest {
    std::uint16_t kind = 0;  // kScroll*
    int thumb = 0;           // the thumb's position, for kScrollThumbPosition and kScrollThumbTrack
};
inline ScrollRequest ScrollRequestOf(WParam first) {
    return {LowWord(first), static_cast<std::int16_t>(HighWord(first))};
}

struct WindowCreation;
inline const WindowCreation* WindowCreationOf(LParam second) { return reinterpret_cast<const WindowCreation*>(second); }

inline const PositionChange* PositionChangeOf(LParam second) { return reinterpret_cast<const PositionChange*>(second); }

// What assistive tools are told about the area a procedure draws: its name, and the text it
// shows in reading order, one line a line.
struct AccessibleText {
    std::u16string name;
    std::u16string text;
};
inline AccessibleText* AccessibleTextOf(LParam second) { return reinterpret_cast<AccessibleText*>(second); }

struct DrawItemRequest {
    WindowHandle control = nullptr;
    std::uint16_t id = 0;
    Surface* surface = nullptr;  // valid during the message only
    Rect rect;
};

}  // namespace lumenta
