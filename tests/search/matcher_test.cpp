// The wildcard matcher over one paragraph, and the walk over a stream's paragraphs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/matcher.h"
#include "store/lesson_store.h"

namespace lumenta {
namespace {

// Letter codes used below: a..{ are the letters alef..tav ('k' final kaf, 'l' kaf, 'z' shin),
// 'A' shin with shin dot, 'B' shin with sin dot, 'E' bet with dagesh, 'H' he with mapiq,
// \x10 qamats with final kaf, \x15..\x17 vowel points, '|' a code that is skipped like a point.
struct MatchCase {
    const char* name;
    std::string text;  // one paragraph in stored order; [ and ] mark the expected match
    std::string pattern;
};
void PrintTo(const MatchCase& c, std::ostream* out) { *out << c.name; }

// One right-to-left paragraph holding `text`, then the closing zero.
std::vector<std::uint8_t> Paragraph(const std::string& text) {
    // The two-byte header puts the paragraph's text at offset 2, which the expected offsets below
    // add.
    std::vector<std::uint8_t> bytes{0x31, 0};
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.insert(bytes.end(), {0, 0, 0});
    return bytes;
}

std::string WithoutMarks(const std::string& text) {
    std::string plain;
    for (char c : text)
        if (c != '[' && c != ']') plain += c;
    return plain;
}

class Matches : public ::testing::TestWithParam<MatchCase> {};

TEST_P(Matches, FindTheMarkedRangeOrNothing) {
    const MatchCase& c = GetParam();
    const std::vector<std::uint8_t> stream = Paragraph(WithoutMarks(c.text));
    const SearchPattern pattern = MakeSearchPattern(c.pattern);
    std::uint16_t length = 0;
    // Returns the anchor, the offset of the match's last byte, or 0 for no match. Offset 0 is a
    // header byte, so it can never be an anchor.
    const std::uint16_t anchor = SearchText(stream, 0, pattern, &length);
    const std::size_t open = c.text.find('[');
    if (open == std::string::npos) {
        EXPECT_EQ(anchor, 0);
        return;
    }
    const std::size_t first = 2 + open;
    // Minus one for the removed '[' and one more to step back from ']' onto the last matched byte.
    // For "xx[abc]yy": first = 2 + 2 = 4, last = 2 + 6 − 2 = 6, length 3.
    const std::size_t last = 2 + c.text.find(']') - 2;
    EXPECT_EQ(anchor, last);
    EXPECT_EQ(length, last - first + 1);
    // The walk and the direct call agree.
    const auto direct = MatchBackward(stream, 2, pattern.view(), stream.size() - 4);
    ASSERT_TRUE(direct);
    EXPECT_EQ(direct->anchor, last);
    EXPECT_EQ(direct->length, last - first + 1);
}

// The scan runs backward, so the occurrence latest in stored order is found first. Under '*' the
// nearest earlier part is taken, as "a [a b c]" shows. Points before the first letter count as
// inside the match, but one after the anchor does not. "AMatchNeverReachesBelowTheParagraph" would
// need the 'a' from the header bytes.
INSTANTIATE_TEST_SUITE_P(Cases, Matches,
                         ::testing::Values(MatchCase{"PlainLetters", "xx[abc]yy", "abc"},
                                           MatchCase{"TheLastStoredOccurrenceIsReadFirst", "abc [abc] x", "abc"},
                                           MatchCase{"PointsBetweenLettersLieInside",
                                                     "x[a\x16"
                                                     "b\x17\x15"
                                                     "c]y",
                                                     "abc"},
                                           MatchCase{"PointsBeforeTheFirstLetterBelongToTheMatch",
                                                     "x[\x15\x16"
                                                     "abc]",
                                                     "abc"},
                                           MatchCase{"APointAfterTheAnchorDoesNot", "x[abc]\x16y", "abc"},
                                           MatchCase{"DageshInTheTextMatchesThePlainLetter", "[Ec]", "bc"},
                                           MatchCase{"DageshInThePatternMatchesThePlainLetter", "[bc]", "Ec"},
                                           MatchCase{"ShinDotMatchesPlainShin", "x[Aa]", "za"},
                                           MatchCase{"SinDotMatchesShinDot", "[Ba]", "Aa"},
                                           MatchCase{"MapiqMatchesPlainHe", "[bH]", "be"},
                                           MatchCase{"QamatsWithFinalKafMatchesFinalKaf", "[a\x10]", "ak"},
                                           MatchCase{"FinalAndRegularFormsDoNotMatch", "ak", "al"},
                                           MatchCase{"QuestionMarkIsOneCharacter", "[axc]", "a?c"},
                                           MatchCase{"QuestionMarkPassesOverPoints",
                                                     "[a\x16x\x17"
                                                     "c]",
                                                     "a?c"},
                                           MatchCase{"QuestionMarkNeedsACharacter", "ac", "a?c"},
                                           MatchCase{"StarMayStandForNothing", "x[ac]", "a*c"},
                                           MatchCase{"StarTakesTheShortestRun", "a [a b c]", "a*c"},
                                           MatchCase{"StarJoinsSeveralParts", "[ab xy cd]", "ab*y*d"},
                                           MatchCase{"LeadingStarNeedsACharacterBeforeTheMatch", "abc", "*abc"},
                                           MatchCase{"LeadingStarDoesNotTakeThatCharacterIn", "x[abc]", "*abc"},
                                           MatchCase{"TrailingQuestionMarkIsAWildcard", "[abx]", "ab?"},
                                           MatchCase{"WildcardJustBeforeAStar", "[axyc]", "a?*c"},
                                           MatchCase{"TrailingStarStandsForNothing", "[ab]c", "ab**"},
                                           MatchCase{"PointsInThePatternAreSkippedToo", "[ab]",
                                                     "a\x16"
                                                     "b|"},
                                           MatchCase{"PatternOfSkippedCodesFindsNothing", "a\x16|", "\x16|"},
                                           MatchCase{"CodeOutsideTheTableMatchesNoLetter", "a", "\xE0"},
                                           MatchCase{"AMatchNeverReachesBelowTheParagraph", "bc", "abc"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SearchPattern, StopsAtTheTerminatorOrTheEndOfTheStoredBytes) {
    const char stored[] = {'a', 'b', 0, 'c'};
    // The stored bytes end at the zero, giving length 2. Forty letters are cut to
    // kSearchPatternCodes, and stars alone leave an empty pattern.
    EXPECT_EQ(MakeSearchPattern(stored).length, 2u);
    const std::string full(40, 'a');
    EXPECT_EQ(MakeSearchPattern(full).length, kSearchPatternCodes);
    EXPECT_TRUE(MakeSearchPattern(std::string("**")).empty());
}

// Three paragraphs: "abc" at offsets 2..4, a rule (its empty text at 8), "abc abc" at 11..17.
const std::vector<std::uint8_t> kStream{0x31, 0,  'a', 'b', 'c', 0,                      //
                                        0xC7, 10, 0,                                     //
                                        0x31, 0,  'a', 'b', 'c', ' ', 'a', 'b', 'c', 0,  //
                                        0,    0,  0};

struct StartCase {
    const char* name;
    std::uint16_t start;
    std::uint16_t anchor;  // 0: none
};
void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

class ScanStarts : public ::testing::TestWithParam<StartCase> {};

TEST_P(ScanStarts, ScanFromThereThenLaterParagraphsWhole) {
    std::uint16_t length = 0;
    // In the paragraph holding start, the scan runs back from start, so a match counts only if its
    // anchor is at or below start. Each following paragraph is then scanned whole. A start on a
    // header or terminator takes its paragraph whole. Traces: from 16 the anchor 17 is above
    // start, giving 13. From 3 the first paragraph's anchor 4 is missed, giving 17. From 12
    // nothing is left, giving 0.
    EXPECT_EQ(SearchText(kStream, GetParam().start, MakeSearchPattern(std::string("abc")), &length), GetParam().anchor);
    if (GetParam().anchor != 0) {
        EXPECT_EQ(length, 3);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ScanStarts,
                         ::testing::Values(StartCase{"FromTheStreamStart", 0, 4}, StartCase{"OnTheAnchorItself", 4, 4},
                                           StartCase{"InsideAMatchMissesIt", 3, 17},
                                           StartCase{"OnATerminatorTheParagraphIsWhole", 5, 4},
                                           StartCase{"InARecordHeaderTheRecordIsWhole", 10, 17},
                                           StartCase{"BackFromTheMiddleOfAParagraph", 16, 13},
                                           StartCase{"PastTheLastMatch", 12, 0}, StartCase{"BeyondTheText", 0xFFFF, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SearchText, EachRepeatedLetterNeedsABytePastTheStart) {
    const std::vector<std::uint8_t> stream{0x31, 0, 'k', 'x', 'k', 'x', 'k', 0, 0};
    const SearchPattern twice = MakeSearchPattern(std::string("k*k"));
    // The k's lie at 2, 4 and 6. From 0 the last pair ends at 6, and from 4 the pair at 2 and 4 is
    // found. From 3 only the k at 2 is at or below start, so there is no match. Four k's are never
    // present, so "k*k*k*k" fails.
    EXPECT_EQ(SearchText(stream, 0, twice, nullptr), 6);
    EXPECT_EQ(SearchText(stream, 4, twice, nullptr), 4);
    EXPECT_EQ(SearchText(stream, 3, twice, nullptr), 0);
    EXPECT_EQ(SearchText(stream, 0, MakeSearchPattern(std::string("k*k*k*k")), nullptr), 0);
}

TEST(SearchText, AMatchDoesNotRunAcrossParagraphs) {
    const std::vector<std::uint8_t> stream{0x31, 0, 'x', 'a', 0, 0x31, 0, 'b', 'c', 0, 0};
    // 'a' ends the first paragraph and "bc" begins the second, so the pattern would have to span
    // the terminator.
    EXPECT_EQ(SearchText(stream, 0, MakeSearchPattern(std::string("abc")), nullptr), 0);
}

TEST(SearchText, ADamagedStreamIsReadOnlyToItsLastWholeRecord) {
    // The second record has no terminator inside the buffer.
    const std::vector<std::uint8_t> stream{0x31, 0, 'a', 0, 0x31, 0, 'a', 'b', 'c'};
    // "abc" lies only in the unterminated record and is not found. The 'a' at offset 2 in the
    // whole first record is found.
    EXPECT_EQ(SearchText(stream, 0, MakeSearchPattern(std::string("abc")), nullptr), 0);
    EXPECT_EQ(SearchText(stream, 0, MakeSearchPattern(std::string("a")), nullptr), 2);
}

// The fast scan skips to each part's rarest letter and passes over paragraphs without the last
// part's; over every lesson of the edition, from several starts, it must answer exactly as the
// plain one.
TEST(SearchText, AnswersAsThePlainScanOverEveryLesson) {
    // Each pattern is searched from five starts in every lesson: 0, a third of the text, half of
    // it plus 7, the size less 1300, and 0xFFFF. The fast and plain scans must give the same
    // anchor and length.
    const char* patterns[] = {"emo", "xmjfe", "je", "a", "{", "Ec", "z?e", "e?", "?e", "a*e", "*emo", "j*m*o", "jj",
                              "30", "the", "a b", "??", "k", "Aa", "e*?", "o*e?m", "\xE0",
                              // Runs of '?' before a star, spaces, and patterns as long as they come.
                              " ", "e e", "x??????????*e", "????????*a b", "a?*?b*?c", "?*e", "*?e ?",
                              "e?????????????????????????????*m", "a b c d e f g h i j k l m n o p q",
                              // The rare letter again and again, between stars and within a part.
                              "x*m*j*f*e*x*m*j*f*e*x*m*j*f*e*x*m", "e*e*e*e", "k?k*k", "jj*j"};
    int compared = 0, found = 0;
    for (int n = 1; n <= kLessonCount; ++n) {
        const ParagraphStream text = LoadRecord(n);
        ASSERT_TRUE(text) << n;
        const auto bytes = text.bytes();
        for (const char* stored : patterns) {
            const SearchPattern pattern = MakeSearchPattern(std::string(stored));
            for (std::uint16_t start :
                 {std::uint16_t{0}, std::uint16_t(bytes.size() / 3), std::uint16_t(bytes.size() / 2 + 7),
                  std::uint16_t(bytes.size() - 1300), std::uint16_t{0xFFFF}}) {
                std::uint16_t fastLength = 0, plainLength = 0;
                const std::uint16_t fast = SearchText(bytes, start, pattern, &fastLength);
                const std::uint16_t plain = SearchTextPlain(bytes, start, pattern, &plainLength);
                ASSERT_EQ(fast, plain) << "lesson " << n << " pattern " << stored << " start " << start;
                if (plain != 0) {
                    ASSERT_EQ(fastLength, plainLength) << "lesson " << n << " pattern " << stored;
                    ++found;
                }
                ++compared;
            }
        }
    }
    // Over a quarter of the comparisons must find a match, so the agreement is not only on misses.
    EXPECT_GT(found, compared / 4) << "the patterns are met often enough to matter";
}

}  // namespace
}  // namespace lumenta
