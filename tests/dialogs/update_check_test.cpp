// The addresses the reader hands to the desktop: the update page's and the publisher's.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialogs/update_check.h"
#include "support/fake_platform.h"
#include "support/message_capture.h"

namespace lumenta {
namespace {

// The fake desktop records every address it is asked to open in `opened`, and its `opens` flag
// decides whether that request succeeds.
class UpdateCheck : public ::testing::Test {
protected:
    testing::FakePlatform platform;
    testing::FakeDesktop& desktop = platform.desktop;
    testing::ScopedPlatform installed{platform.Roles()};
};

// Exactly one address is handed over, with the product and version form-encoded into its query.
TEST_F(UpdateCheck, AsksTheDesktopForTheUpdatePageOfThisProductAndVersion) {
    CheckForUpdate(nullptr);
    EXPECT_EQ(desktop.opened, std::vector<std::string>{"http://updates.quorvane.example/cgi-bin/upgrade?p=arm/"
                                                       "Verdanto/Lumenta+%2D+5765+%28yid%29&v=1.84a"});
}

// Even when the desktop refuses, each address is still asked for once. Each refusal then shows one
// box that contains that address, mentions a browser, and has selectable text so the address can
// be copied.
TEST_F(UpdateCheck, ADesktopThatCannotOpenItHasTheAddressShownToCopy) {
    testing::MessageCapture boxes;
    desktop.opens = false;
    CheckForUpdate(nullptr);
    OpenPublisherSite(nullptr);
    ASSERT_EQ(desktop.opened.size(), 2u);
    ASSERT_EQ(boxes.shown.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NE(boxes.shown[i].text.find(desktop.opened[i]), std::string::npos) << boxes.shown[i].text;
        EXPECT_NE(boxes.shown[i].text.find("browser"), std::string::npos);
        EXPECT_TRUE(boxes.shown[i].selectableText);
    }
}

TEST_F(UpdateCheck, ADesktopThatOpensItIsLeftToIt) {
    testing::MessageCapture boxes;
    CheckForUpdate(nullptr);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(UpdateCheck, TheLinkOpensThePublishersSite) {
    OpenPublisherSite(nullptr);
    EXPECT_EQ(desktop.opened, std::vector<std::string>{"http://www.verdanto.example/"});
}

struct EncodeCase {
    const char* name;
    const char* text;
    const char* encoded;
};
void PrintTo(const EncodeCase& c, std::ostream* out) { *out << c.name; }

class FormEncoding : public ::testing::TestWithParam<EncodeCase> {};

// Spaces become '+'; letters, digits, '.' and '/' stay as they are; every other byte becomes '%'
// and two upper-case hex digits, so "-" gives "%2D" and byte 0xFF gives "%FF".
TEST_P(FormEncoding, EncodesAsTheUpdatePageReadsIt) { EXPECT_EQ(FormEncode(GetParam().text), GetParam().encoded); }

INSTANTIATE_TEST_SUITE_P(Cases, FormEncoding,
                         ::testing::Values(EncodeCase{"SpaceIsPlus", "a b", "a+b"},
                                           EncodeCase{"LettersDigitsDotSlashStay", "AZaz09./", "AZaz09./"},
                                           EncodeCase{"HyphenAndBrackets", "-()", "%2D%28%29"},
                                           EncodeCase{"AmpersandAndEquals", "&=?", "%26%3D%3F"},
                                           EncodeCase{"ControlAndHighBytes", "\x01\xff", "%01%FF"},
                                           EncodeCase{"Empty", "", ""}),
                         [](const ::testing::TestParamInfo<EncodeCase>& info) { return info.param.name; });

TEST(UpdateAddress, FitsTwoHundredUnitsWithItsTerminatorOrIsNotMade) {
    // Everything in the address except the part this test varies. The query tail here must match
    // the one used by CheckForUpdate's address.
    const std::string fixedPart = std::string(kUpdatePath) + "Verdanto/Lumenta+%2D+5765+%28yid%29&v=1.84a";
    // Sized so the whole address is one unit short of kUpdateAddressUnits, leaving the last unit
    // for the terminator; one more character makes UpdateAddress return no value.
    const std::string fits(kUpdateAddressUnits - 1 - fixedPart.size(), 'h');
    ASSERT_TRUE(UpdateAddress(fits).has_value());
    EXPECT_EQ(UpdateAddress(fits)->size(), kUpdateAddressUnits - 1);
    EXPECT_FALSE(UpdateAddress(fits + "h").has_value());
}

}  // namespace
}  // namespace lumenta
