#pragma once
// A control of a dialog template built in code, where its texts are shown through Ui.

#include <cstdint>
#include <string>
#include <utility>

#include "platform/dialog_template.h"

namespace lumenta {

inline ControlTemplate Control(ControlKind kind, int id, int x, int y, int width, int height, std::string text = {},
                               std::uint32_t options = 0) {
    ControlTemplate control;
    control.kind = kind;
    control.id = id;
    control.x = x;
    control.y = y;
    control.width = width;
    control.height = height;
    control.text = std::move(text);
    control.options = options;
    return control;
}

}  // namespace lumenta
