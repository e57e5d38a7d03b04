// --text and --find as their own processes, with no display and a platform plugin that does not
// exist: the answer must come before any window system starts.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/temp_config_home.h"
#include "search/find_all.h"
#include "shell/study_output.h"
#include "store/lesson_store.h"
#include "support/program_process.h"

namespace lumenta {
namespace {

// Result of one run of the program: the exit code, left empty when the process had not finished by
// the end of the wait, and everything the program wrote to the output file.
struct Printed {
    std::optional<int> code;
    std::string output;
};

class PrintedText : public ::testing::Test {
protected:
    // Starts the program as its own process with the config, data and home folders all pointed at
    // the test's temporary folder, so nothing it reads or writes leaves that folder, and with a Qt
    // platform name that names no plugin. Its output goes to out.txt in the same folder.
    Printed Run(std::vector<std::string> arguments) {
        const std::filesystem::path output = home.root() / "out.txt";
        testing::ProgramProcess program(LUMENTA_PROGRAM, std::move(arguments),
                                        {"XDG_CONFIG_HOME=" + home.root().string(), "HOME=" + home.root().string(),
                                         "XDG_DATA_HOME=" + home.root().string(), "QT_QPA_PLATFORM=none-at-all"},
                                        output);
        Printed printed;
        // Waits at most thirty seconds. A process still running after that leaves code empty,
        // which every test asserts against before reading the status.
        printed.code = program.Wait(std::chrono::seconds(30));
        printed.output = testing::ReadFile(output);
        return printed;
    }
    // The temporary folder used as config, data and home, and for the output file, for as long as
    // the fixture lives.
    testing::TempConfigHome home;
};

// The name becomes the case's test suffix through the generator in the instantiation, and code is
// the expected exit status.
struct TextCase {
    const char* name;
    std::vector<std::string> arguments;
    int lesson;  // whose text is printed; 0: none
    int code;
};

class PrintedTextCases : public PrintedText, public ::testing::WithParamInterface<TextCase> {};

// The exit status is checked first. With a lesson, the whole output must equal LessonTextUtf8 of
// that lesson byte for byte; value_or("?") turns a lesson the store cannot give into a failed
// comparison rather than a read of an empty optional. With status 2 and no lesson, the output must
// hold the usage line.
TEST_P(PrintedTextCases, ExitCodeAndText) {
    const Printed printed = Run(GetParam().arguments);
    ASSERT_TRUE(printed.code) << "still running";
    EXPECT_EQ(*printed.code, GetParam().code) << printed.output;
    if (GetParam().lesson != 0) {
        EXPECT_EQ(printed.output, LessonTextUtf8(GetParam().lesson).value_or("?"));
    } else if (GetParam().code == 2) {
        EXPECT_NE(printed.output.find("Usage: lumenta"), std::string::npos) << printed.output;
    }
    // This runs for every case, refused command lines included, so not even a usage error may
    // reach Qt.
    EXPECT_EQ(printed.output.find("qt."), std::string::npos) << "Qt said something: " << printed.output;
}

// Status 0 prints a lesson, 2 refuses the command line, and 1 is a search that finds nothing.
// Options work as separate words or joined with '=', and TodayStandIn puts --date before --text,
// so their order does not matter. Lesson 0, a lesson together with a date, an impossible day,
// --text beside a picture or --find, --find with a lesson or without a pattern, an unknown option,
// and patterns that are not UTF-8 or hold nothing searchable are all refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintedTextCases,
    ::testing::Values(TextCase{"Lesson", {"--text", "--lesson", "12"}, 12, 0},
                      TextCase{"LastLesson", {"--text", "--lesson=267"}, 267, 0},
                      TextCase{"DateOfNisan1", {"--text", "--date", "2005-04-10"}, 144, 0},
                      TextCase{"DateInACommonYear", {"--text", "--date", "2026-03-19"}, 144, 0},
                      TextCase{"TodayStandIn", {"--date=2004-09-16", "--text"}, 1, 0},
                      TextCase{"LessonZero", {"--text", "--lesson", "0"}, 0, 2},
                      TextCase{"LessonAndDate", {"--text", "--lesson", "3", "--date", "2005-04-10"}, 0, 2},
                      TextCase{"BadDate", {"--text", "--date", "2005-02-30"}, 0, 2},
                      TextCase{"WithAPicture", {"--text", "--screenshot", "x.png"}, 0, 2},
                      TextCase{"TextAndFind", {"--text", "--find", "x"}, 0, 2},
                      TextCase{"FindWithLesson", {"--find", "x", "--lesson", "3"}, 0, 2},
                      TextCase{"FindWithoutPattern", {"--find"}, 0, 2},
                      TextCase{"UnknownOptionBesideText", {"--text", "--colour"}, 0, 2},
                      TextCase{"FindNothingSearchable", {"--find", "\xE2\x82\xAC"}, 0, 2},
                      TextCase{"FindNotUtf8", {"--find", "\xD7"}, 0, 2},
                      TextCase{"FindNothing", {"--find", "\xD7\x96\xD7\x96\xD7\x96"}, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A fault in the line is told in the language the line asks for, as the usage under it is.
TEST_F(PrintedText, AFaultIsToldInTheLanguageOfTheLine) {
    // --text with --find is a usage fault. With --language yi the message must appear in Yiddish,
    // the English wording must be absent, and so must "Usage:", since the usage text comes in the
    // same language.
    const Printed printed = Run({"--text", "--find", "x", "--language", "yi"});
    ASSERT_TRUE(printed.code) << "still running";
    EXPECT_EQ(*printed.code, 2);
    EXPECT_NE(printed.output.find("--text און --find קען מען ניט געבן צוזאַמען"), std::string::npos) << printed.output;
    EXPECT_EQ(printed.output.find("cannot be given together"), std::string::npos) << printed.output;
    EXPECT_EQ(printed.output.find("Usage:"), std::string::npos) << printed.output;
}

// One line per match, as Find All finds them, each with its context.
TEST_F(PrintedText, FindPrintsWhatFindAllFinds) {
    const std::string typed = "\xD7\x94\xD7\xA1\xD7\xA4\xD7\xA8 \xD7\x94\xD7\x96\xD7\x94";  // two words
    const Printed printed = Run({"--find", typed});
    ASSERT_EQ(printed.code, 0) << printed.output;
    // The expected output is rebuilt in-process the same way. The pattern is converted as the
    // search box stores it and passed to FindAll with its terminating zero inside the span (size()
    // + 1). Each match then gets one MatchLine, with its context taken from that lesson's stored
    // record.
    const std::string stored = StoredPatternOf(typed);
    const std::vector<FoundMatch> found = FindAll(std::span<const char>(stored.data(), stored.size() + 1));
    ASSERT_FALSE(found.empty());
    std::string expected;
    for (const FoundMatch& match : found) {
        const ParagraphStream text = LoadRecord(match.lesson);
        expected += MatchLine(match, ContextOfMatch(text.bytes(), match)) + "\n";
    }
    EXPECT_EQ(printed.output, expected);
    // One known line fixes the format: lesson number, tab, the lesson's day, tab, then the context
    // with the match opening in brackets.
    EXPECT_NE(printed.output.find("12\t19 Tishri\t[\xD7\x94\xD6\xB7"), std::string::npos) << printed.output;
}

}  // namespace
}  // namespace lumenta
