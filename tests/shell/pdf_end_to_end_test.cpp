// The program writes lessons as a PDF file without a display, and the PDF tools of another make
// find in it the lessons' words in reading order, in embedded fonts, on the paper asked for.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calendar/gregorian.h"
#include "calendar/lesson_schedule.h"
#include "platform/temp_config_home.h"
#include "shell/lesson_title.h"
#include "support/program_process.h"

namespace lumenta {
namespace {

struct RunResult {
    // Whatever Wait returned for the process. The tests compare it with 0, 1 or 2.
    std::optional<int> code;
    std::string output;
};

// What a command prints on its standard output.
std::string Piped(const std::string& command) {
    std::FILE* pipe = popen(command.c_str(), "r");
    std::string text;
    char chunk[4096];
    // Reads the command's output in 4096-byte chunks until fread returns 0.
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) text.append(chunk, got);
    // The command must exit with status 0. Its output is shown if it does not.
    EXPECT_EQ(pclose(pipe), 0) << command << "\n" << text;
    return text;
}

// Single quotes make the shell take the path as one word.
std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// The letters and digits of `text` in order, each in its plain form: what a reader of a PDF
// file's text is sure to find. Points may land before or after their letters, spaces between
// letters placed each in its own box, and brackets come mirrored, so those are left out.
std::string Letters(const std::string& text) {
    // The text goes through a temporary file named with the process id, so it need not be quoted
    // on a shell command line.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("lumenta-letters-" + std::to_string(getpid()) + ".txt");
    {
        std::FILE* out = std::fopen(file.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), out);
        std::fclose(out);
    }
    // Python spells out three ligature code points as their two letters. NFKD then splits composed
    // letters from their points, and only letter and number categories are kept. Both sides
    // compare equal whether or not a reader split the ligatures.
    const std::string letters = Piped(
        "/usr/bin/python3 -c \"import sys, unicodedata as u; t = open(sys.argv[1], encoding='utf-8').read(); "
        "t = t.translate({0x5F0: 'וו', 0x5F1: 'וי', 0x5F2: 'יי'}); t = u.normalize('NFKD', t); "
        "print(''.join(c for c in t if u.category(c)[0] in 'LN'))\" " +
        Quoted(file));
    std::filesystem::remove(file);
    return letters;
}

class PdfFile : public ::testing::Test {
protected:
    RunResult Lumenta(std::vector<std::string> arguments) {
        const std::filesystem::path output = home.root() / "output.txt";
        // No display, no platform named: the program finds its own way to draw the pages.
        testing::ProgramProcess program(LUMENTA_PROGRAM, std::move(arguments),
                                        {"XDG_CONFIG_HOME=" + (home.root() / "cfg").string(),
                                         "XDG_RUNTIME_DIR=" + home.root().string(), "HOME=" + home.root().string()},
                                        output);
        RunResult run{program.Wait(std::chrono::seconds(120)), {}};
        run.output = testing::ReadFile(output);
        return run;
    }
    std::filesystem::path Written(std::vector<std::string> options, const std::string& name = "lessons.pdf") {
        const std::filesystem::path file = home.root() / name;
        options.insert(options.begin(), {"--pdf", file.string()});
        const RunResult run = Lumenta(options);
        EXPECT_EQ(run.code, 0) << run.output;
        EXPECT_EQ(run.output, "");
        return file;
    }
    // The text of each page, in reading order.
    std::vector<std::string> Pages(const std::filesystem::path& file) {
        // 2>&1 puts pdftotext's errors into the text. Each page ends in a form feed, so the text
        // after the last one is not a page.
        const std::string text = Piped("pdftotext -enc UTF-8 " + Quoted(file) + " - 2>&1");
        std::vector<std::string> pages;
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\f', start)) != std::string::npos; start = end + 1)
            pages.push_back(text.substr(start, end - start));
        return pages;
    }
    std::string Info(const std::filesystem::path& file, const std::string& field) {
        std::istringstream in(Piped("pdfinfo " + Quoted(file) + " 2>&1"));
        for (std::string line; std::getline(in, line);)
            if (line.starts_with(field + ":")) {
                // Skips the padding after "Field:". For example, "Pages:          3" gives "3". A
                // missing field gives an empty string.
                const std::size_t value = line.find_first_not_of(' ', field.size() + 1);
                return value == std::string::npos ? std::string() : line.substr(value);
            }
        return {};
    }
    testing::TempConfigHome home;
};

// The page's text without its title line and its number line.
std::string BodyText(const std::string& page) {
    std::vector<std::string> lines;
    std::istringstream in(page);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    std::string body;
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) body += lines[i] + "\n";
    return body;
}

class PdfLessons : public PdfFile, public ::testing::WithParamInterface<int> {};

TEST_P(PdfLessons, HoldTheLessonsWordsInReadingOrder) {
    const int lesson = GetParam();
    const std::filesystem::path file = Written({"--lesson", std::to_string(lesson)});
    // The same lesson printed by --text is the reference for the PDF's words.
    const RunResult copy = Lumenta({"--text", "--lesson", std::to_string(lesson)});
    ASSERT_EQ(copy.code, 0) << copy.output;

    const std::vector<std::string> pages = Pages(file);
    ASSERT_FALSE(pages.empty());
    std::string printed;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // The number line "N / M", as the file's reader may leave out the spaces.
        std::string last = pages[i].substr(0, pages[i].find_last_not_of("\n") + 1);
        last = last.substr(last.find_last_of('\n') + 1);
        std::erase(last, ' ');
        EXPECT_NE(last.find(std::to_string(i + 1) + "/" + std::to_string(pages.size())), std::string::npos)
            << "page " << i + 1 << ":\n"
            << pages[i];
        // The title is compared through Letters, which leaves out points, spaces and brackets, as
        // a PDF reader may move them.
        EXPECT_EQ(Letters(pages[i].substr(0, pages[i].find('\n'))), Letters(LessonTitleUtf8(lesson)))
            << "the title heads page " << i + 1;
        printed += BodyText(pages[i]);
    }
    // The bodies of all pages, joined, must hold the --text output's letters in the same order.
    // This catches words lost, repeated or reordered across page breaks.
    EXPECT_EQ(Letters(printed), Letters(copy.output));
}

// A short and a long lesson, in Hebrew and in Yiddish.
INSTANTIATE_TEST_SUITE_P(Lessons, PdfLessons, ::testing::Values(1, 58, 144, 267));

TEST_F(PdfFile, EmbedsEveryFontWithItsLetters) {
    const std::filesystem::path file = Written({"--lesson", "12"});
    std::istringstream in(Piped("pdffonts " + Quoted(file) + " 2>&1"));
    std::vector<std::string> fonts;
    for (std::string line; std::getline(in, line);)
        if (!line.starts_with("name") && !line.starts_with("----")) fonts.push_back(line);
    ASSERT_FALSE(fonts.empty());
    for (const std::string& font : fonts) {
        std::istringstream columns(font);
        std::vector<std::string> words;
        for (std::string word; columns >> word;) words.push_back(word);
        // name, type words, encoding, emb, sub, uni, object, id: emb is the fifth from the end.
        ASSERT_GE(words.size(), 7u) << font;
        // Columns are counted from the end, because a font's name and type can take different
        // numbers of words.
        EXPECT_EQ(words[words.size() - 5], "yes") << "embedded: " << font;
        EXPECT_EQ(words[words.size() - 3], "yes") << "with a map to its letters: " << font;
    }
}

TEST_F(PdfFile, AWeeksRangeHasEachLessonOnceInDateOrder) {
    // 7 to 13 March 2005: Adar I 30 and Adar II 1 share a lesson.
    const std::filesystem::path file = Written({"--from", "2005-03-07", "--to", "2005-03-13"});
    std::vector<std::string> expected;
    for (std::int32_t day = AbsoluteFromGregorian(CalendarDate{3, 7, 2005});
         day <= AbsoluteFromGregorian(CalendarDate{3, 13, 2005}); ++day) {
        const std::string title = LessonTitleUtf8(LessonForDay(day));
        // Consecutive days with the same lesson are merged, as the file holds each lesson once.
        if (expected.empty() || expected.back() != title) expected.push_back(title);
    }
    // Fewer than seven titles shows the week does contain a day pair sharing a lesson.
    ASSERT_LT(expected.size(), 7u) << "Adar I 30 and Adar II 1 share a lesson";
    std::vector<std::string> titles;
    for (const std::string& page : Pages(file)) {
        const std::string title = page.substr(0, page.find('\n'));
        // A lesson can run over several pages, so consecutive pages with the same title are
        // merged. The titles are compared by their letters.
        if (titles.empty() || Letters(titles.back()) != Letters(title)) titles.push_back(title);
    }
    ASSERT_EQ(titles.size(), expected.size());
    for (std::size_t i = 0; i < titles.size(); ++i) EXPECT_EQ(Letters(titles[i]), Letters(expected[i])) << i;
}

struct PaperCase {
    const char* name;
    std::vector<std::string> options;
    double width, height;  // points
};

class PdfPaper : public PdfFile, public ::testing::WithParamInterface<PaperCase> {};

TEST_P(PdfPaper, KeepsTheTextWithinTheMarginsOfItsPaper) {
    const PaperCase& c = GetParam();
    std::vector<std::string> options = {"--lesson", "144"};
    options.insert(options.end(), c.options.begin(), c.options.end());
    const std::filesystem::path file = Written(options);
    const std::string size = Info(file, "Page size");
    double width = 0, height = 0;
    // pdfinfo gives the size as "W x H pts". Width and height must be within one point of the
    // paper's size.
    ASSERT_EQ(std::sscanf(size.c_str(), "%lf x %lf", &width, &height), 2) << size;
    EXPECT_NEAR(width, c.width, 1.0);
    EXPECT_NEAR(height, c.height, 1.0);
    const int pages = std::stoi(Info(file, "Pages"));
    EXPECT_EQ(static_cast<int>(Pages(file).size()), pages);
    EXPECT_GE(pages, 2) << "lesson 144 takes more than one sheet";

    // Every word's box, from the first page: within three quarters of an inch of each edge, and
    // the text reaches across to both margins.
    const std::string boxes = Piped("pdftotext -bbox -f 1 -l 1 " + Quoted(file) + " - 2>&1");
    // 54 points. On A4 the text must span more than 595.3 - 108 - 30 = 457.3 points across and
    // 841.9 - 108 - 80 = 653.9 points down.
    const double margin = 72 * 0.75;
    double left = width, right = 0, top = height, bottom = 0;
    int words = 0;
    // Incrementing `at` moves past the match just read, so the next find starts after it.
    for (std::size_t at = 0; (at = boxes.find("<word xMin=\"", at)) != std::string::npos; ++at) {
        double x0, y0, x1, y1;
        // Each word's box is given as xMin, yMin, xMax and yMax. The outermost edges of all boxes
        // are tracked.
        ASSERT_EQ(std::sscanf(boxes.c_str() + at, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"", &x0, &y0,
                              &x1, &y1),
                  4);
        left = std::min(left, x0), right = std::max(right, x1);
        top = std::min(top, y0), bottom = std::max(bottom, y1);
        ++words;
    }
    ASSERT_GT(words, 50);
    EXPECT_GE(left, margin - 1);
    EXPECT_LE(right, width - margin + 1);
    EXPECT_GE(top, margin - 1);
    EXPECT_LE(bottom, height - margin + 1);
    EXPECT_GT(right - left, width - 2 * margin - 30) << "the lines fill the sheet's width";
    EXPECT_GT(bottom - top, height - 2 * margin - 80) << "the page is full down to its number";
}

INSTANTIATE_TEST_SUITE_P(Sheets, PdfPaper,
                         ::testing::Values(PaperCase{"A4ByDefault", {}, 595.3, 841.9},
                                           PaperCase{"A4", {"--paper", "a4"}, 595.3, 841.9},
                                           PaperCase{"Letter", {"--paper=letter"}, 612, 792}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PdfFile, ReplacesALinkWithoutWritingThroughIt) {
    const std::filesystem::path kept = home.root() / "kept.txt";
    testing::WriteFile(kept, "mine");
    const std::filesystem::path file = home.root() / "lesson.pdf";
    // The output path is a link to a file holding "mine".
    std::filesystem::create_symlink(kept, file);
    ASSERT_EQ(Lumenta({"--pdf", file.string(), "--lesson", "3"}).code, 0);
    // The linked file keeps its contents. The link itself is replaced by a regular file that
    // starts as a PDF.
    EXPECT_EQ(testing::ReadFile(kept), "mine");
    EXPECT_FALSE(std::filesystem::is_symlink(file));
    EXPECT_TRUE(testing::ReadFile(file).starts_with("%PDF-"));
}

TEST_F(PdfFile, SaysSoWhenTheFileCannotBeWritten) {
    // The parent folder does not exist, so the file cannot be created.
    const std::filesystem::path file = home.root() / "missing" / "lesson.pdf";
    const RunResult run = Lumenta({"--pdf", file.string(), "--lesson", "3"});
    // Exit code 1, with a message and no file, for a write that fails. Misuse of the options gives
    // 2.
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.output.find("could not write"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(PdfFile, TakesTheDatesLessonFromDate) {
    // 10 March 2005 is Adar I 29: lesson 123.
    const std::filesystem::path file = Written({"--date", "2005-03-10"});
    const std::vector<std::string> pages = Pages(file);
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(Letters(pages.front().substr(0, pages.front().find('\n'))),
              Letters(LessonTitleUtf8(LessonForDay(AbsoluteFromGregorian(CalendarDate{3, 10, 2005})))));
}

struct MisuseCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string said;
};

class PdfMisuse : public PdfFile, public ::testing::WithParamInterface<MisuseCase> {};

TEST_P(PdfMisuse, IsAnsweredWithUsageAndNoFile) {
    const MisuseCase& c = GetParam();
    const std::filesystem::path file = home.root() / "lessons.pdf";
    std::vector<std::string> arguments = c.arguments;
    for (std::string& argument : arguments)
        if (argument == "FILE") argument = file.string();
    const RunResult run = Lumenta(arguments);
    EXPECT_EQ(run.code, 2) << run.output;
    EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Usage: lumenta"), std::string::npos) << run.output;
    // No misuse may leave a file behind.
    EXPECT_FALSE(std::filesystem::exists(file));
}

// RangeTooLong runs 366 days to 2025-01-01 (2024 is a leap year) plus 34 more to 4 February: 401
// days counting both ends. February 2025 has no 30th. 268 is one past lesson 267, the highest used
// in PdfLessons.
INSTANTIATE_TEST_SUITE_P(
    Lines, PdfMisuse,
    ::testing::Values(
        MisuseCase{"FromWithoutTo", {"--pdf", "FILE", "--from", "2025-01-01"}, "--from and --to go together"},
        MisuseCase{"ToBeforeFrom",
                   {"--pdf", "FILE", "--from", "2025-01-08", "--to", "2025-01-01"},
                   "--to comes before --from"},
        MisuseCase{"RangeTooLong",
                   {"--pdf", "FILE", "--from", "2024-01-01", "--to", "2025-02-04"},
                   "span more than 400 days"},
        MisuseCase{"NotADate", {"--pdf", "FILE", "--from", "2025-02-30", "--to", "2025-03-01"}, "not a date"},
        MisuseCase{"LessonAndRange",
                   {"--pdf", "FILE", "--lesson", "4", "--from", "2025-01-01", "--to", "2025-01-02"},
                   "only one of them"},
        MisuseCase{"UnknownPaper", {"--pdf", "FILE", "--paper", "a5"}, "--paper takes a4 or letter"},
        MisuseCase{"LessonOutOfRange", {"--pdf", "FILE", "--lesson", "268"}, "not a lesson number"},
        MisuseCase{"NoFileName", {"--pdf"}, "--pdf needs a file name"},
        MisuseCase{"WithText", {"--pdf", "FILE", "--text"}, "--pdf writes lessons as a PDF file"},
        MisuseCase{"PaperWithoutPdf", {"--paper", "letter"}, "give --pdf FILE too"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumenta
