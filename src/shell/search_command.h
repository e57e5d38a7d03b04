#pragma once
// The Search command: the search dialog over the main window, on the application's pattern.

#include "platform/handles.h"

namespace lumenta {

class SearchReader;

// Runs the search dialog modally; a search from it shows its hit through `reader`. The end
// code is not used.
void RunSearchCommand(SearchReader& reader, WindowHandle owner);

}  // namespace lumenta
