#pragma once
// Dialog templates, kept as text among the resources. Sizes are dialog units: a quarter of
// the dialog font's average character width across, an eighth of its height down.
//
//   dialog 126 131 caption="Lumenta - 5765 (yid)" font=8,"System" centred ok
//   text   -1   7  7 112  8 text="Search" centre
//   edit 1013   7 21 112 43 right hscroll border tabstop
//   bitmap -1   7 71   0  0 bitmap=119
//
// The first line describes the dialog; each further line one control: kind, id, x, y, width,
// height, then its options. Blank lines and lines starting with '#' are skipped.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumenta {

enum class ControlKind : std::uint8_t {
    Text,    // static text
    Bitmap,  // static bitmap, sized by its picture
    Edit,    // single-line edit box
    MultiLineEdit,
    ListBox,
    RadioButton,  // automatic radio button
    PushButton,
    OwnerDrawButton,  // drawn by the dialog procedure on a DrawItem message
};

// Control options.
inline constexpr std::uint32_t kControlCentre = 0x1;
inline constexpr std::uint32_t kControlRight = 0x2;
inline constexpr std::uint32_t kControlBorder = 0x4;
inline constexpr std::uint32_t kControlHScroll = 0x8;
inline constexpr std::uint32_t kControlVScroll = 0x10;
inline constexpr std::uint32_t kControlTabStop = 0x20;
inline constexpr std::uint32_t kControlSorted = 0x40;
inline constexpr std::uint32_t kControlNotify = 0x80;
inline constexpr std::uint32_t kControlNoPrefix = 0x100;

struct ControlTemplate {
    ControlKind kind = ControlKind::Text;
    int id = -1;  // −1: none
    int x = 0, y = 0, width = 0, height = 0;
    std::string text;  // UTF-8
    std::uint16_t bitmapId = 0;
    std::uint32_t options = 0;
};

struct DialogTemplate {
    int width = 0, height = 0;
    std::string caption;  // UTF-8
    int fontPoints = 8;
    std::string fontFace = "System";  // "System": the desktop's own dialog font
    bool centred = false;
    bool okButton = false;      // an OK in the caption, sending command 1
    bool cancelButton = false;  // a Cancel beside it, sending command 2
    std::vector<ControlTemplate> controls;
};

// Nothing when any line cannot be read.
std::optional<DialogTemplate> ParseDialogTemplate(std::string_view text);

}  // namespace lumenta
