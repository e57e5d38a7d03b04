/*
 * Checks that settings text in the registry-export form reads into named, typed values and that
 * written text reads back to the same values. ParseSettingsText returns the values it kept plus a
 * count of lines it skipped, so each test checks both. FormatSettingsText writes the text, and
 * FormatSettingsTextWithin also drops values to stay under a size limit. The Dword and Utf16
 * helpers build the exact bytes a value should hold, so expected data is compared byte for byte.
 */
#include "platform/settings_text.h"

#include <gtest/gtest.h>

namespace lumenta {
namespace {

// Four bytes, lowest first, as a number value holds them: 0xD1140040 gives 40 00 14 D1.
std::vector<std::uint8_t> Dword(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16),
            static_cast<std::uint8_t>(v >> 24)};
}

// Each UTF-16 unit goes low byte first, then two zero bytes end the string: u"ab" gives 61 00 62
// 00 00 00. Expected string values carry this terminator, so reading quoted text must add it.
std::vector<std::uint8_t> Utf16(std::u16string_view text) {
    std::vector<std::uint8_t> out;
    for (char16_t c : text) out.insert(out.end(), {static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(c >> 8)});
    out.insert(out.end(), {0, 0});
    return out;
}

// A settings file as some editors save it: UTF-16 with its byte order mark.
std::string Utf16File(std::u16string_view text, bool bigEndian) {
    std::string out;
    // U+FEFF goes first, so the file opens with FF FE when little-endian and FE FF when
    // big-endian, and the reader can tell the two apart.
    for (char16_t c : std::u16string(u"\uFEFF") + std::u16string(text)) {
        const char low = static_cast<char>(c & 0xFF), high = static_cast<char>(c >> 8);
        out += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return out;
}

// The name also becomes the test's name; values lists the expected values in the order reading
// should give them.
struct ReadCase {
    const char* name;
    std::string text;
    std::vector<SettingValue> values;
};

class SettingsTextRead : public ::testing::TestWithParam<ReadCase> {};

// ASSERT_EQ stops the test on a size mismatch before the loop can index past the shorter vector.
// The comparison is by position, so order matters.
void ExpectValues(const std::vector<SettingValue>& values, const std::vector<SettingValue>& expected) {
    ASSERT_EQ(values.size(), expected.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(values[i].name, expected[i].name);
        EXPECT_EQ(values[i].type, expected[i].type) << values[i].name;
        EXPECT_EQ(values[i].data, expected[i].data) << values[i].name;
    }
}

// A readable case must skip nothing, as well as give exactly the listed values.
TEST_P(SettingsTextRead, GivesTheValues) {
    const ParsedSettings parsed = ParseSettingsText(GetParam().text);
    EXPECT_EQ(parsed.skipped, 0u);
    ExpectValues(parsed.values, GetParam().values);
}

// A dword may have fewer than eight digits, and a backslash before a letter that is not an escape
// is kept as it is. A trailing backslash carries bytes on to the next line, whether lines end in
// LF, CR or CRLF, but not after a comment, and not past a line that starts a new entry. hex(1) and
// hex(4) give String and Number data taken from the bytes as written, with no terminator added.
// Names match without regard to case and the later spelling is kept, while =- removes the earlier
// value.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsTextRead,
    ::testing::Values(
        ReadCase{"Empty", "", {}},
        ReadCase{"CommentsAndSection", "; note\n# note\n[HKEY_CURRENT_USER\\software\\Quorvane]\n\n", {}},
        ReadCase{"Number", "\"Flags\"=dword:d1140040\n", {{"Flags", SettingType::Number, Dword(0xD1140040)}}},
        ReadCase{"ShortNumber", "\"FullScreen\"=dword:1", {{"FullScreen", SettingType::Number, Dword(1)}}},
        ReadCase{"Text", "\"FontName\"=\"David CLM\"", {{"FontName", SettingType::String, Utf16(u"David CLM")}}},
        ReadCase{"HebrewText",
                 "\"FontName\"=\"\xD7\x90\xD7\x91\"",
                 {{"FontName", SettingType::String, Utf16(u"\u05D0\u05D1")}}},
        ReadCase{"EscapesAndLoneBackslash",
                 R"("Path"="C:\\a \"b\" c\d")",
                 {{"Path", SettingType::String, Utf16(u"C:\\a \"b\" c\\d")}}},
        ReadCase{"Bytes", "\"Bookmarks\"=hex:05,00,0a,01", {{"Bookmarks", SettingType::Bytes, {5, 0, 10, 1}}}},
        ReadCase{"EmptyBytes", "\"Bookmarks\"=hex:", {{"Bookmarks", SettingType::Bytes, {}}}},
        ReadCase{"ContinuedBytes",
                 "\"B\"=hex:01,02,\\\n  03,04\n\"N\"=dword:2",
                 {{"B", SettingType::Bytes, {1, 2, 3, 4}}, {"N", SettingType::Number, Dword(2)}}},
        ReadCase{"RawString", "\"S\"=hex(1):41,00,0a,00", {{"S", SettingType::String, {0x41, 0, 0x0a, 0}}}},
        ReadCase{"RawNumber", "\"N\"=hex(4):10,00,00,00", {{"N", SettingType::Number, Dword(16)}}},
        ReadCase{"Utf16LittleEndian",
                 Utf16File(u"\"FontName\"=\"\u05D0\u05D1\"\r\n\"N\"=dword:10\r\n", false),
                 {{"FontName", SettingType::String, Utf16(u"\u05D0\u05D1")}, {"N", SettingType::Number, Dword(16)}}},
        ReadCase{"Utf16BigEndian", Utf16File(u"\"N\"=dword:10\n", true), {{"N", SettingType::Number, Dword(16)}}},
        ReadCase{"ByteOrderMarkAndCrLf", "\xEF\xBB\xBF\"N\"=dword:10\r\n", {{"N", SettingType::Number, Dword(16)}}},
        ReadCase{"CarriageReturnsAlone",
                 "[k]\r\"N\"=dword:10\r\"B\"=hex:01,\\\r 02\r\"M\"=dword:2",
                 {{"N", SettingType::Number, Dword(16)},
                  {"B", SettingType::Bytes, {1, 2}},
                  {"M", SettingType::Number, Dword(2)}}},
        ReadCase{"ContinuedBytesOverCrLf", "\"B\"=hex:01,\\\r\n 02\r\n", {{"B", SettingType::Bytes, {1, 2}}}},
        ReadCase{"CommentEndingInBackslashEndsThere",
                 "; C:\\hex\\\n\"N\"=dword:10\n# \\\n\"M\"=dword:2",
                 {{"N", SettingType::Number, Dword(16)}, {"M", SettingType::Number, Dword(2)}}},
        ReadCase{"OpenContinuationEndsAtTheNextEntry",
                 "\"B\"=hex:01,\\\n\"N\"=dword:10",
                 {{"B", SettingType::Bytes, {1}}, {"N", SettingType::Number, Dword(16)}}},
        ReadCase{"SpacesAroundEquals", "\"N\" = dword:10 ", {{"N", SettingType::Number, Dword(16)}}},
        ReadCase{"LaterDuplicateWinsWithoutCase",
                 "\"Lesson\"=dword:1\n\"LESSON\"=dword:2",
                 {{"LESSON", SettingType::Number, Dword(2)}}},
        ReadCase{"DashRemoves", "\"Lesson\"=dword:1\n\"Lesson\"=-", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// One line that cannot be read, put between two good values.
struct DamagedCase {
    const char* name;
    std::string line;
};

class SettingsTextDamaged : public ::testing::TestWithParam<DamagedCase> {};

// One line that cannot be read costs that line only: the values around it are kept.
TEST_P(SettingsTextDamaged, SkipsTheLineAndKeepsTheRest) {
    // The good values on either side show that reading picks up again after the damaged line.
    const ParsedSettings parsed =
        ParseSettingsText("\"Flags\"=dword:10\n" + GetParam().line + "\n\"FontName\"=\"David CLM\"\n");
    // Exactly one skip, even for BadContinuedByte, whose entry spans two physical lines: a
    // continued entry counts as one.
    EXPECT_EQ(parsed.skipped, 1u);
    ExpectValues(parsed.values,
                 {{"Flags", SettingType::Number, Dword(16)}, {"FontName", SettingType::String, Utf16(u"David CLM")}});
}

// Each case is rejected whole: a dword over eight digits or with a non-hex digit, a byte of one or
// three digits, a hex(N) type not read, hex(4) with fewer than four bytes, UTF-8 that is malformed
// or overlong, an unclosed name, text or section, and nothing after the equals sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsTextDamaged,
    ::testing::Values(
        DamagedCase{"Garbage", "hello"}, DamagedCase{"BinaryNoise", std::string("\x00\x01\x02\xff", 4)},
        DamagedCase{"UnclosedName", "\"Lesson=dword:10"}, DamagedCase{"UnclosedText", "\"SearchString\"=\"David"},
        DamagedCase{"TextThenMore", "\"SearchString\"=\"David\" x"},
        DamagedCase{"NineDigitNumber", "\"Lesson\"=dword:123456789"},
        DamagedCase{"NotHexNumber", "\"Lesson\"=dword:12g4"}, DamagedCase{"BadByte", "\"B\"=hex:01,zz"},
        DamagedCase{"BadContinuedByte", "\"B\"=hex:01,\\\n  zz"}, DamagedCase{"LongByte", "\"B\"=hex:123"},
        DamagedCase{"UnknownType", "\"B\"=hex(7):00,00"}, DamagedCase{"ShortRawNumber", "\"N\"=hex(4):01"},
        DamagedCase{"InvalidUtf8", "\"S\"=\"\xC3\x28\""}, DamagedCase{"OverlongUtf8", "\"S\"=\"\xC0\xAF\""},
        DamagedCase{"UnclosedSection", "[Software"}, DamagedCase{"TruncatedAfterEquals", "\"Lesson\"="}),
    [](const auto& info) { return std::string(info.param.name); });

// Each find starts with a newline, so every entry has to begin its own line. The key gets the
// HKEY_CURRENT_USER prefix, a number becomes eight lowercase hex digits, quotes and backslashes in
// text are escaped, and bytes become comma-separated two-digit hex. The string's terminator does
// not show up in the written text.
TEST(SettingsText, WritesTheRegistryExportForm) {
    std::vector<SettingValue> values = {{"Flags", SettingType::Number, Dword(0xD1140040)},
                                        {"FontName", SettingType::String, Utf16(u"Frank \"R\" \\")},
                                        {"Bookmarks", SettingType::Bytes, {5, 0, 0xff}}};
    std::string text = FormatSettingsText("Software\\Verdanto\\Lumenta - 5765 (yid)", values);
    EXPECT_NE(text.find("[HKEY_CURRENT_USER\\Software\\Verdanto\\Lumenta - 5765 (yid)]\n"), std::string::npos);
    EXPECT_NE(text.find("\n\"Flags\"=dword:d1140040\n"), std::string::npos);
    EXPECT_NE(text.find("\n\"FontName\"=\"Frank \\\"R\\\" \\\\\"\n"), std::string::npos);
    EXPECT_NE(text.find("\n\"Bookmarks\"=hex:05,00,ff\n"), std::string::npos);
}

// The strings with no terminator, an odd length or a lone surrogate are not clean UTF-16, yet they
// must come back byte for byte. The name holding a quote and a backslash must survive too.
TEST(SettingsText, EveryValueSurvivesWritingAndReading) {
    std::vector<SettingValue> values = {
        {"Number", SettingType::Number, Dword(0xFFFFFFFF)},
        {"Hebrew", SettingType::String, Utf16(u"\u05D3\u05D5\u05D3 \U0001F600")},
        {"Empty", SettingType::String, Utf16(u"")},
        {"Newline", SettingType::String, Utf16(u"a\nb")},
        {"NoTerminator", SettingType::String, {0x41, 0x00}},
        {"OddLength", SettingType::String, {0x41, 0x00, 0x00}},
        {"LoneSurrogate", SettingType::String, {0x00, 0xD8, 0x00, 0x00}},
        {"Bytes", SettingType::Bytes, {0, 1, 2, 254, 255}},
        {"NoBytes", SettingType::Bytes, {}},
        {"Quote\"And\\Slash", SettingType::Number, Dword(7)},
    };
    // Writing and then reading must skip nothing and give the same values in the same order.
    const ParsedSettings back = ParseSettingsText(FormatSettingsText("k", values));
    EXPECT_EQ(back.skipped, 0u);
    ExpectValues(back.values, values);
}

// What the program writes must fit what it reads: the largest values give way, and only they.
TEST(SettingsText, WrittenTextStaysWithinTheReadLimit) {
    // Controls is 409,600 bytes and Other is 307,200 bytes. Only Controls, the larger one, is
    // expected to be dropped.
    std::vector<SettingValue> values = {
        {"Flags", SettingType::Number, Dword(0xD1140040)},
        {"Controls", SettingType::String, std::vector<std::uint8_t>(200 * 1024 * 2, 0x01)},
        {"Bookmarks", SettingType::Bytes, {5, 0, 7, 0}},
        {"Other", SettingType::Bytes, std::vector<std::uint8_t>(300 * 1024, 0xAB)},
    };
    std::vector<std::string> dropped;
    // Afterwards the test expects values to hold only the kept entries, since it compares them
    // with what is read back and expects three.
    const std::string text = FormatSettingsTextWithin("k", values, kMaxSettingsTextBytes, &dropped);
    EXPECT_LE(text.size(), kMaxSettingsTextBytes);
    EXPECT_EQ(dropped, std::vector<std::string>{"Controls"});
    const ParsedSettings back = ParseSettingsText(text);
    EXPECT_EQ(back.skipped, 0u);
    ExpectValues(back.values, values);
    ASSERT_EQ(back.values.size(), 3u);

    // A value well under the limit gives the same text as the plain writer, and nothing is
    // reported dropped.
    std::vector<SettingValue> small = {{"Flags", SettingType::Number, Dword(1)}};
    dropped.clear();
    EXPECT_EQ(FormatSettingsTextWithin("k", small, kMaxSettingsTextBytes, &dropped), FormatSettingsText("k", small));
    EXPECT_TRUE(dropped.empty());
}

// Sixty thousand values, with duplicates, read in one pass: the last of each name wins.
TEST(SettingsText, ManyValuesReadWithLaterDuplicatesWinning) {
    std::string text;
    // Names V0 to V29999 each appear twice, at i and at i + 30000. For V0 both lines give dword 0,
    // since 0 % 10 and 30000 % 10 are both 0.
    for (int i = 0; i < 60000; ++i)
        text += "\"V" + std::to_string(i % 30000) + "\"=dword:" + std::to_string(i % 10) + "\n";
    const ParsedSettings parsed = ParseSettingsText(text);
    // 60,000 lines give 30,000 values, one for each name.
    ASSERT_EQ(parsed.values.size(), 30000u);
    EXPECT_EQ(parsed.values.front().name, "V0");
    EXPECT_EQ(parsed.values.front().data, Dword(30000 % 10));
}

struct UnitsCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    std::u16string expected;
};

class Utf16UnitsCases : public ::testing::TestWithParam<UnitsCase> {};

// Units are read low byte first until the first zero unit or the end of the data. An odd last byte
// is left out, and surrogates are kept without being checked.
TEST_P(Utf16UnitsCases, StopAtTheFirstZeroOrTheEnd) { EXPECT_EQ(Utf16Units(GetParam().bytes), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(Cases, Utf16UnitsCases,
                         ::testing::Values(UnitsCase{"Terminated", Utf16(u"\u05D3x"), u"\u05D3x"},
                                           UnitsCase{"Empty", {}, u""},
                                           UnitsCase{"NoTerminator", {0x31, 0x00, 0x32, 0x00}, u"12"},
                                           UnitsCase{"ZeroInside", {0x31, 0x00, 0x00, 0x00, 0x32, 0x00}, u"1"},
                                           UnitsCase{"OddLastByteLeftOut", {0x31, 0x00, 0x32}, u"1"},
                                           UnitsCase{"HighBytesKept", {0x3D, 0xD8, 0x00, 0xDE}, u"\xD83D\xDE00"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumenta
