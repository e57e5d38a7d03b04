/*
 * Tests how heading records are found in a paragraph stream, how a frame of nested outlines is
 * drawn, and where the title banner lands on a fixed-width surface. ExtractHeadings is fed streams
 * from MakeStream, and each case lists the format and length it expects. The banner tests lay out
 * text in a ViewTest view, call DrawTitleBanner, and then read back pixels and the text boxes the
 * surface recorded. Ring colours are checked inwards from each outer edge against kRings.
 */
#include "view/title_banner.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "view_fixture.h"

namespace lumenta {
namespace {

using testing::MakeStream;
using testing::Para;
using testing::ViewTest;

// A format of 0 means the heading is absent, so its length must be 0 and its text pointer null.
struct HeadingsCase {
    const char* name;
    std::vector<Para> paragraphs;
    std::uint8_t titleFormat;
    int titleLength;
    std::uint8_t subtitleFormat;
    int subtitleLength;
};

// gtest prints a failing case by its name instead of dumping its bytes.
void PrintTo(const HeadingsCase& c, std::ostream* os) { *os << c.name; }

class HeadingsCases : public ::testing::TestWithParam<HeadingsCase> {};

TEST_P(HeadingsCases, AreFoundOnlyInTheirPlaces) {
    const HeadingsCase& c = GetParam();
    const ParagraphStream stream = MakeStream(c.paragraphs);
    const Headings h = ExtractHeadings(stream.bytes());
    EXPECT_EQ(h.title.format, c.titleFormat);
    EXPECT_EQ(h.title.length, std::uint32_t(c.titleLength));
    EXPECT_EQ(h.title.text != nullptr, c.titleFormat != 0);
    if (h.title.text) {
        // The title text points into the stream itself, just past the first record's format byte
        // and second byte.
        EXPECT_EQ(h.title.text, stream.data() + 2);
    }
    EXPECT_EQ(h.subtitle.format, c.subtitleFormat);
    EXPECT_EQ(h.subtitle.length, std::uint32_t(c.subtitleLength));
    EXPECT_EQ(h.subtitle.text != nullptr, c.subtitleFormat != 0);
    // Extraction leaves both widths at zero.
    EXPECT_EQ(h.title.width + h.subtitle.width, 0u);
}

// The subtitle counts only as the first record or the record right after a title. In SubtitleOnly
// the second 0xD1 is ignored, in OtherFirstRecordMeansNeither a leading 0xB1 hides the 0xD1 after
// it, and 0xDD and 0xD3 match nothing.
INSTANTIATE_TEST_SUITE_P(
    View, HeadingsCases,
    ::testing::Values(
        HeadingsCase{"TitleAndSubtitle", {{0xDC, 0, "abc"}, {0xD1, 0, "de"}, {0xB1, 0, "f"}}, 0xDC, 3, 0xD1, 2},
        HeadingsCase{"LeftToRightTitleAndSubtitle", {{0xCC, 0, "abc"}, {0xC1, 0, "de"}}, 0xCC, 3, 0xC1, 2},
        HeadingsCase{"SubtitleOnly", {{0xD1, 0, "abcd"}, {0xD1, 0, "e"}}, 0, 0, 0xD1, 4},
        HeadingsCase{"TitleOnly", {{0xDC, 0, "abc"}, {0xB1, 0, "de"}}, 0xDC, 3, 0, 0},
        HeadingsCase{"OtherFirstRecordMeansNeither", {{0xB1, 0, "abc"}, {0xD1, 0, "de"}}, 0, 0, 0, 0},
        HeadingsCase{"NearFormatsDoNotCount", {{0xDD, 0, "abc"}, {0xD3, 0, "de"}}, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// With thickness 3 the outlines take columns 10–12 and 27–29 (the right edge 30 is exclusive), and
// the rectangle shrinks by 3 on each side to 13..27.
TEST(ViewDrawFrame, DrawsNestedOutlinesAndShrinksTheRectangle) {
    testing::FixedSurface surface(40, 40);
    Rect rect{10, 10, 30, 30};
    DrawFrame(surface, rect, kRed, 3);
    EXPECT_EQ(rect, (Rect{13, 13, 27, 27}));
    for (int x : {10, 11, 12, 27, 28, 29}) EXPECT_EQ(surface.PixelAt(x, 20), kRed) << x;
    for (int x : {9, 13, 26, 30}) EXPECT_EQ(surface.PixelAt(x, 20), kWhite) << x;
    EXPECT_EQ(surface.PixelAt(20, 12), kRed);
    EXPECT_EQ(surface.PixelAt(20, 13), kWhite);
}

// Colour of the banner's rings from the outer edge inwards, then its inside.
const std::vector<Rgb> kRings{kRed, kRed, kWhite, kBlue, kBlue, kYellow};

class BannerTest : public ViewTest {
protected:
    // Checks the rings along the middle column, from the outer top and bottom edges.
    void ExpectRings(int top, int bottom, int middleX) {
        // Bottom is exclusive, so the outermost bottom ring is the row bottom - 1 and the rings go
        // upwards from there.
        for (std::size_t i = 0; i < kRings.size(); ++i) {
            EXPECT_EQ(surface.PixelAt(middleX, top + int(i)), kRings[i]) << "top ring " << i;
            EXPECT_EQ(surface.PixelAt(middleX, bottom - 1 - int(i)), kRings[i]) << "bottom ring " << i;
        }
        // The row just outside the banner on each side must stay white.
        EXPECT_EQ(surface.PixelAt(middleX, top - 1), kWhite);
        EXPECT_EQ(surface.PixelAt(middleX, bottom), kWhite);
    }
};

TEST_F(BannerTest, SubtitleOnlyIsOneLineHighAndEndsTwoPixelsAboveThePage) {
    MakeView(200, 100, 0, 0);
    ASSERT_EQ(Lay({{0xD1, 0, "abc"}, {0xB1, 0, "body"}}), LayoutStatus::Done);
    DrawTitleBanner(view.get());
    // Small font: hT = 15. Width 30 + 2 * 15 + 8 = 68, centred: 66..134; 100 - 15 - 12 = 73..98.
    ExpectRings(73, 98, 100);
    // The side rings are checked along row 85, which lies inside the banner's height. The right
    // ring is counted from 133, the last column of 66..134.
    for (std::size_t i = 0; i < kRings.size(); ++i) {
        EXPECT_EQ(surface.PixelAt(66 + int(i), 85), kRings[i]) << "left ring " << i;
        EXPECT_EQ(surface.PixelAt(133 - int(i), 85), kRings[i]) << "right ring " << i;
    }
    ASSERT_EQ(surface.drawn.size(), 1u);
    EXPECT_EQ(surface.drawn[0].text, u"abc");
    // The 30-pixel heading is centred at 100, and its top, 78, is the first row inside the five
    // outer rings that start at 73.
    EXPECT_EQ(surface.drawn[0].box, (Rect{85, 78, 115, 93}));
    EXPECT_EQ(surface.drawn[0].textColour, kRed);
    EXPECT_EQ(surface.drawn[0].backgroundColour, kYellow);
    EXPECT_EQ(surface.selected()->request.height, 16);
}

// The title box is 80 wide (60..140) and the subtitle box 20 wide (90..110). They stack 15 pixels
// each, from 63 to 78 and from 78 to 93.
TEST_F(BannerTest, TitleAndSubtitleStackInTheBox) {
    MakeView(200, 100, 0, 0);
    ASSERT_EQ(Lay({{0xDC, 0, "abcdefgh"}, {0xD1, 0, "ab"}}), LayoutStatus::Done);
    DrawTitleBanner(view.get());
    // Width 80 + 38 = 118 at 41..159; 100 - 30 - 12 = 58..98; inside from 46, 108 wide.
    ExpectRings(58, 98, 100);
    ASSERT_EQ(surface.drawn.size(), 2u);
    EXPECT_EQ(surface.drawn[0].box, (Rect{60, 63, 140, 78}));
    EXPECT_EQ(surface.drawn[1].box, (Rect{90, 78, 110, 93}));
}

// Fifteen glyphs at 10 pixels need 150 pixels, but the page is 100 wide. The banner is clamped to
// 0..100 and the text is cut to the 10 glyphs that fit.
TEST_F(BannerTest, HeadingWiderThanThePageIsCutAndTheBannerTakesThePage) {
    MakeView(100, 100, 0, 0);
    ASSERT_EQ(Lay({{0xD1, 0, "abcdefghijklmno"}}), LayoutStatus::Done);
    DrawTitleBanner(view.get());
    ExpectRings(73, 98, 50);
    EXPECT_EQ(surface.PixelAt(0, 85), kRed);
    EXPECT_EQ(surface.PixelAt(99, 85), kRed);
    ASSERT_EQ(surface.drawn.size(), 1u);
    EXPECT_EQ(surface.drawn[0].text, u"abcdefghij");
    EXPECT_EQ(surface.drawn[0].box, (Rect{0, 78, 100, 93}));
}

struct BaseCase {
    const char* name;
    std::uint8_t format;
    std::u16string drawn;
};

void PrintTo(const BaseCase& c, std::ostream* os) { *os << c.name; }

class BannerBaseCases : public BannerTest, public ::testing::WithParamInterface<BaseCase> {};

TEST_P(BannerBaseCases, FollowTheHeadingsDirection) {
    // The user's letter base is set to Unicode. A right-to-left subtitle is then drawn converted
    // into that base, a left-to-right one as stored, and the shared buffer's base must be back at
    // the letter code afterwards.
    spec_.letterBase = kBaseUnicode;
    MakeView(200, 100, 0, 0);
    ASSERT_EQ(Lay({{GetParam().format, 0, "abc"}}), LayoutStatus::Done);
    DrawTitleBanner(view.get());
    ASSERT_EQ(surface.drawn.size(), 1u);
    EXPECT_EQ(surface.drawn[0].text, GetParam().drawn);
    EXPECT_EQ(SharedConversionBuffer().base, kBaseLetterCode);
}

INSTANTIATE_TEST_SUITE_P(View, BannerBaseCases,
                         ::testing::Values(BaseCase{"LeftToRightAsStored", 0xC1, u"abc"},
                                           BaseCase{"RightToLeftInTheUserBase", 0xD1, u"\u05D0\u05D1\u05D2"}),
                         [](const auto& info) { return std::string(info.param.name); });

// With no heading record nothing is drawn, and a null view is accepted and draws nothing.
TEST_F(BannerTest, NothingWithoutHeadingsOrView) {
    MakeView(200, 100, 0, 0);
    ASSERT_EQ(Lay({{0xB1, 0, "abc"}}), LayoutStatus::Done);
    DrawTitleBanner(view.get());
    DrawTitleBanner(nullptr);
    EXPECT_TRUE(surface.drawn.empty());
    EXPECT_EQ(surface.PixelAt(100, 97), kWhite);
}

}  // namespace
}  // namespace lumenta
