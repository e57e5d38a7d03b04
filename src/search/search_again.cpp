#include "search/search_again.h"

#include <algorithm>
#include <span>
#include <utility>

#include "platform/dialog.h"
#include "search/matcher.h"
#include "store/lesson_store.h"
#include "view/line_layout.h"
#include "view/page_drawing.h"
#include "view/text_view.h"
#include "view/title_banner.h"

namespace lumenta {
namespace {

// A start inside the hit's own paragraph must lie below the hit: a start at or above it, or
// before the paragraph's text (which scans it whole), would find the same hit again, and
// Search Again would never leave it.
std::uint16_t PastTheHit(std::span<const std::uint8_t> text, std::uint16_t matchStart, std::uint16_t start) {
    for (const ParagraphRecord& record : Paragraphs(text)) {
        const std::size_t first = record.textOffset();
        const std::size_t terminator = first + record.text.size();
        if (matchStart < first || matchStart > terminator) continue;
        const bool inHeader = start >= record.offset && start < first;
        const bool notBelowHit = start >= matchStart && start <= terminator;
        if (!inHeader && !notBelowHit) return start;
        if (matchStart > first) return static_cast<std::uint16_t>(matchStart - 1);
        return static_cast<std::uint16_t>(std::min<std::size_t>(record.next(), kStartBeyondText));
    }
    return start;
}

}  // namespace

std::uint16_t SearchStartOffset(const TextView& view) {
    const LineRecord* lines = view.lines.get();
    const int count = lines ? view.lineCount : 0;
    auto lineAt = [&](int i) -> const LineRecord* { return i < count && lines[i].flags != 0 ? &lines[i] : nullptr; };
    int j = 0;
    int visual = 0;
    while (lineAt(j) && visual < view.topLine) {
        visual += (lines[j].flags & kFormatSpaceAfter) ? 2 : 1;
        ++j;
    }
    // No line at the top (an empty layout, or the page beyond its end) reads as the closing record.
    const LineRecord* top = lineAt(j);
    const int topOffset = top ? top->offset : 0;
    const int topEnd = top ? top->offset + top->length : 0;
    if ((view.matchEnd >= topOffset && view.matchEnd <= topEnd) || view.topLine >= view.maxTopLine) {
        std::uint16_t start = 0;
        if (view.matchStart == topOffset) {
            // After the last line there is nothing left of this text to search.
            const LineRecord* next = top ? lineAt(j + 1) : nullptr;
            start = next ? static_cast<std::uint16_t>(next->offset + next->length) : kStartBeyondText;
        } else {
            start = static_cast<std::uint16_t>(view.matchStart - 1);
        }
        if (view.matchStart != 0) start = PastTheHit(view.text.bytes(), view.matchStart, start);
        return start;
    }
    return static_cast<std::uint16_t>(topEnd - 1);
}

int ShowSearchHit(SearchReader& reader, WindowHandle owner, TextView& view, std::uint16_t anchor,
                  std::uint16_t length) {
    ScrollToOffset(&view, anchor);
    reader.RedrawView();
    view.matchStart = static_cast<std::uint16_t>(anchor - length + 1);
    view.matchEnd = static_cast<std::uint16_t>(anchor + 1);
    DrawPage(&view, true);
    reader.UpdateBookmarkCheck(owner);
    DrawTitleBanner(&view);
    return 1;
}

int SearchAgain(SearchReader& reader, std::span<const char> pattern, WindowHandle owner) {
    DecodedLessons once;
    return SearchAgain(reader, pattern, owner, once);
}

int SearchAgain(SearchReader& reader, std::span<const char> pattern, WindowHandle owner, LessonSource lessons) {
    DecodedLessons once(lessons);
    return SearchAgain(reader, pattern, owner, once);
}

int SearchAgain(SearchReader& reader, std::span<const char> stored, WindowHandle owner, DecodedLessons& lessons) {
    if (stored.empty() || stored[0] == 0) return 0;
    const SearchPattern pattern = MakeSearchPattern(stored);
    if (!pattern.empty()) {
        std::uint16_t length = 0;
        TextView* view = reader.View();
        if (view && view->text) {
            const std::uint16_t hit = SearchText(view->text.bytes(), SearchStartOffset(*view), pattern, &length);
            if (hit != 0) return ShowSearchHit(reader, owner, *view, hit, length);
        }
        const int current = reader.Lesson();
        for (int step = 1; step <= kLessonCount; ++step) {
            // Counted steps: a current lesson outside 1..267 still ends the round.
            const int number = (current - 1 + step) % kLessonCount + 1;
            if (number == current) break;
            const std::span<const std::uint8_t> text = lessons.Bytes(number);
            if (text.empty()) continue;
            const std::uint16_t hit = SearchText(text, 0, pattern, &length);
            if (hit == 0) continue;
            // A copy the store cannot allocate counts as a lesson not loaded.
            ParagraphStream shown = ParagraphStream::Copy(text);
            if (shown && reader.ShowLesson(static_cast<std::uint16_t>(number), std::move(shown)))
                return ShowSearchHit(reader, owner, *reader.View(), hit, length);
        }
        view = reader.View();
        if (view && view->text) {
            const std::uint16_t hit = SearchText(view->text.bytes(), 0, pattern, &length);
            if (hit != 0) return ShowSearchHit(reader, owner, *view, hit, length);
        }
    }
    ShowMessageBox(owner, Shown(kNotFoundText), kNotFoundCaption);
    return 0;
}

}  // namespace lumenta
