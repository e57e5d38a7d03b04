/*
 * Tests how runs of letter codes reach a drawing surface. DrawPointedRun places each glyph in its
 * own box, working from the right edge. DrawRun and DrawRunColoured hand the converted run to the
 * surface in a single text call, and DrawRunInView chooses between the two ways of drawing.
 * MeasureRun and FillViewRect measure runs and fill rectangles. Each test draws onto a
 * FixedSurface, which records every text call with its units, box, colours and background mode,
 * and the test compares those records or the surface's pixels. The TextTest fixture sets the
 * shared conversion buffer's base and context, and tests change them through UseBase, SetReverse
 * or the buffer itself before converting.
 */
#include "text/run_drawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/memory.h"
#include "support/fixed_surface.h"
#include "text/width_table.h"
#include "text_fixture.h"

namespace lumenta {
namespace {

using testing::Codes;
using testing::DrawnText;
using testing::FixedSurface;

// One recorded glyph, reduced to what the pointed-run cases compare: its UTF-16 text and its box.
// Equality is defaulted, so whole vectors of glyphs can be compared at once.
struct Glyph {
    std::u16string text;
    Rect box;
    friend bool operator==(const Glyph&, const Glyph&) = default;
};

// Prints each unit as a hex code point, because a lone Hebrew point is hard to read in a failure
// message, then the box's left and right.
void PrintTo(const Glyph& g, std::ostream* os) {
    *os << "{";
    for (char16_t c : g.text) *os << std::hex << "U+" << int(c) << std::dec << " ";
    *os << "[" << g.box.left << ".." << g.box.right << "]}";
}

// Keeps each drawn call's text and box in drawing order, so an expected list also fixes the order
// in which glyphs are drawn.
std::vector<Glyph> Glyphs(const FixedSurface& surface) {
    std::vector<Glyph> glyphs;
    for (const DrawnText& d : surface.drawn) glyphs.push_back({d.text, d.box});
    return glyphs;
}

// Alef 9, bet 8, final kaf 7, lamed with dagesh 13; everything else 10, points 0.
WidthTable TestTable() {
    WidthTable table;
    table.widths.fill(10);
    // Entries are indexed by code minus 16, so alef, code 97, sits at index 81 and code 16 at
    // index 0.
    table.widths[97 - 16] = 9;
    table.widths[98 - 16] = 8;
    table.widths[16 - 16] = 7;
    table.widths[89 - 16] = 13;
    // Points 21 to 31 take no width of their own; the cases below show their boxes come from the
    // letters they sit on.
    for (int point = 21; point <= 31; ++point) table.widths[point - 16] = 0;
    return table;
}

// Every glyph box spans the full 20-pixel height of the rectangle the run is drawn in, so only
// left and right vary between glyphs.
Rect Box(int left, int right) { return {left, 0, right, 20}; }

// run holds the codes in stored order; glyphs lists every text call expected, in drawing order.
struct PointedCase {
    const char* name;
    Codes run;
    std::vector<Glyph> glyphs;
};

class PointedCases : public testing::TextTest, public ::testing::WithParamInterface<PointedCase> {};

TEST_P(PointedCases, PlaceEachGlyphInItsBoxFromTheRightEdge) {
    const PointedCase& c = GetParam();
    // Each case runs with the reverse bit clear and then set and expects the same glyphs both
    // times, so pointed drawing must not depend on that bit.
    for (bool reverse : {false, true}) {
        SCOPED_TRACE(reverse ? "Reverse set" : "Reverse clear");
        SetReverse(reverse);
        FixedSurface surface(120, 20);
        // The run is drawn into a 100-pixel-wide rectangle on a 120-pixel surface, so the edge the
        // glyphs start from is x = 100.
        DrawPointedRun(surface, TestTable(), c.run.data(), static_cast<int>(c.run.size()), Rect{0, 0, 100, 20});
        EXPECT_EQ(Glyphs(surface), c.glyphs);
        for (const DrawnText& d : surface.drawn) EXPECT_EQ(d.mode, BackgroundMode::Transparent);
    }
}

// Glyphs are placed from the last code leftwards: alef (9) takes 100-9 = 91..100, then bet (8)
// takes 91-8 = 83..91. A point is drawn after the letter that follows it, in that letter's box.
// Holam instead gets three pixels: 92..95 from bet's left edge, or 85..88 around the combined
// lamed's left edge at 87. A stray final point gets the empty box 100..100.
INSTANTIATE_TEST_SUITE_P(
    Runs, PointedCases,
    ::testing::Values(
        PointedCase{"LettersRightToLeft", {98, 97}, {{u"\u05D0", Box(91, 100)}, {u"\u05D1", Box(83, 91)}}},
        PointedCase{"PointOverTheLetterToItsRight", {22, 98}, {{u"\u05D1", Box(92, 100)}, {u"\u05B8", Box(92, 100)}}},
        PointedCase{
            "TwoPointsOnOneLetter",
            {21, 22, 98, 97},
            {{u"\u05D0", Box(91, 100)}, {u"\u05D1", Box(83, 91)}, {u"\u05B8", Box(83, 91)}, {u"\u05B4", Box(83, 91)}}},
        PointedCase{"HolamCodeOnTheLettersLeftEdge",
                    {97, 31, 98},
                    {{u"\u05D1", Box(92, 100)}, {u"\u05B9", Box(92, 95)}, {u"\u05D0", Box(83, 92)}}},
        PointedCase{"HolamWithLamedDagesh",
                    {97, 89},
                    {{u"\uFB3C", Box(87, 100)}, {u"\u05B9", Box(85, 88)}, {u"\u05D0", Box(78, 87)}}},
        PointedCase{"PointAfterTheCombinedHolamSitsInThreePixels",
                    {22, 89},
                    {{u"\uFB3C", Box(87, 100)}, {u"\u05B9", Box(85, 88)}, {u"\u05B8", Box(87, 90)}}},
        PointedCase{"QamatsWithFinalKafSharesTheKafsBox",
                    {16, 97},
                    {{u"\u05D0", Box(91, 100)}, {u"\u05B8", Box(84, 91)}, {u"\u05DA", Box(84, 91)}}},
        PointedCase{"SpaceAndDigitAsThemselves",
                    {'1', ' ', 97},
                    {{u"\u05D0", Box(91, 100)}, {u" ", Box(81, 91)}, {u"1", Box(71, 81)}}},
        PointedCase{"StrayPointAtTheEndStaysAtTheRightEdge",
                    {98, 22},
                    {{u"\u05B8", Box(100, 100)}, {u"\u05D1", Box(92, 100)}}},
        PointedCase{"ZeroByteEndsTheRun", {97, 0, 98}, {{u"\u05D0", Box(91, 100)}}}),
    [](const auto& info) { return std::string(info.param.name); });

class RunDrawing : public testing::TextTest {};

TEST_F(RunDrawing, PointedDrawingLeavesTheBackgroundTransparent) {
    // The surface is 40 pixels tall so that the later run, drawn at y = 20, lands below the
    // pointed one.
    FixedSurface surface(120, 40);
    const Codes run = {22, 98, 97};
    DrawPointedRun(surface, TestTable(), run.data(), 3, Rect{0, 0, 100, 20});
    // After the pointed run, the surface itself is still in transparent mode, not only each glyph
    // call.
    EXPECT_EQ(surface.mode(), BackgroundMode::Transparent);

    // A later run on the white page paints no background, whatever colour was set.
    surface.SetBackgroundColour(kYellow);
    // Sets the drawing base to the letter-code base so DrawRun converts for it, instead of the 0
    // the fixture starts with.
    SharedConversionBuffer().base = kBaseLetterCode;
    const Codes later = {'a', 'b'};
    DrawRun(surface, later.data(), 2, 0, 20, 100, 20);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 120; ++x) ASSERT_NE(surface.PixelAt(x, y), kYellow) << x << "," << y;
}

TEST_F(RunDrawing, DrawRunCentresTheConvertedUnitsInTheRectangle) {
    UseBase(kBaseUnicode);
    SetReverse(true);
    FixedSurface surface(120, 40);
    const Codes run = {16, 97, 0};
    // Only two of the three codes are passed. With the reverse bit set, 97 comes out first as
    // alef, then code 16 expands to final kaf and qamats, giving three units from two codes.
    DrawRun(surface, run.data(), 2, 10, 5, 100, 20);
    ASSERT_EQ(surface.drawn.size(), 1u);
    EXPECT_EQ(surface.drawn[0].text, (std::u16string{0x05D0, 0x05DA, 0x05B8}));
    EXPECT_TRUE(surface.drawn[0].centred);
    // The box is x and y with width and height added: 10..110 across and 5..25 down.
    EXPECT_EQ(surface.drawn[0].box, (Rect{10, 5, 110, 25}));

    // While AllocationFailure is in force, converting ten codes draws nothing, so drawn keeps its
    // single entry from the first call.
    AllocationFailure fail(1, true);
    const Codes longer(10, 97);
    DrawRun(surface, longer.data(), 10, 10, 5, 100, 20);
    EXPECT_EQ(surface.drawn.size(), 1u);
}

TEST_F(RunDrawing, ColouredRunPutsTheColoursBack) {
    FixedSurface surface(120, 40);
    surface.SetTextColour(kNavy);
    surface.SetBackgroundColour(kWhite);
    const Codes run = {'a'};
    // Red on yellow applies to this one call only; afterwards the surface's own colours are
    // checked to be navy and white again.
    DrawRunColoured(surface, run.data(), 1, 0, 0, 100, 20, kRed, kYellow);
    ASSERT_EQ(surface.drawn.size(), 1u);
    EXPECT_EQ(surface.drawn[0].textColour, kRed);
    EXPECT_EQ(surface.drawn[0].backgroundColour, kYellow);
    EXPECT_EQ(surface.textColour(), kNavy);
    EXPECT_EQ(surface.backgroundColour(), kWhite);
}

struct ViewCase {
    const char* name;
    int drawingBase, letterBase;
    bool pointed;
};

class ViewCases : public testing::TextTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(ViewCases, GlyphByGlyphOnlyForRightToLeftUnicodeRuns) {
    const ViewCase& c = GetParam();
    UseBase(c.letterBase);
    SharedConversionBuffer().base = c.drawingBase;
    FixedSurface surface(120, 20);
    const Codes run = {98, 97};
    DrawRunInView(surface, TestTable(), run.data(), 2, 0, 0, 100, 20);
    // DrawRunInView draws the two letters as separate calls only when both the drawing base and
    // the letter base are the Unicode base. Every other pairing, including a drawing base of 0
    // before any run, gives one call for the whole run.
    EXPECT_EQ(surface.drawn.size(), c.pointed ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Bases, ViewCases,
                         ::testing::Values(ViewCase{"RightToLeftUnicode", 1488, 1488, true},
                                           ViewCase{"LeftToRightWithUnicodeLetters", 97, 1488, false},
                                           ViewCase{"BeforeTheFirstRun", 0, 1488, false},
                                           ViewCase{"RightToLeftCodePage", 224, 224, false},
                                           ViewCase{"RightToLeftLetterCode", 97, 97, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct MeasureRunCase {
    const char* name;
    int drawingBase;
    Codes run;
    int limit;
    int width, count;
};

class MeasureRunCases : public testing::TextTest, public ::testing::WithParamInterface<MeasureRunCase> {};

TEST_P(MeasureRunCases, AskTheSurfaceAboutTheConvertedRun) {
    const MeasureRunCase& c = GetParam();
    SharedConversionBuffer().base = c.drawingBase;
    // Every character measures 10 except 'i' at 4, qamats at 0 and final kaf at 7.
    FixedSurface surface(120, 20, 10, {{u'i', 4}, {0x05B8, 0}, {0x05DA, 7}});
    // width goes in as the limit and count as the number of codes; both come back as what fits.
    int width = c.limit, count = static_cast<int>(c.run.size());
    MeasureRun(surface, c.run.data(), width, count);
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(count, c.count);
}

// LeftToRight: 'a' 10 + 'i' 4 + 'b' 10 = 24 fits 25, while adding 'c' would reach 34, so the
// result is 24 and 3. NothingFits stops at 'a', since 10 > 9. In CodePageLeadingPoint, the second
// letter would make 20 > 15, so only the point and the first letter count. In
// CodePagePointsBetween, 99 would make 30 > 25, so the count is 97, the two points and 98.
INSTANTIATE_TEST_SUITE_P(
    Runs, MeasureRunCases,
    ::testing::Values(MeasureRunCase{"LeftToRight", 97, {'a', 'i', 'b', 'c'}, 25, 24, 3},
                      MeasureRunCase{"EverythingFits", 97, {'a', 'i'}, 100, 14, 2},
                      MeasureRunCase{"NothingFits", 97, {'a', 'i'}, 9, 0, 0},
                      // As many characters as the run has codes: the kaf of the pair is the second one asked.
                      MeasureRunCase{"UnicodePairCountsAsOneCharacter", 1488, {16, 97}, 100, 7, 2},
                      // Dropped points leave fewer characters than codes; the terminator is never asked about,
                      // and the characters that fit count as the codes that produced them.
                      MeasureRunCase{"CodePageWithDroppedPoint", 224, {97, 22, 98}, 100, 20, 3},
                      MeasureRunCase{"CodePageLeadingPointCountsWithItsLetter", 224, {22, 97, 98}, 15, 10, 2},
                      MeasureRunCase{"CodePagePointsBetweenLettersThatFit", 224, {97, 22, 23, 98, 99}, 25, 20, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// A 50-code run converted under AllocationFailure reports zero width and zero codes, rather than
// the limit or the input count.
TEST_F(RunDrawing, AFailedConversionMeasuresAsNothing) {
    FixedSurface surface(120, 20);
    const Codes run(50, 'a');
    int width = 100, count = 50;
    AllocationFailure fail(1, true);
    MeasureRun(surface, run.data(), width, count);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(count, 0);
}

TEST_F(RunDrawing, FillViewRectCoversExactlyItsPixels) {
    FixedSurface surface(20, 10);
    surface.FillRect({0, 0, 20, 10}, kRed);
    // The arguments are left, top, width and height: 5 wide from x = 2 covers x 2..6, 4 tall from
    // y = 3 covers y 3..6, and every other pixel stays red.
    FillViewRect(surface, 2, 3, 5, 4, StockBrush::White);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool inside = x >= 2 && x < 7 && y >= 3 && y < 7;
            ASSERT_EQ(surface.PixelAt(x, y), inside ? kWhite : kRed) << x << "," << y;
        }
}

}  // namespace
}  // namespace lumenta
