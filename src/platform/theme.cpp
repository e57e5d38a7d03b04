/*
 * Keeps a fixed table of three colour themes and one process-wide active choice, and recolours
 * pixels drawn for Light into another theme. ThemeOf falls back to the table's first entry for an
 * id it does not find, so ActiveTheme and SetActiveTheme always land on a real entry. ThemedPixel
 * swaps Light's listed colours for the theme's own and blends every other pixel between the
 * theme's text and page colours; ContrastRatio compares two colours by relative luminance.
 */
#include "platform/theme.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace lumenta {
namespace {

// Fields follow Theme's member order, id, name, page, text, small, heading, matchText, matchBack,
// bannerText, bannerBack, the three banner frames, then chrome; Light comes first because ThemeOf
// falls back to the front entry and ThemedPixel maps from it.
constexpr std::array<Theme, 3> kThemes{{
    {ThemeId::Light, "Light", kWhite, kBlack, kNavy, kBlue, kBlue, kYellow, kRed, kYellow, kRed, kWhite, kBlue,
     Rgb{239, 239, 239}},
    {ThemeId::Sepia, "Sepia", Rgb{244, 236, 216}, Rgb{59, 45, 30}, Rgb{40, 50, 110}, Rgb{30, 60, 150}, Rgb{59, 45, 30},
     Rgb{240, 200, 90}, Rgb{140, 30, 20}, Rgb{250, 225, 150}, Rgb{140, 30, 20}, Rgb{244, 236, 216}, Rgb{30, 60, 150},
     Rgb{232, 222, 198}},
    {ThemeId::Night, "Night", Rgb{24, 24, 28}, Rgb{224, 220, 210}, Rgb{150, 180, 240}, Rgb{120, 170, 255},
     Rgb{24, 24, 28}, Rgb{230, 200, 80}, Rgb{255, 170, 150}, Rgb{64, 44, 20}, Rgb{220, 100, 90}, Rgb{24, 24, 28},
     Rgb{120, 170, 255}, Rgb{44, 44, 50}},
}};

// Only SetActiveTheme writes it, and it always stores an id taken from the table.
ThemeId gActive = ThemeId::Light;

// sRGB decoding of one 8-bit channel to linear light: 0 gives 0, 255 gives 1, and 10 gives
// 10/255/12.92 ≈ 0.003.
double Channel(std::uint8_t value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(Rgb c) { return 0.2126 * Channel(c.r) + 0.7152 * Channel(c.g) + 0.0722 * Channel(c.b); }

// Integer blend from `dark` at 0 to `light` at 255, truncating; for dark 224, light 24, at 128 it
// gives 224 − 25600/255 = 124, always between the two ends.
std::uint8_t Between(std::uint8_t dark, std::uint8_t light, std::uint8_t at) {
    return static_cast<std::uint8_t>(dark + (int{light} - int{dark}) * int{at} / 255);
}

}  // namespace

std::span<const Theme> Themes() { return kThemes; }

const Theme& ThemeOf(ThemeId id) {
    for (const Theme& theme : kThemes)
        if (theme.id == id) return theme;
    return kThemes.front();
}

std::optional<ThemeId> ThemeNamed(std::string_view name) {
    for (const Theme& theme : kThemes) {
        if (theme.name.size() != name.size()) continue;
        const bool same = std::equal(name.begin(), name.end(), theme.name.begin(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
        if (same) return theme.id;
    }
    return std::nullopt;
}

const Theme& ActiveTheme() { return ThemeOf(gActive); }

// An id missing from the table is stored as Light.
void SetActiveTheme(ThemeId id) { gActive = ThemeOf(id).id; }

// Only exact matches are swapped, the first listed pair winning; on Night a mid grey of 128 in
// each channel becomes 124, so greys invert along with black and white.
Rgb ThemedPixel(const Theme& theme, Rgb light) {
    if (theme.id == ThemeId::Light) return light;
    const Theme& base = ThemeOf(ThemeId::Light);
    const std::pair<Rgb, Rgb> named[] = {
        {base.page, theme.page},       {base.text, theme.text},           {base.small, theme.small},
        {base.heading, theme.heading}, {base.matchBack, theme.matchBack}, {base.bannerText, theme.bannerText},
    };
    for (const auto& [from, to] : named)
        if (light == from) return to;
    return {Between(theme.text.r, theme.page.r, light.r), Between(theme.text.g, theme.page.g, light.g),
            Between(theme.text.b, theme.page.b, light.b)};
}

// Order of the arguments does not matter; white against black gives 1.05 / 0.05 = 21, a colour
// against itself gives 1.
double ContrastRatio(Rgb a, Rgb b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace lumenta
