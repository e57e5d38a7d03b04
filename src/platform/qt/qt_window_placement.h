#pragma once
// Where windows go on the screens Qt knows.

#include <memory>

#include "platform/geometry.h"
#include "platform/window_placement.h"

class QScreen;
class QStyle;
class QWidget;

namespace lumenta {

class QtWindowSystem;

std::unique_ptr<WindowPlacements> MakeQtWindowPlacements(QtWindowSystem& system);

// The room a window's inside has on `screen`: its free area less a usual frame.
Rect WindowRoomOn(const QScreen& screen, const QStyle* style);

// Puts a window not yet shown centred on its owner's frame (the screen when it has none),
// inside the free area of the owner's screen whatever the owner's own place; a window larger
// than that area is made smaller.
void PlaceOver(QWidget& frame, const QWidget* owner);

}  // namespace lumenta
