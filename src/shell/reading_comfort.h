#pragma once
// The View menu's work on the reading view: the reading size, the theme, full screen, the vowel
// points and the column, each keeping the line at the top of the page where it was.

#include "platform/handles.h"
#include "platform/theme.h"
#include "store/paragraph_stream.h"

namespace lumenta {

struct AppState;
struct ReadingComfort;

// The size the page takes when none was chosen (a stored 0), and what Actual Size returns to.
inline constexpr int kDefaultReadingSize = 16;

// `current` moved `steps` places through the font chooser's sizes (0 counts as the default
// size); a size between two of the list's goes to its neighbour; the ends hold.
int ZoomedSize(int current, int steps);

void ZoomBy(WindowHandle window, int steps);
// Makes `size` the record's font size and lays the page out in it.
void SetReadingSize(WindowHandle window, int size);

// The theme in charge of every drawing and of the desktop's own widgets; without a window yet.
void ApplyThemeChoice(AppState& app, ThemeId theme);
// The same over a running window: its pictures, bar and page anew.
void SetTheme(WindowHandle window, ThemeId theme);
// The marker pictures loaded anew in the active theme's colours.
void ReloadMarkerPictures(AppState& app);
// The menu bar built anew, with its checks, for a new theme or language.
void RebuildMenuBar(WindowHandle window);

void SetFullScreenView(WindowHandle window, bool on);
void SetPointsShown(WindowHandle window, bool shown);
void SetColumnLimited(WindowHandle window, bool limited);

// A lesson's stored text as the page shows it: its points hidden when the reader hides them.
ParagraphStream ShownText(const ReadingComfort& comfort, ParagraphStream text);

// Fits the page to the window's client area and its column, then brings `anchor` (a stream
// offset, see TopLineAnchor) back to the top and has the whole window painted anew.
void RefitKeepingTop(WindowHandle window, std::uint16_t anchor);

}  // namespace lumenta
