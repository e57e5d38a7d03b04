#include "dialogs/about_box.h"

#include "dialogs/update_check.h"
#include "platform/dialog.h"
#include "platform/window.h"
#include "resources/program_resources.h"

namespace lumenta {
namespace {

// The font made for the link, kept while the box is open; the box cannot open over itself.
FontOwner gLinkFont;

std::u16string LinkText(WindowHandle button) {
    std::u16string text = WindowText(button);
    if (text.size() > kLinkTextUnits) text.resize(kLinkTextUnits);
    return text;
}

void End(WindowHandle dialog, LResult code) {
    EndDialog(dialog, code);
    gLinkFont.reset();
}

}  // namespace

FontOwner PrepareLinkButton(WindowHandle dialog) {
    const WindowHandle button = DialogItem(dialog, kLinkButtonId);
    Surface* surface = WindowSurface(button);
    if (!button || !surface) return nullptr;
    FontRequest description = ControlFont(button);
    description.underline = true;
    if (description.face.empty()) description.face = kLinkFallbackFace;
    // Ten points; a request's height is the whole cell, which holds the points' em.
    if (description.height == 0) description.height = kLinkPoints * GetSystemMetric(SystemMetric::ScreenDpiY) / 72;
    description.weight = kLinkWeight;
    FontOwner font = surface->CreateFont(description);
    if (!font) return nullptr;
    const KeptFont previous(*surface, surface->SelectFont(font.get()));
    const std::u16string text = LinkText(button);
    SetControlFont(button, description);
    const int width = surface->TextWidth(text);
    const int height = surface->GetTextMetrics().height;
    ResizeAppWindow(button, width + 2 * GetSystemMetric(SystemMetric::EdgeWidth),
                    height + 2 * GetSystemMetric(SystemMetric::EdgeHeight));
    ShowAppWindow(button, ShowMode::Normal);
    return font;
}

void DrawLinkButton(WindowHandle, int, const DrawItemRequest& request) {
    if (!request.surface) return;
    Surface& surface = *request.surface;
    const std::u16string text = LinkText(request.control);
    surface.SetTextColour(kBlue);
    surface.SetBackgroundMode(BackgroundMode::Transparent);
    surface.SetBackgroundColour(kWhite);
    surface.DrawTextAt(text, request.rect.left + GetSystemMetric(SystemMetric::EdgeWidth) / 2, request.rect.top,
                       request.rect);
}

LResult AboutBoxProc(WindowHandle dialog, Msg message, WParam first, LParam second) {
    switch (message) {
    case Msg::InitDialog:
        gLinkFont = PrepareLinkButton(dialog);
        return 1;
    case Msg::DrawItem:
        if (const auto* request = reinterpret_cast<const DrawItemRequest*>(second))
            DrawLinkButton(dialog, request->id, *request);
        return 1;
    case Msg::Command:
        switch (LowWord(first)) {
        case kCommandOk:
        case kCommandCancel:
            End(dialog, LowWord(first));
            return 1;
        case kLinkButtonId:
            OpenPublisherSite(DialogItem(dialog, kLinkButtonId));
            return 1;
        default:
            return 0;
        }
    case Msg::Destroy:
        // Ended some other way than by OK or Cancel: the font goes with the box all the same.
        gLinkFont.reset();
        return 0;
    default:
        return 0;
    }
}

void RunAboutBox(WindowHandle owner) { RunDialog(owner, kAboutDialogId, AboutBoxProc, 0); }

}  // namespace lumenta
