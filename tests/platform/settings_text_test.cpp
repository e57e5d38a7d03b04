#include "platform/settings_text.h"

#include <gtest/gtest.h>

namespace lumenta {
namespace {

std::vector<std::uint8_t> Dword(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16),
            static_cast<std::uint8_t>(v >> 24)};
}

std::vector<std::uint8_t> Utf16(std::u16string_view text) {
    std::vector<std::uint8_t> out;
    for (char16_t c : text) out.insert(out.end(), {static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(c >> 8)});
    out.insert(out.end(), {0, 0});
    return out;
}

struct ReadCase {
    const char* name;
    std::string text;
    std::vector<SettingValue> values;
};

class SettingsTextRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(SettingsTextRead, GivesTheValues) {
    std::optional<std::vector<SettingValue>> values = ParseSettingsText(GetParam().text);
    ASSERT_TRUE(values.has_value());
    ASSERT_EQ(values->size(), GetParam().values.size());
    for (std::size_t i = 0; i < values->size(); ++i) {
        EXPECT_EQ((*values)[i].name, GetParam().values[i].name);
        EXPECT_EQ((*values)[i].type, GetParam().values[i].type) << (*values)[i].name;
        EXPECT_EQ((*values)[i].data, GetParam().values[i].data) << (*values)[i].name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsTextRead,
    ::testing::Values(
        ReadCase{"Empty", "", {}},
        ReadCase{"CommentsAndSection", "; note\n# note\n[HKEY_CURRENT_USER\\software\\Quorvane]\n\n", {}},
        ReadCase{"Number", "\"Flags\"=dword:d1140040\n", {{"Flags", SettingType::Number, Dword(0xD1140040)}}},
        ReadCase{"ShortNumber", "\"FullScreen\"=dword:1", {{"FullScreen", SettingType::Number, Dword(1)}}},
        ReadCase{"Text", "\"FontName\"=\"David CLM\"", {{"FontName", SettingType::String, Utf16(u"David CLM")}}},
        ReadCase{"HebrewText", "\"FontName\"=\"\xD7\x90\xD7\x91\"", {{"FontName", SettingType::String, Utf16(u"\u05D0\u05D1")}}},
        ReadCase{"EscapesAndLoneBackslash", R"("Path"="C:\\a \"b\" c\d")",
                 {{"Path", SettingType::String, Utf16(u"C:\\a \"b\" c\\d")}}},
        ReadCase{"Bytes", "\"Bookmarks\"=hex:05,00,0a,01", {{"Bookmarks", SettingType::Bytes, {5, 0, 10, 1}}}},
        ReadCase{"EmptyBytes", "\"Bookmarks\"=hex:", {{"Bookmarks", SettingType::Bytes, {}}}},
        ReadCase{"ContinuedBytes", "\"B\"=hex:01,02,\\\n  03,04\n\"N\"=dword:2",
                 {{"B", SettingType::Bytes, {1, 2, 3, 4}}, {"N", SettingType::Number, Dword(2)}}},
        ReadCase{"RawString", "\"S\"=hex(1):41,00,0a,00", {{"S", SettingType::String, {0x41, 0, 0x0a, 0}}}},
        ReadCase{"RawNumber", "\"N\"=hex(4):10,00,00,00", {{"N", SettingType::Number, Dword(16)}}},
        ReadCase{"ByteOrderMarkAndCrLf", "\xEF\xBB\xBF\"N\"=dword:10\r\n", {{"N", SettingType::Number, Dword(16)}}},
        ReadCase{"SpacesAroundEquals", "\"N\" = dword:10 ", {{"N", SettingType::Number, Dword(16)}}},
        ReadCase{"LaterDuplicateWinsWithoutCase", "\"Lesson\"=dword:1\n\"LESSON\"=dword:2",
                 {{"LESSON", SettingType::Number, Dword(2)}}},
        ReadCase{"DashRemoves", "\"Lesson\"=dword:1\n\"Lesson\"=-", {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct DamagedCase {
    const char* name;
    std::string text;
};

class SettingsTextDamaged : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(SettingsTextDamaged, IsRefusedWhole) { EXPECT_FALSE(ParseSettingsText(GetParam().text).has_value()); }

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsTextDamaged,
    ::testing::Values(DamagedCase{"Garbage", "\"Flags\"=dword:10\nhello"},
                      DamagedCase{"BinaryNoise", std::string("\x00\x01\x02\xff", 4)},
                      DamagedCase{"UnclosedName", "\"Flags=dword:10"},
                      DamagedCase{"UnclosedText", "\"FontName\"=\"David"},
                      DamagedCase{"TextThenMore", "\"FontName\"=\"David\" x"},
                      DamagedCase{"NineDigitNumber", "\"Flags\"=dword:123456789"},
                      DamagedCase{"NotHexNumber", "\"Flags\"=dword:12g4"},
                      DamagedCase{"BadByte", "\"B\"=hex:01,zz"},
                      DamagedCase{"LongByte", "\"B\"=hex:123"},
                      DamagedCase{"UnknownType", "\"B\"=hex(7):00,00"},
                      DamagedCase{"ShortRawNumber", "\"N\"=hex(4):01"},
                      DamagedCase{"InvalidUtf8", "\"S\"=\"\xC3\x28\""},
                      DamagedCase{"OverlongUtf8", "\"S\"=\"\xC0\xAF\""},
                      DamagedCase{"UnclosedSection", "[Software"},
                      DamagedCase{"TruncatedAfterEquals", "\"Flags\"="},
                      DamagedCase{"TooLarge", std::string(kMaxSettingsTextBytes + 1, ';')}),
    [](const auto& info) { return std::string(info.param.name); });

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
    std::optional<std::vector<SettingValue>> back = ParseSettingsText(FormatSettingsText("k", values));
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->size(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ((*back)[i].name, values[i].name);
        EXPECT_EQ((*back)[i].type, values[i].type) << values[i].name;
        EXPECT_EQ((*back)[i].data, values[i].data) << values[i].name;
    }
}

}  // namespace
}  // namespace lumenta
