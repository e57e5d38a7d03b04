#pragma once
// The bar of the main window: the Go menu and the seven tool-bar buttons.

#include "platform/handles.h"

namespace lumenta {

inline constexpr int kToolImageWidth = 16;

// Builds App().menuBar in App().mainWindow and sets App().menuBarHeight; may set
// App().menuBarOnBottom. Without a bar the reader runs with height 0 and no menu.
void CreateMenuBar();

// A new menu with the one pop-up "&Go" and its items, for the caller to own.
MenuHandle CreateGoMenu();

}  // namespace lumenta
