#pragma once
// The File menu's printing: ask what to print, then print it, preview it or write it as PDF.

#include "platform/handles.h"
#include "shell/print_dialog.h"

namespace lumenta {

// Asks over `window` what to print and does it for `purpose`; says so when it fails.
void PrintLessons(WindowHandle window, PrintPurpose purpose);

// The print preview of the lesson on the page, without asking.
void PreviewPage(WindowHandle window);

}  // namespace lumenta
