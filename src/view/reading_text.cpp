/*
 * Turns paragraph records and laid-out line records into plain reading-order text. Whole-stream
 * and single-paragraph text come straight from the records. ShownLinesText follows the page walk
 * from FindFirstVisibleLine and rebuilds each shown line from RunsOfLine.
 */
#include "view/reading_text.h"

#include <algorithm>

#include "text/reading_order.h"
#include "view/page_drawing.h"

namespace lumenta {
namespace {

void AppendRecord(std::u16string& out, const ParagraphRecord& record) {
    if (record.isRule() || record.text.empty()) return;
    out += ReadingOrderText(record.text, (record.format & kFormatRightToLeft) != 0);
    out += u'\n';
}

std::u16string LineText(const TextView& view, const LineRecord& line) {
    const LineRuns runs = RunsOfLine(view, line);
    const bool rightToLeft = (line.flags & kFormatRightToLeft) != 0;
    const std::uint8_t* end = view.text.data() + view.text.size();
    // Clips a run to the text's end. A null start, a count not above 0, or a start at or past the
    // end gives an empty span.
    auto bounded = [end](const std::uint8_t* start, int count) {
        if (!start || count <= 0 || start >= end) return std::span<const std::uint8_t>();
        const std::size_t room = static_cast<std::size_t>(end - start);
        return std::span<const std::uint8_t>(start, std::min(room, static_cast<std::size_t>(count)));
    };
    std::u16string text;
    if (line.hang != 0 && runs.word) {
        // The hanging word opens the paragraph, whichever side its strip is on.
        text = ReadingOrderText(bounded(runs.word, runs.wordLength), rightToLeft);
        text += u' ';
    }
    text += ReadingOrderText(bounded(runs.run, line.length), rightToLeft);
    return text;
}

}  // namespace

std::u16string StreamReadingText(std::span<const std::uint8_t> stream) {
    std::u16string out;
    for (const ParagraphRecord& record : Paragraphs(stream)) AppendRecord(out, record);
    return out;
}

std::u16string ParagraphReadingTextAt(std::span<const std::uint8_t> stream, std::uint16_t offset) {
    std::u16string out;
    for (const ParagraphRecord& record : Paragraphs(stream)) {
        // A record covers offsets from its own up to, but not including, the next record's.
        if (offset >= record.offset && offset < record.next()) {
            AppendRecord(out, record);
            break;
        }
    }
    return out;
}

std::u16string ViewCopyText(const TextView* view) {
    if (!view || !view->text) return {};
    // The match's start offset picks the paragraph.
    if (view->matchStart != 0 || view->matchEnd != 0)
        return ParagraphReadingTextAt(view->text.bytes(), view->matchStart);
    return StreamReadingText(view->text.bytes());
}

std::u16string ShownLinesText(TextView* view) {
    if (!view || !view->text || !view->lines) return {};
    PageStart at = FindFirstVisibleLine(*view);
    std::u16string out;
    for (int j = at.line; j < view->lineCount; ++j) {
        const LineRecord& line = view->lines[j];
        // Uses the same stop as WalkPage: the closing record, or a line taller than the room left.
        if (line.flags == 0 || at.room < line.height) break;
        if (!IsRuleLine(line)) {
            out += LineText(*view, line);
            out += u'\n';
        }
        // Rules give no text but still use up room.
        const int visual = (line.flags & kFormatSpaceAfter) ? 2 : 1;
        at.room -= line.height * visual;
    }
    return out;
}

}  // namespace lumenta
