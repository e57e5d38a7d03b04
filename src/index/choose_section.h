#pragma once
// The Choose Section dialog: the index of the edition, the bookmarks section first, in an
// index view filling the dialog, with a scroll bar. It returns the lesson the user taps.

#include <cstdint>
#include <span>

#include "index/index_keys.h"
#include "index/index_view.h"
#include "platform/messages.h"

namespace lumenta {

// What the dialog takes from the reader.
struct ChooseSectionRequest {
    std::uint16_t lesson = 0;                  // the current lesson: revealed, and the OK answer
    IndexViewContext view;                     // fonts, letter base, markers, allocator
    std::span<const std::uint16_t> bookmarks;  // lesson numbers in the order they were added
    WindowHandle taskBar = nullptr;            // the shell's taskbar, hidden when the dialog comes forward
    // The shell's own set-up of a full-screen dialog, given the options value; none: nothing.
    void (*prepareDialog)(WindowHandle dialog, unsigned options) = nullptr;
};

// Runs the dialog modally over `owner`, covering it. 0 after Cancel, the current lesson after
// OK without a choice, else the lesson whose entry was tapped.
std::uint16_t ChooseSection(WindowHandle owner, const ChooseSectionRequest& request);

// The index view of `dialog` while it is open; none for any other handle.
const IndexView* ChooseSectionView(WindowHandle dialog);
// The first line of the entry selected in `dialog`'s list; kNoIndexLine for none.
std::size_t ChooseSectionSelection(WindowHandle dialog);

// The dialog's procedure; ChooseSection runs it with its state as the parameter.
LResult ChooseSectionProc(WindowHandle dialog, const Message& message);

}  // namespace lumenta
