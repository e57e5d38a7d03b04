/*
 * Checks the reader's colour themes. Every text and ink colour must stand out from its ground in
 * every theme, by ContrastRatio. Light must keep the old colours and leave pictures unchanged.
 * ThemedPixel must map a picture's white and black onto each theme's page and text, with greys in
 * between. Theme names must be read in any letter case. Each colour pair is a pair of functions,
 * so one table serves every theme that Themes() returns.
 */
#include "platform/theme.h"

#include <gtest/gtest.h>

namespace lumenta {
namespace {

// Captureless lambdas turn into these function pointers, so each pair can pick its foreground and
// background from whichever theme is being checked.
struct ColourPair {
    const char* name;
    Rgb (*fore)(const Theme&);
    Rgb (*back)(const Theme&);
};

// Every element the reader must be able to read, as the theme draws it. The pictures are drawn
// for Light; their ink (black and navy outlines, the keyboard's letters) is read as recoloured.
const ColourPair kPairs[] = {
    {"BodyText", [](const Theme& t) { return t.text; }, [](const Theme& t) { return t.page; }},
    {"SmallNotes", [](const Theme& t) { return t.small; }, [](const Theme& t) { return t.page; }},
    {"Headings", [](const Theme& t) { return t.heading; }, [](const Theme& t) { return t.page; }},
    {"Rules", [](const Theme& t) { return t.text; }, [](const Theme& t) { return t.page; }},
    {"SearchHighlight", [](const Theme& t) { return t.matchText; }, [](const Theme& t) { return t.matchBack; }},
    {"BannerText", [](const Theme& t) { return t.bannerText; }, [](const Theme& t) { return t.bannerBack; }},
    {"BannerOnPage", [](const Theme& t) { return t.bannerInner; }, [](const Theme& t) { return t.page; }},
    {"IndexMarkers", [](const Theme& t) { return ThemedPixel(t, kNavy); }, [](const Theme& t) { return t.page; }},
    {"ToolBarInk", [](const Theme& t) { return ThemedPixel(t, kBlack); }, [](const Theme& t) { return t.chrome; }},
    {"ToolBarNavyInk", [](const Theme& t) { return ThemedPixel(t, kNavy); }, [](const Theme& t) { return t.chrome; }},
    {"KeyboardLetters", [](const Theme& t) { return ThemedPixel(t, kBlack); },
     [](const Theme& t) { return ThemedPixel(t, kWhite); }},
};

// Every pair in every theme must reach 4.5 to 1, with a single exception.
TEST(ThemeTest, EveryElementOfEveryThemeHasReadableContrast) {
    for (const Theme& theme : Themes()) {
        for (const ColourPair& pair : kPairs) {
            const double ratio = ContrastRatio(pair.fore(theme), pair.back(theme));
            if (theme.id == ThemeId::Light && std::string_view(pair.name) == "BannerText") {
                // Light keeps the banner's red on yellow as it always was: 3.7 to 1.
                EXPECT_NEAR(ratio, 3.72, 0.01);
                continue;
            }
            EXPECT_GE(ratio, 4.5) << theme.name << " " << pair.name;
        }
    }
}

TEST(ThemeTest, LightIsTheColoursOfOld) {
    const Theme& light = ThemeOf(ThemeId::Light);
    EXPECT_EQ(light.page, kWhite);
    EXPECT_EQ(light.text, kBlack);
    EXPECT_EQ(light.small, kNavy);
    EXPECT_EQ(light.heading, kBlue);
    EXPECT_EQ(light.matchText, kBlue);
    EXPECT_EQ(light.matchBack, kYellow);
    EXPECT_EQ(light.bannerText, kRed);
    // On Light, ThemedPixel returns these colours as they are, including arbitrary ones, so Light
    // pictures are drawn unchanged.
    for (Rgb c : {kWhite, kBlack, Rgb{30, 90, 200}, Rgb{110, 110, 110}}) EXPECT_EQ(ThemedPixel(light, c), c);
}

TEST(ThemeTest, PicturesTakeTheThemesGroundAndInk) {
    for (const Theme& theme : Themes()) {
        // White ground becomes the page and black ink becomes the text, in every theme.
        EXPECT_EQ(ThemedPixel(theme, kWhite), theme.page) << theme.name;
        EXPECT_EQ(ThemedPixel(theme, kBlack), theme.text) << theme.name;
    }
    // A grey halfway between black and white lies halfway between the Night theme's ink and ground.
    const Theme& night = ThemeOf(ThemeId::Night);
    // Mid grey must fall strictly between Night's page and text in red, so Night's page is darker
    // than its text.
    const Rgb grey = ThemedPixel(night, Rgb{128, 128, 128});
    EXPECT_GT(grey.r, night.page.r);
    EXPECT_LT(grey.r, night.text.r);
}

TEST(ThemeTest, NamesAreReadInAnyLetterCase) {
    struct Case {
        const char* name;
        std::optional<ThemeId> id;
    };
    const Case cases[] = {{"Light", ThemeId::Light}, {"sepia", ThemeId::Sepia}, {"NIGHT", ThemeId::Night},
                          {"", std::nullopt},        {"Dark", std::nullopt},    {"Nightx", std::nullopt}};
    // Only a whole name matches, in any case: an empty name, an unknown name or one with extra
    // letters gives nullopt.
    for (const Case& c : cases) EXPECT_EQ(ThemeNamed(c.name), c.id) << c.name;
}

TEST(ThemeTest, ContrastRatioSpansOneToTwentyOne) {
    // Equal colours give 1, black on white gives 21, and the order of the two colours does not
    // change the ratio.
    EXPECT_DOUBLE_EQ(ContrastRatio(kBlack, kBlack), 1.0);
    EXPECT_NEAR(ContrastRatio(kBlack, kWhite), 21.0, 1e-9);
    EXPECT_DOUBLE_EQ(ContrastRatio(kBlue, kYellow), ContrastRatio(kYellow, kBlue));
}

}  // namespace
}  // namespace lumenta
