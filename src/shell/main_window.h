#pragma once
// The main window: the frame around the reading view. It builds the bar and the view, keeps
// the page in step with the window's size, and turns keys, scroll requests and taps into moves
// of the view and commands into HandleCommand.

#include <cstdint>

#include "platform/messages.h"
#include "shell/error_texts.h"

namespace lumenta {

struct TextView;

inline constexpr int kInitialLineCapacity = 100;

// Where the reading view opens. Start-up works it out from the settings, the date and the
// command line, and hands it (a `const ReadingStart*`) to the main window as its creation
// parameter. The font is not part of it: the view draws in the record's own.
struct ReadingStart {
    std::uint16_t lesson = 0;
    std::uint16_t topLine = 0;
    bool reverse = false;
};
struct AppState;
// The lesson, position and direction the record holds.
ReadingStart ReadingStartOf(const AppState& app);

LResult MainWindowProc(WindowHandle window, const Message& message);

// Makes App().view on the page rectangle in the record's font, loads the start's lesson into it and
// places it at its top line. Says "Resource not found" when the lesson cannot be loaded.
void CreateReadingView(WindowHandle window, const ReadingStart& start);
// Follows a client area of `width` x `height`; lays the text out again only when the page
// size changes.
void ResizePage(WindowHandle window, int width, int height);
// Only with a ShowScrollBar bit of Flags set and a view: range 0..maxTopLine, position topLine.
void UpdateScrollBar(WindowHandle window);
// Draws the page anew and updates the scroll bar; none means the main window.
void RedrawView(WindowHandle window);

// How far keys (KeyPageMode) or taps (TapPageMode) page: half the lines shown for mode 2 or
// 4, else one line less than shown.
int PageStep(const TextView& view, unsigned mode);
// Pages back in the upper (or left) half of the page, forward in the other; true when it
// paged.
bool TapPage(WindowHandle window, TextView* view, int x, int y);
// On the page or in the gutter left, right or above it; below the page is off.
bool PageHitTest(const TextView* view, int x, int y);

// A dialog's own set-up on a handheld shell; in full-screen mode it is moved to the top edge.
void InitFullScreenDialog(WindowHandle dialog, unsigned options);

}  // namespace lumenta
