#pragma once
// The font chooser: the reading font's family, its size and the letter base in which letters
// are sent to it, with a preview of the 27 letters. OK writes the choice into the FontSpec it
// was given; the caller hands the FontSpec to the reading view.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/messages.h"
#include "text/font_spec.h"

namespace lumenta {

// Controls of dialog template 105.
inline constexpr int kFontListId = 1001;
inline constexpr int kPreviewId = 1002;
inline constexpr int kBase97ButtonId = 1003;  // has no button: base 97 is not offered
inline constexpr int kBase224ButtonId = 1004;
inline constexpr int kBase5D0ButtonId = 1005;
inline constexpr int kSizeListId = 1006;

// The sizes offered, in pixels, in this order.
inline constexpr std::array<int, 14> kChooserSizes = {10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 32, 52, 72};

// The options value the chooser passes to the full-screen set-up.
inline constexpr unsigned kFontChooserSetUpOptions = 30;

// ApplyFontChoice options.
inline constexpr int kApplyWrite = 1;        // OK: write the choice into the FontSpec
inline constexpr int kApplyHebrewCheck = 2;  // a Hebrew family switches the base to 5D0

// Mark shown beside the families that carry the Hebrew letters.
inline constexpr std::u16string_view kHebrewFamilyMark = u"\u05D0";

// The shell's own set-up of a dialog that fills the screen, or none.
using DialogSetUp = void (*)(WindowHandle dialog, unsigned options);

// Runs the chooser over `owner` on `fontSpec` until OK (1) or Cancel (2); −1 when the template
// is missing. A letter base of 0 becomes 1488 at opening, whichever way the dialog ends.
// The dialog covers the owner's window. On the first run it says so in a line of its own.
LResult RunFontChooser(WindowHandle owner, FontSpec& fontSpec, DialogSetUp setUp, bool firstRun = false);

// The dialog procedure of template 105, for RunFontChooser, which hands it the FontSpec and
// the rest of its state as the dialog's parameter.
LResult FontChooserProc(WindowHandle dialog, const Message& message);

// Sets the preview box to the 27 letters of `base`, last letter first, so that a right-to-left
// reader meets the first letter at the right. When the preview's font cannot show them as
// Hebrew letters, a line saying so follows the letters.
void ShowPreviewLetters(WindowHandle dialog, int base);

// Reads the lists into the preview's font description; with kApplyHebrewCheck a Hebrew
// family checks "5D0"; with kApplyWrite the choice goes into the FontSpec, otherwise the
// preview is drawn anew in the described font.
void ApplyFontChoice(WindowHandle dialog, int options);

// The 27 letters of `base` in display order for the preview.
std::u16string PreviewLetters(int base);
// What the preview says under letters of `base` that a font `hasGlyphs` (or not) for; empty
// when the letters show as Hebrew.
std::u16string PreviewNotice(int base, bool hasGlyphs);

}  // namespace lumenta
