/*
 * Tests WidthTable. BuildWidthTable fills one width per code, from 16 upward, by asking a
 * FixedSurface to measure the character each code stands for under a letter base.
 * MeasureRunWithTable then adds those widths to count how many leading codes of a run fit within a
 * limit. The surface counts its measure calls, which shows whether a build happened at all and
 * which codes it measured. The tests start from tables that are marked unbuilt, forced or only
 * partly wanted, and read entries back through WidthOf.
 */
#include "text/width_table.h"

#include <gtest/gtest.h>

#include <string>

#include "support/fixed_surface.h"
#include "text_fixture.h"

namespace lumenta {
namespace {

using testing::Codes;
using testing::FixedSurface;

// Tables store code 16 at index 0, so a code's entry is at code minus 16.
int WidthOf(const WidthTable& table, int code) { return table.widths[code - 16]; }

class WidthTables : public testing::TextTest {};

TEST_F(WidthTables, UnicodeBaseMeasuresTheLetterOfEachCode) {
    UseBase(kBaseUnicode);
    // The default width is 10 and the listed characters override it, so each expected entry shows
    // which character its code was measured as.
    FixedSurface surface(100, 20, 10, {{0x05DA, 7}, {0xFB3C, 13}, {0x05D0, 9}, {0x05DC, 6}, {u'|', 4}, {0x05B8, 5}});
    WidthTable table;
    MarkUnbuilt(table);
    // The table is marked unbuilt first, so a build without force still measures.
    BuildWidthTable(surface, table, false, context.letterBase);
    EXPECT_EQ(WidthOf(table, 16), 7);   // qamats + final kaf: the kaf
    EXPECT_EQ(WidthOf(table, 89), 13);  // holam + lamed with dagesh: U+FB3C
    EXPECT_EQ(WidthOf(table, 90), 6);
    EXPECT_EQ(WidthOf(table, 97), 9);
    EXPECT_EQ(WidthOf(table, 124), 4);
    // Code 65 is measured as a character not in the list, so it gets the default 10.
    EXPECT_EQ(WidthOf(table, 65), 10);
    for (int point = 21; point <= 31; ++point) EXPECT_EQ(WidthOf(table, point), 0) << point;
    EXPECT_EQ(surface.measures, 101) << "every code but the eleven points";
}

TEST_F(WidthTables, OtherBasesMeasureTheCodePageCharacters) {
    for (int base : {kBaseLetterCode, kBaseCodePage}) {
        SCOPED_TRACE(base);
        UseBase(base);
        // Here letters are measured as code-page characters, 97 as 0xE0 and 123 as 0xFA. 'a' at 20
        // and '{' at 30 would show up if a letter were measured as ASCII, and '~' at 3 shows that
        // 126 is measured as itself.
        FixedSurface surface(100, 20, 10, {{0xE0, 5}, {0xFA, 8}, {u'a', 20}, {u'{', 30}, {u'~', 3}});
        WidthTable table;
        BuildWidthTable(surface, table, true, context.letterBase);
        EXPECT_EQ(WidthOf(table, 97), 5);   // alef, not the character 'a'
        EXPECT_EQ(WidthOf(table, 123), 8);  // tav, not '{'
        EXPECT_EQ(WidthOf(table, 126), 3);
        EXPECT_EQ(WidthOf(table, 22), 0);
    }
}

struct RebuildCase {
    const char* name;
    // entry0 and entry1 fill the table's first two entries, codes 16 and 17, which hold the
    // unbuilt markers.
    std::uint16_t entry0, entry1;
    bool force, rebuilt;
};

class RebuildCases : public testing::TextTest, public ::testing::WithParamInterface<RebuildCase> {};

TEST_P(RebuildCases, OnlyAMarkedOrForcedTableIsMeasured) {
    const RebuildCase& c = GetParam();
    FixedSurface surface(100, 20, 10);
    WidthTable table;
    // All other entries are 1, so entry 97 reads 1 if the table was left alone and the surface's
    // 10 if it was rebuilt.
    table.widths.fill(1);
    table.widths[0] = c.entry0;
    table.widths[1] = c.entry1;
    BuildWidthTable(surface, table, c.force, context.letterBase);
    EXPECT_EQ(surface.measures, c.rebuilt ? 101 : 0);
    EXPECT_EQ(WidthOf(table, 97), c.rebuilt ? 10 : 1);
}

// Either marker alone triggers a rebuild; a table with real widths in both entries is rebuilt only
// when forced.
INSTANTIATE_TEST_SUITE_P(Markers, RebuildCases,
                         ::testing::Values(RebuildCase{"Built", 10, 10, false, false},
                                           RebuildCase{"BuiltButForced", 10, 10, true, true},
                                           RebuildCase{"BothMarkers", kUnbuiltMarker0, kUnbuiltMarker1, false, true},
                                           RebuildCase{"SecondMarkerAlone", 10, kUnbuiltMarker1, false, true},
                                           RebuildCase{"FirstMarkerAlone", kUnbuiltMarker0, 10, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each glyph measured is one the font engine loads: a table made for some text measures that
// text's codes, and a later text only the codes it adds.
TEST_F(WidthTables, WantedCodesAreMeasuredOnceEach) {
    FixedSurface surface(100, 20, 10);
    WidthTable table;
    MarkUnbuilt(table);
    const Codes first = {97, 98, 22, 98, 200};
    // CodesOf(first) limits the build to the codes that text uses.
    BuildWidthTable(surface, table, false, context.letterBase, CodesOf(first));
    EXPECT_EQ(surface.measures, 2) << "97 and 98; the point is 0 unmeasured, 200 is outside the table";
    EXPECT_EQ(WidthOf(table, 97), 10);
    EXPECT_EQ(WidthOf(table, 16), 0) << "not wanted, and no longer a marker";
    EXPECT_EQ(WidthOf(table, 17), 0);

    const Codes second = {98, 99, 16};
    // Wanted sets combine with |, so one table can serve several texts.
    CodeSet wanted = CodesOf(first) | CodesOf(second);
    BuildWidthTable(surface, table, false, context.letterBase, wanted);
    EXPECT_EQ(surface.measures, 4) << "99 and 16 only";
    EXPECT_EQ(WidthOf(table, 16), 10);
    BuildWidthTable(surface, table, false, context.letterBase, wanted);
    EXPECT_EQ(surface.measures, 4) << "nothing new";

    // The font was made anew: the wanted codes are measured again, and only they.
    BuildWidthTable(surface, table, true, context.letterBase, CodesOf(second));
    // Forced with the second text's three codes, the build adds 4 + 3 = 7 measures, and 97, no
    // longer wanted, is cleared to 0.
    EXPECT_EQ(surface.measures, 7);
    EXPECT_EQ(WidthOf(table, 97), 0);
    // Neither forced nor given a wanted set, the build still measures, but only the codes the
    // forced build left out.
    BuildWidthTable(surface, table, false, context.letterBase);
    EXPECT_EQ(surface.measures, 7 + 101 - 3) << "the whole table: what the rebuild left out";
    EXPECT_EQ(WidthOf(table, 97), 10);
}

struct MeasureCase {
    const char* name;
    Codes run;
    int limit, available;
    int width, count;  // what comes out
};

class MeasureCases : public testing::TextTest, public ::testing::WithParamInterface<MeasureCase> {};

TEST_P(MeasureCases, CountTheLeadingCodesThatFit) {
    // Letters are 10, with 98 at 7 and 99 at 5; points are 0, except the 40 set below.
    WidthTable table;
    table.widths.fill(10);
    table.widths[98 - 16] = 7;
    table.widths[99 - 16] = 5;
    for (int point = 21; point <= 31; ++point) table.widths[point - 16] = 0;
    // A point's entry never counts, even in a table that has one.
    table.widths[22 - 16] = 40;

    const MeasureCase& c = GetParam();
    // width is the limit going in and the fitted width coming out; count is the number of codes
    // available going in and the number that fit coming out.
    int width = c.limit, count = c.available;
    MeasureRunWithTable(&table, c.run.data(), width, count);
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(count, c.count);
}

// ExactlyThreeWidths: 10 + 7 + 5 = 22 fits 22, while a limit of 21 stops at 17 with two codes.
// Points and codes outside the table (5, 200) add no width, so they count even under a zero or
// negative limit. LimitZero stops at alef straight away. In PointsAfterTheLastFitCount, alef's 10
// and both points give a count of 3.
INSTANTIATE_TEST_SUITE_P(
    Runs, MeasureCases,
    ::testing::Values(MeasureCase{"PointsOnlyFitAnyLimit", {21, 22, 31, 27}, 0, 4, 0, 4},
                      MeasureCase{"PointsOnlyFitANegativeLimit", {21, 22}, -3, 2, 0, 2},
                      MeasureCase{"LimitZero", {97, 22, 98}, 0, 3, 0, 0},
                      MeasureCase{"ExactlyThreeWidths", {97, 98, 99, 100}, 22, 4, 22, 3},
                      MeasureCase{"OnePixelLess", {97, 98, 99, 100}, 21, 4, 17, 2},
                      MeasureCase{"PointsAfterTheLastFitCount", {97, 22, 21, 98}, 10, 4, 10, 3},
                      MeasureCase{"AvailableCodesLimit", {97, 98, 99}, 100, 2, 17, 2},
                      MeasureCase{"ZeroByteEndsTheRun", {97, 0, 98}, 100, 3, 10, 1},
                      MeasureCase{"CodesOutsideTheTableAddNothing", {5, 200, 97}, 10, 3, 10, 3},
                      MeasureCase{"CodesOutsideTheTableFitANegativeLimit", {5, 200, 21, 97}, -1, 4, 0, 3},
                      MeasureCase{"NothingAvailable", {97}, 100, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WidthTables, WithoutATableTheWidthIsZeroAndTheCountStays) {
    const Codes run = {97, 98};
    int width = 50, count = 2;
    MeasureRunWithTable(nullptr, run.data(), width, count);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(count, 2);
}

}  // namespace
}  // namespace lumenta
