#pragma once
// The About box: the product's long name, its picture, the version, a notice line and a link
// to the publisher's site that opens in the desktop's browser and leaves the box open.

#include <string_view>

#include "platform/messages.h"
#include "platform/surface.h"

namespace lumenta {

inline constexpr int kLinkButtonId = 1025;
inline constexpr std::u16string_view kLinkFallbackFace = u"Tahoma";
inline constexpr int kLinkWeight = 800;
inline constexpr int kLinkPoints = 10;
inline constexpr std::size_t kLinkTextUnits = 100;

// Runs the box over `owner` until OK or Cancel; its end code is of no use to anyone.
void RunAboutBox(WindowHandle owner);
LResult AboutBoxProc(WindowHandle dialog, const Message& message);

// The link button's font: its own, underlined and heavy (a face and a height it lacks are
// filled in); the button is sized to its text. None when the font cannot be made: the button
// keeps its font and size then.
FontOwner PrepareLinkButton(WindowHandle dialog);
// The link's text in blue on the button's background, nothing else.
void DrawLinkButton(WindowHandle dialog, int id, const DrawItemRequest& request);

}  // namespace lumenta
