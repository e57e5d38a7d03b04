// Renders letter-code text with the program's own text engine into a PNG, so that anyone can
// look at how runs come out in a font, size and letter base:
//   lumenta-render-text --font "DejaVu Sans" --size 24 --base 1488 --lesson 12 --out /tmp/x.png
// The text comes from --lesson N (its first --paragraphs records), --text "<UTF-8 Hebrew>" or
// --codes "97 22 98" (letter codes in stored order). --boxes outlines each line's run.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QGuiApplication>

#include "letter_encoder.h"
#include "platform/qt/qt_image_surface.h"
#include "store/lesson_store.h"
#include "text/conversion.h"
#include "text/run_drawing.h"
#include "text/width_table.h"

namespace {

using namespace lumenta;

// Defaults for every option. The width must exceed both margins for the options to be accepted.
struct Options {
    std::string font = "DejaVu Sans";
    int size = 24;
    int base = kBaseUnicode;
    bool reverse = false;
    bool boxes = false;
    int lesson = 0;
    // Only this many leading records of a lesson are kept.
    int paragraphs = 8;
    std::string text;
    std::string codes;
    int width = 640;
    std::string out;
};

// One font per style, created once and used for both measuring and drawing, together with its
// width table and line height.
struct StyleFont {
    FontOwner font;
    WidthTable table;
    int lineHeight = 0;
};

// One line: a contiguous run of the stream, placed by its paragraph's alignment.
struct Line {
    // An offset into the whole stream, not into the record.
    std::size_t offset = 0;
    int count = 0;
    std::uint8_t format = 0;
    // -1 means a text line; 0 means an empty line that only advances y; a value above 0 means a
    // rule that many pixels wide.
    int ruleWidth = -1;  // a rule instead of text
};

constexpr int kMargin = 8;

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // value takes the next argument and moves i past it. A missing argument gives "", and atoi
        // turns that, or any non-number, into 0.
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (arg == "--font") o.font = value();
        else if (arg == "--size") o.size = std::atoi(value().c_str());
        else if (arg == "--base") o.base = std::atoi(value().c_str());
        else if (arg == "--reverse") o.reverse = true;
        else if (arg == "--boxes") o.boxes = true;
        else if (arg == "--lesson") o.lesson = std::atoi(value().c_str());
        else if (arg == "--paragraphs") o.paragraphs = std::atoi(value().c_str());
        else if (arg == "--text") o.text = value();
        else if (arg == "--codes") o.codes = value();
        else if (arg == "--width") o.width = std::atoi(value().c_str());
        else if (arg == "--out") o.out = value();
        else return false;
    }
    // Fails on an unknown option, a missing --out, a width of 16 or less, or no text source. When
    // several sources are given, --lesson wins over --text, which wins over --codes.
    return !o.out.empty() && o.width > 2 * kMargin && (o.lesson > 0 || !o.text.empty() || !o.codes.empty());
}

// The text as a stream of records; a single run becomes one right-aligned right-to-left record.
std::vector<std::uint8_t> SourceStream(const Options& o) {
    std::vector<std::uint8_t> run;
    if (o.lesson > 0) {
        const ParagraphStream stream = LoadRecord(o.lesson);
        // An empty result is how main learns the lesson is missing; the other sources always give
        // at least four bytes.
        if (!stream) return {};
        std::vector<std::uint8_t> bytes(stream.data(), stream.data() + stream.size());
        std::size_t end = 0;
        int kept = 0;
        // The cut falls at the end of the last kept record, and a zero byte is appended after it.
        // With --paragraphs 0, only that zero remains.
        for (const ParagraphRecord& r : Paragraphs(stream.bytes())) {
            if (kept++ == o.paragraphs) break;
            end = r.next();
        }
        bytes.resize(end);
        bytes.push_back(0);
        return bytes;
    }
    if (!o.text.empty()) {
        run = edition::EncodeText(o.text, edition::Direction::RightToLeft);
    } else {
        for (std::size_t at = 0; at < o.codes.size();) {
            char* next = nullptr;
            // Base 0 lets codes be written in decimal, hex (0x..) or octal. Codes outside 1..255
            // are skipped, and the first token that is not a number ends the list.
            const long code = std::strtol(o.codes.c_str() + at, &next, 0);
            if (next == o.codes.c_str() + at) break;
            if (code > 0 && code < 256) run.push_back(static_cast<std::uint8_t>(code));
            at = static_cast<std::size_t>(next - o.codes.c_str());
        }
    }
    // The record begins with format 0x30, whose 0x20 bit is the right-alignment value main tests.
    // The run is followed by two zero bytes.
    std::vector<std::uint8_t> bytes = {0x30, 0};
    bytes.insert(bytes.end(), run.begin(), run.end());
    bytes.insert(bytes.end(), {0, 0});
    return bytes;
}

int StyleHeight(std::uint8_t format, int size) {
    // Bit 0x04 is tested first, so it wins over 0x02. With --size 24 the heights are 30 and 18; a
    // size of 0 gives the fixed heights 20 and 14.
    if (format & 0x04) return size == 0 ? 20 : size * 5 / 4;
    if (format & 0x02) return size == 0 ? 14 : size * 6 / 8;
    return size;
}

Rgb StyleColour(std::uint8_t format) {
    // Navy for bit 0x02 outranks blue, which needs both 0x04 and 0x08.
    if (format & 0x02) return kNavy;
    if ((format & 0x0C) == 0x0C) return kBlue;
    return kBlack;
}

StyleFont& FontFor(std::map<int, StyleFont>& fonts, ImageSurface& surface, const Options& o, std::uint8_t format) {
    // Keyed by the low five format bits, so records that differ only in alignment bits share one
    // font.
    StyleFont& style = fonts[format & 0x1F];
    if (!style.font) {
        FontRequest request;
        request.face = QString::fromStdString(o.font).toStdU16String();
        request.height = StyleHeight(format, o.size);
        request.weight = (format & 0x08) ? 700 : 400;
        style.font = surface.CreateFont(request);
        // The new font stays selected only while its width table and metrics are read. The earlier
        // selection is then restored, so the caller's surface keeps its font.
        PlatformFont* previous = surface.SelectFont(style.font.get());
        MarkUnbuilt(style.table);
        BuildWidthTable(surface, style.table, false, o.base);
        style.lineHeight = surface.GetTextMetrics().height;
        surface.SelectFont(previous);
        // Only a Qt font can report a substitution; any other font passes without a warning.
        const auto* qtFont = dynamic_cast<const QtFont*>(style.font.get());
        if (qtFont && !qtFont->matchesRequest())
            std::fprintf(stderr, "font \"%s\" not found; drawing with \"%s\"\n", o.font.c_str(),
                         qtFont->familyName().toUtf8().constData());
    }
    return style;
}

// The width of `count` codes from `run`: by the width table for right-to-left text, by the
// surface for left-to-right text.
int RunWidth(ImageSurface& surface, const StyleFont& style, const std::uint8_t* run, int count, bool rightToLeft) {
    // The available width is set huge so the whole run fits, and width comes back as its full
    // measure.
    int width = 1 << 30;
    int fitting = count;
    if (rightToLeft) MeasureRunWithTable(&style.table, run, width, fitting);
    else MeasureRun(surface, run, width, fitting);
    return width;
}

// Breaks one text record into lines at spaces. Right-to-left text is read from its stored
// end, so each line is the stretch that reaches furthest left and still fits.
void BreakRecord(ImageSurface& surface, const StyleFont& style, const TextContext& context, const ParagraphRecord& r,
                 int width, std::vector<Line>& lines) {
    const std::uint8_t* text = r.text.data();
    const int n = static_cast<int>(r.text.size());
    const bool rtl = (r.format & kFormatRightToLeft) != 0;
    // The direction object lives for the whole call, so every measurement below is taken while it
    // exists.
    RightToLeftRun direction(context, rtl);
    auto fits = [&](int from, int to) { return RunWidth(surface, style, text + from, to - from, rtl) <= width; };
    int begin = 0, end = n;
    // Each pass emits one line and moves at least one character, since cut stays below end for
    // right-to-left text and above begin otherwise, so the loop ends. An empty record gives no
    // lines.
    while (begin < end) {
        // The first word is taken even when it is too wide; more words only while they fit.
        int cut = -1;
        if (rtl) {
            // Candidates are the record's start and each position after a space. The first
            // candidate from the end is always taken, and the scan stops at the first stretch that
            // is too wide. Example: "aa bb cc" with room for five characters tries 6, then 3 ("bb
            // cc", which fits), then 0 (too wide), so the line is "bb cc".
            for (int probe = end - 1; probe >= begin; --probe) {
                if (probe != begin && text[probe - 1] != ' ') continue;
                if (cut >= 0 && !fits(probe, end)) break;
                cut = probe;
            }
            lines.push_back({std::size_t(r.textOffset() + cut), end - cut, r.format});
            end = cut;
            while (end > begin && text[end - 1] == ' ') --end;
        } else {
            // The left-to-right mirror of the above: candidates are each space and the record's
            // end, and the first one is always taken.
            for (int probe = begin + 1; probe <= end; ++probe) {
                if (probe != end && text[probe] != ' ') continue;
                if (cut >= 0 && !fits(begin, probe)) break;
                cut = probe;
            }
            lines.push_back({std::size_t(r.textOffset() + begin), cut - begin, r.format});
            begin = cut;
            while (begin < end && text[begin] == ' ') ++begin;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    Options o;
    if (!ParseOptions(argc, argv, o)) {
        std::fprintf(
            stderr,
            "usage: lumenta-render-text [--font FAMILY] [--size PX] [--base 97|224|1488] [--reverse]\n"
            "         [--width PX] [--boxes] (--lesson N [--paragraphs K] | --text UTF8 | --codes \"C C ..\")\n"
            "         --out FILE.png\n");
        return 2;
    }
    const TextContext context{o.base, o.reverse};
    // Set before any stream is measured or drawn.
    SharedConversionBuffer().base = kBaseLetterCode;

    const std::vector<std::uint8_t> stream = SourceStream(o);
    if (stream.empty()) {
        std::fprintf(stderr, "no such lesson: %d\n", o.lesson);
        return 1;
    }
    // A one-pixel-high surface serves only for measuring, because the image height is known only
    // after every line is laid out.
    ImageSurface measure(QSize(o.width, 1));
    std::map<int, StyleFont> fonts;
    std::vector<Line> lines;
    const int textWidth = o.width - 2 * kMargin;
    for (const ParagraphRecord& r : Paragraphs(stream)) {
        StyleFont& style = FontFor(fonts, measure, o, r.format);
        if (r.isRule()) {
            // A second value above 160 is a percentage in steps of two; otherwise it is pixels.
            // Example: 185 on a 624-pixel text width gives 25 × 624 × 2 / 100 = 312.
            lines.push_back(
                {r.offset, 0, r.format, r.second > 160 ? (r.second - 160) * textWidth * 2 / 100 : r.second});
        } else {
            measure.SelectFont(style.font.get());
            BreakRecord(measure, style, context, r, textWidth, lines);
        }
        // Adds an empty line of this style's height after the paragraph.
        if (r.format & kFormatSpaceAfter) lines.push_back({r.offset, 0, r.format, 0});
    }

    int height = 2 * kMargin;
    // Every font is already cached from the layout pass, so this only reads line heights.
    for (const Line& line : lines) height += FontFor(fonts, measure, o, line.format).lineHeight;
    ImageSurface surface(QSize(o.width, height));
    FillViewRect(surface, 0, 0, o.width, height, StockBrush::White);
    // Transparent, so drawn text does not paint a box over the white fill.
    surface.SetBackgroundMode(BackgroundMode::Transparent);
    int y = kMargin;
    for (const Line& line : lines) {
        StyleFont& style = FontFor(fonts, measure, o, line.format);
        surface.SelectFont(style.font.get());
        // Rules are never drawn right to left.
        const bool rtl = (line.format & kFormatRightToLeft) != 0 && line.ruleWidth < 0;
        const int align = line.format & 0x60;
        const int w = line.ruleWidth >= 0 ? std::min(line.ruleWidth, textWidth)
                                          : RunWidth(surface, style, stream.data() + line.offset, line.count, rtl);
        const int x = align == 0x20 ? kMargin + textWidth - w : align == 0x40 ? kMargin + (textWidth - w) / 2 : kMargin;
        // A rule is a one-pixel band across the middle of its line.
        if (line.ruleWidth > 0) {
            surface.FillRect({x, y + style.lineHeight / 2, x + w, y + style.lineHeight / 2 + 1}, kBlack);
        } else if (line.ruleWidth < 0) {
            surface.SetTextColour(StyleColour(line.format));
            RightToLeftRun direction(context, rtl);
            DrawRunInView(surface, style.table, stream.data() + line.offset, line.count, x, y, w, style.lineHeight);
            if (o.boxes) surface.FrameRect({x, y, x + w, y + style.lineHeight}, kRed);
        }
        // Every line, blank ones included, advances by its style's height, matching the total
        // summed before drawing.
        y += style.lineHeight;
    }
    if (!surface.image().save(QString::fromStdString(o.out))) {
        std::fprintf(stderr, "cannot write %s\n", o.out.c_str());
        return 1;
    }
    return 0;
}
