/*
 * Holds the function pointers that answer font-family questions; each query returns an empty
 * result until its setter installs one, and calling a setter again replaces the earlier pointer.
 */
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

}  // namespace lumenta
