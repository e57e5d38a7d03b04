#pragma once
// The reading colours: one table of themes that every drawing of the page, the index, the
// search keyboard, the banner, the markers and the tool-bar pictures reads. Light holds the
// colours of old; Sepia and Night are the desktop's additions.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/geometry.h"

namespace lumenta {

enum class ThemeId : std::uint8_t { Light, Sepia, Night };

struct Theme {
    ThemeId id = ThemeId::Light;
    std::string_view name;  // as the settings file and the command line spell it
    Rgb page;               // the page, the index and the gutter around them
    Rgb text;               // body text, rules
    Rgb small;              // the small style: notes and subtitles
    Rgb heading;            // large bold headings and the index's headings
    Rgb matchText, matchBack;
    Rgb bannerText, bannerBack;
    Rgb bannerOuter, bannerMiddle, bannerInner;  // the banner's three frames, outside in
    Rgb chrome;                                  // the desktop's own bars and dialogs behind the pictures on them
};

std::span<const Theme> Themes();
const Theme& ThemeOf(ThemeId id);
// By name, in any letter case; none for an unknown name.
std::optional<ThemeId> ThemeNamed(std::string_view name);

// The theme the drawing reads now; Light until another is chosen.
const Theme& ActiveTheme();
void SetActiveTheme(ThemeId id);

// A picture's pixel drawn for Light, as `theme` shows it: the Light colours become the
// theme's own, other colours move between the theme's text and page colours as they lay
// between black and white.
Rgb ThemedPixel(const Theme& theme, Rgb light);

// Relative luminance contrast of two colours, 1 (none) to 21.
double ContrastRatio(Rgb a, Rgb b);

}  // namespace lumenta
