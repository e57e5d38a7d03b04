#include "platform/surface.h"

namespace lumenta {
namespace {

FontFamilyLister gLister = nullptr;
DefaultFontFamilyQuery gDefaultFamily = nullptr;

}  // namespace

std::vector<FontFamily> ListFontFamilies() { return gLister ? gLister() : std::vector<FontFamily>{}; }

void SetFontFamilyLister(FontFamilyLister lister) { gLister = lister; }

std::u16string DefaultFontFamily() { return gDefaultFamily ? gDefaultFamily() : std::u16string{}; }

void SetDefaultFontFamilyQuery(DefaultFontFamilyQuery query) { gDefaultFamily = query; }

FontOwner Surface::CreateFont(const FontRequest&) { return nullptr; }
PlatformFont* Surface::SelectFont(PlatformFont*) { return nullptr; }
TextMetrics Surface::GetTextMetrics() { return {}; }
int Surface::TextWidth(std::u16string_view) { return 0; }
int Surface::FitCount(std::u16string_view, int) { return 0; }
void Surface::DrawTextCentred(std::u16string_view, const Rect&) {}
void Surface::DrawTextAt(std::u16string_view, int, int, const Rect&) {}
Rgb Surface::SetTextColour(Rgb) { return kBlack; }
Rgb Surface::SetBackgroundColour(Rgb) { return kWhite; }
BackgroundMode Surface::SetBackgroundMode(BackgroundMode) { return BackgroundMode::Opaque; }

}  // namespace lumenta
