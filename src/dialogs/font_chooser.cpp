#include "dialogs/font_chooser.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "dialogs/font_chooser_layout.h"
#include "dialogs/font_family_list.h"
#include "platform/dialog.h"
#include "platform/surface.h"
#include "platform/ui_text.h"
#include "platform/window.h"
#include "resources/program_resources.h"
#include "text/text_context.h"

namespace lumenta {
namespace {

constexpr int kLetterCount = 27;

struct FontChooserState {
    FontSpec* fontSpec = nullptr;
    WindowHandle owner = nullptr;
    DialogSetUp setUp = nullptr;
    FontFamilyList families;
    FontRequest preview;           // face and height only; empty and 0 at opening
    bool previewFontMade = false;  // the preview box draws in `preview`, not the dialog's font
    int previewBase = 0;           // the base whose letters the preview shows
    bool firstRun = false;         // no font was ever chosen: the chooser says why it opens
};

// The state RunFontChooser opened the dialog with.
FontChooserState* StateOf(WindowHandle dialog) { return DialogStateOf<FontChooserState>(dialog); }

std::u16string Decimal(int value) {
    char digits[16];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    return std::u16string(digits, end);
}

int ParseDecimal(std::u16string_view text) {
    int value = 0;
    for (char16_t unit : text) {
        if (unit < u'0' || unit > u'9' || value > 100000) break;
        value = value * 10 + (unit - u'0');
    }
    return value;
}

bool Checked(WindowHandle dialog, int id) { return IsButtonChecked(DialogItem(dialog, id)); }

void Opening(WindowHandle dialog, FontChooserState& state) {
    if (state.setUp) state.setUp(dialog, kFontChooserSetUpOptions);
    if (state.firstRun)
        AddDialogNote(dialog, Shown(Ui("FontChooser", "First start: choose the font the lessons are shown in.")));
    // On a desktop the chooser fills its owner's window, as it fills the screen of a handheld.
    if (state.owner) {
        const Rect owner = WindowRect(state.owner);
        if (!owner.empty()) MoveAppWindow(dialog, owner, false);
    }

    state.families.ResetFontFamilies();
    FontSpec& request = *state.fontSpec;
    if (request.letterBase == 0) request.letterBase = kBaseUnicode;
    ShowPreviewLetters(dialog, request.letterBase);
    if (request.letterBase == kBaseCodePage) SetButtonChecked(DialogItem(dialog, kBase224ButtonId), true);
    if (request.letterBase == kBaseUnicode) SetButtonChecked(DialogItem(dialog, kBase5D0ButtonId), true);

    for (const FontFamily& family : ListFontFamilies())
        if (!state.families.AddFontFamily(family.name, family.charset)) break;

    const WindowHandle fontList = DialogItem(dialog, kFontListId);
    ListBoxClear(fontList);
    for (const FontFamilyEntry* entry = state.families.head(); entry; entry = entry->next)
        ListBoxAddMarked(fontList, FaceNameOf(*entry), entry->charset == kHebrewCharset ? kHebrewFamilyMark : u"");
    // No face was ever chosen: every entry begins with the empty name, and the first one in
    // the alphabet seldom has Hebrew letters. The family the page is drawn in meanwhile is
    // the one to offer.
    std::u16string wanted(FaceNameOf(request));
    if (wanted.empty()) wanted = DefaultFontFamily();
    if (!wanted.empty()) ListBoxSelectPrefix(fontList, wanted);

    const WindowHandle sizeList = DialogItem(dialog, kSizeListId);
    ListBoxClear(sizeList);
    // A stored size below the list's first comes first; a size below 1 is no size at all.
    if (request.size > 0 && request.size < kChooserSizes.front()) ListBoxAdd(sizeList, Decimal(request.size));
    for (int size : kChooserSizes) ListBoxAdd(sizeList, Decimal(size));
    // No size chosen: the page is drawn at the default cell, which is the size to offer.
    ListBoxSelectPrefix(sizeList, Decimal(request.size > 0 ? request.size : kDefaultCellHeight));

    // The preview shows the font as it stands from the start, not the dialog's own font
    // until the first change; no button changes here.
    ApplyFontChoice(dialog, 0);
    SetFocusTo(fontList);
}

void Arrange(WindowHandle dialog, int width, int height) {
    // A base button's row must hold the dialog's font.
    const int row = std::max(kChooserRowHeight, DialogBaseUnits(dialog).second + 4);
    const FontChooserLayout layout = LayoutFontChooser(width, height, row);
    const std::pair<int, const Rect*> places[] = {
        {kFontListId, &layout.fontList},     {kSizeListId, &layout.sizeList},     {kPreviewId, &layout.preview},
        {kBase224ButtonId, &layout.base224}, {kBase5D0ButtonId, &layout.base5D0},
    };
    for (const auto& [id, rect] : places)
        if (WindowHandle control = DialogItem(dialog, id)) MoveAppWindow(control, *rect, true);
}

void End(WindowHandle dialog, FontChooserState& state, LResult code) {
    if (code == kCommandOk) ApplyFontChoice(dialog, kApplyWrite);
    state.families.FreeFontFamilies();
    EndDialog(dialog, code);
}

}  // namespace

std::u16string PreviewLetters(int base) {
    std::u16string letters;
    for (int k = kLetterCount - 1; k >= 0; --k) letters.push_back(static_cast<char16_t>(base + k));
    return letters;
}

std::u16string PreviewNotice(int base, bool hasGlyphs) {
    if (base == kBaseUnicode)
        return hasGlyphs ? u"" : ShownUtf16(Ui("FontChooser", "This font has no Hebrew letters."));
    // Every font of this window system is reached through Unicode, where the places of the
    // code page and of the letter code hold Latin letters.
    if (base == kBaseLetterCode)
        return ShownUtf16(Ui("FontChooser", "At 97 this font shows Latin letters; choose 5D0."));
    return ShownUtf16(Ui("FontChooser", "At 224 this font shows Latin letters; choose 5D0."));
}

void ShowPreviewLetters(WindowHandle dialog, int base) {
    const WindowHandle preview = DialogItem(dialog, kPreviewId);
    std::u16string text = PreviewLetters(base);
    const std::u16string notice = PreviewNotice(base, ControlFontHasGlyphs(preview, text));
    if (!notice.empty()) text.append(u"\n").append(notice);
    SetWindowText(preview, text);
    if (FontChooserState* state = StateOf(dialog)) state->previewBase = base;
}

void ApplyFontChoice(WindowHandle dialog, int options) {
    FontChooserState* state = StateOf(dialog);
    if (!state) return;
    FontRequest& description = state->preview;
    const WindowHandle fontList = DialogItem(dialog, kFontListId);
    const WindowHandle sizeList = DialogItem(dialog, kSizeListId);
    if (const int selected = ListBoxSelection(fontList); selected >= 0)
        description.face = ListBoxText(fontList, selected);
    if (const int selected = ListBoxSelection(sizeList); selected >= 0)
        description.height = ParseDecimal(ListBoxText(sizeList, selected));
    state->previewFontMade = false;

    if ((options & kApplyHebrewCheck) && !description.face.empty() && !state->families.empty()) {
        const FontFamilyEntry* entry = state->families.Find(description.face);
        if (entry && entry->charset == kHebrewCharset && !Checked(dialog, kBase5D0ButtonId)) {
            SetButtonChecked(DialogItem(dialog, kBase224ButtonId), false);
            SetButtonChecked(DialogItem(dialog, kBase5D0ButtonId), true);
            if (!(options & kApplyWrite)) ShowPreviewLetters(dialog, kBaseUnicode);
        }
    }

    if (options & kApplyWrite) {
        FontSpec& request = *state->fontSpec;
        if (description.height != 0) request.size = description.height;
        if (Checked(dialog, kBase224ButtonId)) {
            request.letterBase = kBaseCodePage;
        } else if (Checked(dialog, kBase5D0ButtonId)) {
            request.letterBase = kBaseUnicode;
        }
        if (!description.face.empty()) SetFaceName(request, description.face);
        return;
    }
    SetControlFont(DialogItem(dialog, kPreviewId), description);
    state->previewFontMade = true;
    // The notice follows the font now shown.
    ShowPreviewLetters(dialog, state->previewBase);
}

LResult FontChooserProc(WindowHandle dialog, const Message& message) {
    FontChooserState* state = StateOf(dialog);
    switch (message.kind) {
    case Msg::InitDialog:
        if (!state) return 1;
        Opening(dialog, *state);
        return 0;  // the focus is on the font list already
    case Msg::Size: {
        const ClientSize size = message.Value<ClientSize>();
        Arrange(dialog, size.width, size.height);
        return 1;
    }
    case Msg::Command: {
        if (!state) return 0;
        const int id = message.Value<CommandInput>().id;
        switch (id) {
        case kFontListId:
        case kSizeListId:
            ApplyFontChoice(dialog, kApplyHebrewCheck);
            return 1;
        case kBase224ButtonId:
        case kBase5D0ButtonId:
            ShowPreviewLetters(dialog, id == kBase224ButtonId ? kBaseCodePage : kBaseUnicode);
            ApplyFontChoice(dialog, 0);
            return 1;
        case kCommandOk:
        case kCommandCancel:
            End(dialog, *state, id);
            return 1;
        default:
            return 0;
        }
    }
    case Msg::Destroy:
        // The preview box keeps its own copy of the preview font: nothing is left to release.
        if (state) state->previewFontMade = false;
        return 0;
    default:
        return 0;
    }
}

LResult RunFontChooser(WindowHandle owner, FontSpec& fontSpec, DialogSetUp setUp, bool firstRun) {
    FontChooserState state;
    state.firstRun = firstRun;
    state.fontSpec = &fontSpec;
    state.owner = owner;
    state.setUp = setUp;
    return RunDialog(owner, kFontChooserDialogId, FontChooserProc, &state);
}

}  // namespace lumenta
