// Letter codes back to Unicode in reading order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/reading_order.h"

namespace lumenta {
namespace {

// One conversion case: the stored codes, the direction they were stored for, and the UTF-16 text a
// reader would type.
struct OrderCase {
    const char* name;
    std::vector<std::uint8_t> codes;
    bool rightToLeft;
    std::u16string expected;
};
// Lets gtest show a failing case by its name instead of dumping its fields.
void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.name; }

class ReadingOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(ReadingOrder, GivesWhatAReaderTypes) {
    const OrderCase& c = GetParam();
    // Right to left, the stored codes are reversed, but digits with a separator between two digits
    // keep their order: {'1','2','.','5',' ','a'} gives alef, space, 12.5. A dot that is not
    // between digits reverses with the rest, so {'a',' ','.','5'} gives 5, dot, space, alef. Pair
    // codes expand to letter then point, and a zero ends the codes.
    EXPECT_EQ(ReadingOrderText(c.codes, c.rightToLeft), c.expected);
}

// Letter codes: 'a' alef, 'b' bet, 'm' lamed; 21 hiriq, 22 qamats; 16 qamats with final kaf;
// 65 shin with shin dot; 69 bet with dagesh; 88 vav with holam; 90 holam with lamed.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingOrder,
    ::testing::Values(
        OrderCase{"WordReadsFromTheRight", {'b', 'a'}, true, u"\u05D0\u05D1"},
        OrderCase{"PointFollowsItsLetter", {'b', 22, 'a'}, true, u"\u05D0\u05B8\u05D1"},
        OrderCase{"PairCodeIsLetterThenPoint", {16}, true, u"\u05DA\u05B8"},
        OrderCase{"HolamLamedPair", {90}, true, u"\u05DC\u05B9"},
        OrderCase{"FormIsTakenApartMarksInCanonicalOrder", {21, 65}, true, u"\u05E9\u05B4\u05C1"},
        OrderCase{"SeveralMarksInCanonicalOrder", {22, 21, 65}, true, u"\u05E9\u05B4\u05B8\u05C1"},
        OrderCase{"DageshAfterTheVowel", {22, 69}, true, u"\u05D1\u05B8\u05BC"},
        OrderCase{"VavWithHolam", {88}, true, u"\u05D5\u05B9"},
        OrderCase{"NumberKeepsItsOwnOrder", {'1', '2', '.', '5', ' ', 'a'}, true, u"\u05D0 12.5"},
        OrderCase{"SeparatorWithoutDigitAfterIsNotPartOfTheNumber", {'a', ' ', '.', '5'}, true, u"5. \u05D0"},
        OrderCase{"BracketsAreMirroredBack", {'(', 'a', ')'}, true, u"(\u05D0)"},
        OrderCase{"LonePointAtTheEndStandsAlone", {'a', 22}, true, u"\u05B8\u05D0"},
        OrderCase{"StopsAtAZero", {'b', 0, 'a'}, true, u"\u05D1"},
        OrderCase{"LeftToRightIsAsStored", {'N', 'o', 't', 'e', ' ', '(', '1', ')'}, false, u"Note (1)"},
        OrderCase{"Empty", {}, true, u""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumenta
