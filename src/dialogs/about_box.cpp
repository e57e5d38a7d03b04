/*
 * Runs the About dialog and draws its owner-drawn link button. RunAboutBox keeps an AboutBoxState
 * on its stack for as long as RunDialog runs, and AboutBoxProc finds it again through
 * DialogStateOf. On InitDialog, PrepareLinkButton makes an underlined, heavy font and sizes the
 * button to its text, and the font is moved into the state so it lasts as long as the box.
 * DrawItem draws the link in theme colours. The link command opens the publisher's site without
 * closing the box. OK or Cancel, and also Destroy, release the font.
 */
#include "dialogs/about_box.h"

#include <utility>

#include "dialogs/update_check.h"
#include "platform/dialog.h"
#include "platform/theme.h"
#include "platform/window.h"
#include "resources/program_resources.h"

namespace lumenta {
namespace {

// What one opening of the box keeps: the font made for the link.
struct AboutBoxState {
    // Cleared both when OK or Cancel ends the box and on Destroy.
    FontOwner linkFont;
};

// Returns null when the dialog carries no AboutBoxState, so each caller checks before touching the
// font.
FontOwner* LinkFontOf(WindowHandle dialog) {
    AboutBoxState* state = DialogStateOf<AboutBoxState>(dialog);
    return state ? &state->linkFont : nullptr;
}

// Capped at kLinkTextUnits (100) UTF-16 units, so that measuring in PrepareLinkButton and drawing
// in DrawLinkButton use the same string.
std::u16string LinkText(WindowHandle button) {
    std::u16string text = WindowText(button);
    if (text.size() > kLinkTextUnits) text.resize(kLinkTextUnits);
    return text;
}

void End(WindowHandle dialog, LResult code) {
    EndDialog(dialog, code);
    if (FontOwner* font = LinkFontOf(dialog)) font->reset();
}

}  // namespace

FontOwner PrepareLinkButton(WindowHandle dialog) {
    const WindowHandle button = DialogItem(dialog, kLinkButtonId);
    Surface* surface = WindowSurface(button);
    // With no button or no surface, nothing changes and no font is made.
    if (!button || !surface) return nullptr;
    // Starts from the button's current font. Underline and weight are always forced, while face
    // and height are filled in only when missing. At 96 dpi a missing height becomes 10 * 96 / 72
    // = 13 after integer division.
    FontRequest description = ControlFont(button);
    description.underline = true;
    if (description.face.empty()) description.face = kLinkFallbackFace;
    // Ten points; a request's height is the whole cell, which holds the points' em.
    if (description.height == 0) description.height = kLinkPoints * GetSystemMetric(SystemMetric::ScreenDpiY) / 72;
    description.weight = kLinkWeight;
    FontOwner font = surface->CreateFont(description);
    if (!font) return nullptr;
    // The new font is selected into the button's surface, so the width and metrics below are
    // measured in it.
    const KeptFont previous(*surface, surface->SelectFont(font.get()));
    const std::u16string text = LinkText(button);
    SetControlFont(button, description);
    const int width = surface->TextWidth(text);
    const int height = surface->GetTextMetrics().height;
    // The button becomes the text's size plus one edge on the left and right and one edge above
    // and below.
    ResizeAppWindow(button, width + 2 * GetSystemMetric(SystemMetric::EdgeWidth),
                    height + 2 * GetSystemMetric(SystemMetric::EdgeHeight));
    ShowAppWindow(button, ShowMode::Normal);
    // Handed back to AboutBoxProc, which stores it in the state.
    return font;
}

void DrawLinkButton(WindowHandle, int, const DrawItemRequest& request) {
    if (!request.surface) return;
    Surface& surface = *request.surface;
    const std::u16string text = LinkText(request.control);
    surface.SetTextColour(ActiveTheme().heading);
    surface.SetBackgroundMode(BackgroundMode::Transparent);
    surface.SetBackgroundColour(ActiveTheme().page);
    // The text starts half an edge width in from the left, at the top of the item's rectangle.
    surface.DrawTextAt(text, request.rect.left + GetSystemMetric(SystemMetric::EdgeWidth) / 2, request.rect.top,
                       request.rect);
}

LResult AboutBoxProc(WindowHandle dialog, const Message& message) {
    switch (message.kind) {
    case Msg::InitDialog: {
        FontOwner font = PrepareLinkButton(dialog);
        // When the dialog has no state, the new font is not kept and goes out of scope with this
        // block.
        if (FontOwner* kept = LinkFontOf(dialog)) *kept = std::move(font);
        return 1;
    }
    case Msg::DrawItem:
        if (const auto* request = message.Get<DrawItemRequest>()) DrawLinkButton(dialog, request->id, *request);
        return 1;
    case Msg::Command:
        // The command id doubles as the dialog's end code.
        switch (const std::uint16_t id = message.Value<CommandInput>().id) {
        case kCommandOk:
        case kCommandCancel:
            End(dialog, id);
            return 1;
        case kLinkButtonId:
            // Opening the site leaves the box open.
            OpenPublisherSite(DialogItem(dialog, kLinkButtonId));
            return 1;
        default:
            return 0;
        }
    case Msg::Destroy:
        // Ended some other way than by OK or Cancel: the font goes with the box all the same.
        if (FontOwner* font = LinkFontOf(dialog)) font->reset();
        return 0;
    default:
        return 0;
    }
}

void RunAboutBox(WindowHandle owner) {
    AboutBoxState state;
    // The state lives on this stack frame for as long as RunDialog runs the box.
    RunDialog(owner, kAboutDialogId, AboutBoxProc, &state);
}

}  // namespace lumenta
