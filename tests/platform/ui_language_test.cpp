// The interface's language from the desktop's locale, and interface text put in the order our
// own drawing places it.

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "platform/ui_language.h"
#include "platform/ui_text.h"

namespace lumenta {
namespace {

// environment lists the variables set for one case; any variable not in the map reads as unset.
struct LocaleCase {
    const char* name;
    std::map<std::string, std::string> environment;
    UiLanguage expected;
};

class DesktopLanguageTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(DesktopLanguageTest, FollowsTheFirstVariableThatIsSet) {
    const auto& environment = GetParam().environment;
    // The lookup reads from the case's map instead of the process environment, returning nullptr
    // for a missing name, as getenv does.
    const UiLanguage language = DesktopLanguage([&](const char* name) -> const char* {
        const auto found = environment.find(name);
        return found == environment.end() ? nullptr : found->second.c_str();
    });
    EXPECT_EQ(language, GetParam().expected);
}

// LANGUAGE beats LANG, LC_ALL beats LC_MESSAGES, and LC_MESSAGES beats LANG, while an empty
// variable is passed over. Within a LANGUAGE list the first known code wins, English included, and
// a list with no known code gives English without falling back to LANG. Only the two letters
// before _ or @ count, in any case: iw reads as Hebrew, and yid is not read as yi.
INSTANTIATE_TEST_SUITE_P(
    Locales, DesktopLanguageTest,
    ::testing::Values(
        LocaleCase{"NothingSet", {}, UiLanguage::English},
        LocaleCase{"LangYiddish", {{"LANG", "yi_US.UTF-8"}}, UiLanguage::Yiddish},
        LocaleCase{"LangHebrew", {{"LANG", "he_IL.UTF-8"}}, UiLanguage::Hebrew},
        LocaleCase{"OldHebrewCode", {{"LANG", "iw_IL"}}, UiLanguage::Hebrew},
        LocaleCase{"UnknownFallsBackToEnglish", {{"LANG", "fr_FR.UTF-8"}}, UiLanguage::English},
        LocaleCase{"CLocale", {{"LANG", "C.UTF-8"}}, UiLanguage::English},
        LocaleCase{"MessagesOverLang", {{"LC_MESSAGES", "he_IL.UTF-8"}, {"LANG", "yi_US.UTF-8"}}, UiLanguage::Hebrew},
        LocaleCase{"AllOverMessages", {{"LC_ALL", "yi_US.UTF-8"}, {"LC_MESSAGES", "he_IL"}}, UiLanguage::Yiddish},
        LocaleCase{"EmptyIsSkipped", {{"LC_ALL", ""}, {"LANG", "he_IL.UTF-8"}}, UiLanguage::Hebrew},
        LocaleCase{"LanguageListFirstKnown", {{"LANGUAGE", "fr:he:yi"}, {"LANG", "yi_US"}}, UiLanguage::Hebrew},
        LocaleCase{"LanguageListEnglishFirst", {{"LANGUAGE", "en_GB:yi"}, {"LANG", "yi_US"}}, UiLanguage::English},
        LocaleCase{"LanguageListNoneKnown", {{"LANGUAGE", "fr:de"}, {"LANG", "yi_US"}}, UiLanguage::English},
        LocaleCase{"ModifierAndCase", {{"LANG", "YI@euro"}}, UiLanguage::Yiddish},
        LocaleCase{"ThreeLetterIsNotTwo", {{"LANG", "yid_US"}}, UiLanguage::English}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LanguageCodes, RoundTripAndRefuseOthers) {
    for (UiLanguage language : {UiLanguage::English, UiLanguage::Yiddish, UiLanguage::Hebrew})
        EXPECT_EQ(LanguageFromCode(LanguageCode(language)), language);
    EXPECT_EQ(LanguageFromCode(""), std::nullopt);
    EXPECT_EQ(LanguageFromCode("de"), std::nullopt);
    // Codes must match exactly; a trailing newline is not trimmed.
    EXPECT_EQ(LanguageFromCode("yi\n"), std::nullopt);
}

struct OrderCase {
    const char* name;
    std::u16string reading;
    std::u16string drawn;
};

class DisplayOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(DisplayOrderTest, PutsARightToLeftLineInDrawingOrder) {
    // Hebrew letters are reversed. Digits and Latin runs, with their inner spaces, keep their own
    // order, and brackets are mirrored. A point moves so it is drawn just before its letter:
    // reading A point B gives B point A.
    EXPECT_EQ(RightToLeftDisplayOrder(GetParam().reading), GetParam().drawn);
}

// א ב ג stand for any letters; U+05B7 is a point, drawn at its letter's origin just before it.
INSTANTIATE_TEST_SUITE_P(Lines, DisplayOrderTest,
                         ::testing::Values(OrderCase{"Empty", u"", u""},
                                           OrderCase{"LettersTurn", u"\u05D0\u05D1\u05D2", u"\u05D2\u05D1\u05D0"},
                                           OrderCase{"NumberKeepsItsOrder", u"\u05D0 12", u"12 \u05D0"},
                                           OrderCase{"LatinRunWithItsSpaces", u"\u05D0 Orvalis - 5765 \u05D1",
                                                     u"\u05D1 Orvalis - 5765 \u05D0"},
                                           OrderCase{"PointGoesBeforeItsLetter", u"\u05D0\u05B7\u05D1",
                                                     u"\u05D1\u05B7\u05D0"},
                                           OrderCase{"BracketsTurn", u"\u05D0 (\u05D1)", u"(\u05D1) \u05D0"},
                                           OrderCase{"LatinAlone", u"Lesson 5", u"Lesson 5"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShownInDisplayOrder, LeavesTextAloneWhileTheInterfaceReadsLeftToRight) {
    // While the interface reads left to right, text is returned exactly as given.
    EXPECT_EQ(ShownInDisplayOrder(u"\u05D0\u05D1 1"), u"\u05D0\u05D1 1");
}

TEST(ShownWith, FillsPlacesInAnyOrderAndLeavesMissingOnes) {
    // %1 and %2 take the first and second arguments wherever they stand. A place with no argument
    // is left in the text as written.
    EXPECT_EQ(ShownWith(Ui("Test", "%2 of %1"), {"a", "b"}), "b of a");
    EXPECT_EQ(ShownWith(Ui("Test", "lesson %1"), {}), "lesson %1");
}

TEST(Utf16OfShown, DecodesAndMarksBrokenSequences) {
    // Valid UTF-8 decodes, including four-byte sequences into surrogate pairs. A cut-off sequence
    // gives one U+FFFD, while an encoded surrogate gives one U+FFFD for each of its three bytes.
    EXPECT_EQ(Utf16OfShown("a\xD7\x90\xF0\x9F\x98\x80"), u"a\u05D0\U0001F600");
    EXPECT_EQ(Utf16OfShown("\xD7"), u"\uFFFD");
    EXPECT_EQ(Utf16OfShown("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");
}

}  // namespace
}  // namespace lumenta
