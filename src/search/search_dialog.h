#pragma once
// The search dialog (template 115): a "Search" label, the edit box that holds the pattern in the
// reading font, and the letter keyboard under it. OK stores the pattern and searches; the
// dialog closes on a hit and stays, with its text selected, when nothing was found.

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "platform/messages.h"

namespace lumenta {

inline constexpr std::uint16_t kSearchDialogTemplate = 115;
inline constexpr int kSearchEditId = 1013;
inline constexpr int kSearchEditLimit = 33;
// The Find All button beside OK, when the opener gives `findAll`.
inline constexpr int kSearchFindAllId = 41101;

// What the dialog works on, given by whoever opens it; it must outlive the dialog.
struct SearchDialogContext {
    std::span<char> pattern;  // the stored pattern, letter codes and a terminating 0
    int letterBase = 1488;
    std::u16string fontFace;  // the reading font, for the edit box
    int fontSize = 0;         // pixels; 0: the platform's default
    // Searches for the stored pattern with `owner` owning the "Not Found!" box; 1 on a hit.
    std::function<int(WindowHandle owner)> search;
    // Lists every match of the stored pattern, the dialog closed; none: no Find All button.
    std::function<void()> findAll;
};

// Runs the dialog modally over `owner`; returns its end code (1 OK, 2 Cancel).
LResult RunSearchDialog(WindowHandle owner, SearchDialogContext& context);

// The dialog's procedure; the dialog's parameter is the SearchDialogContext* it works on.
LResult SearchDialogProc(WindowHandle dialog, const Message& message);

// A tap at (x, y) in the dialog's client pixels: inserts the key under it, if any.
void KeyboardTap(WindowHandle dialog, int x, int y);
// Inserts the character of keyboard position 0..27 in place of the selection, leaving the
// caret before it, so that the box fills from right to left.
void InsertKeyboardLetter(WindowHandle dialog, int position);

}  // namespace lumenta
