/*
 * Runs Find All: FindAllRun loads lessons in turn through its source, and FindInLesson repeats
 * SearchText from each lesson's start, going on each time from StartPastMatch until the lesson is
 * used up. When asked, ContextOfMatch then reads the words around each new match through
 * ReadingOrderText. FindAll drives one run to its end.
 */
#include "search/find_all.h"

#include <algorithm>

#include "store/lesson_store.h"
#include "text/reading_order.h"

namespace lumenta {
namespace {

static_assert(FindAllRun::kFindAllLessons == kLessonCount);

// Bytes read out on each side of a match; the paragraph's ends cap it.
constexpr std::size_t kContextBytes = 24 * 8;

std::u16string Trimmed(std::u16string text) {
    while (!text.empty() && text.front() == u' ') text.erase(text.begin());
    while (!text.empty() && text.back() == u' ') text.pop_back();
    return text;
}

// The first (or last) `words` words of `text`, split at spaces.
std::u16string FirstWords(const std::u16string& text, std::size_t words) {
    // Each round skips spaces, then one word: for " ab cd ef" and 2 words, end stops at 3, then at
    // 6, and the result is "ab cd".
    std::size_t end = 0, seen = 0;
    while (end < text.size() && seen < words) {
        while (end < text.size() && text[end] == u' ') ++end;
        while (end < text.size() && text[end] != u' ') ++end;
        ++seen;
    }
    return Trimmed(text.substr(0, end));
}

// Mirrors FirstWords from the end: for "ab cd ef" and 2 words, begin stops at 6, then at 3, giving
// "cd ef".
std::u16string LastWords(const std::u16string& text, std::size_t words) {
    std::size_t begin = text.size(), seen = 0;
    while (begin > 0 && seen < words) {
        while (begin > 0 && text[begin - 1] == u' ') --begin;
        while (begin > 0 && text[begin - 1] != u' ') --begin;
        ++seen;
    }
    return Trimmed(text.substr(begin));
}

}  // namespace

std::uint16_t StartPastMatch(std::span<const std::uint8_t> text, std::uint16_t matchStart) {
    for (const ParagraphRecord& record : Paragraphs(text)) {
        const std::size_t first = record.textOffset();
        if (matchStart < first || matchStart >= first + record.text.size()) continue;
        // The search looks downward from its start, so one byte below the match's first byte finds
        // only matches that begin lower: a paragraph whose text fills 40..59 and a match at 45
        // give 44.
        if (matchStart > first) return static_cast<std::uint16_t>(matchStart - 1);
        // A match at 40, the paragraph's first text byte, leaves nothing below it in that
        // paragraph, so the search goes on at the next record.
        return static_cast<std::uint16_t>(std::min<std::size_t>(record.next(), kStartBeyondText));
    }
    return kStartBeyondText;
}

void FindInLesson(std::span<const std::uint8_t> text, const SearchPattern& pattern, std::uint16_t lesson,
                  std::vector<FoundMatch>& out) {
    if (pattern.empty()) return;
    std::uint16_t start = 0;
    for (;;) {
        std::uint16_t length = 0;
        const std::uint16_t anchor = SearchText(text, start, pattern, &length);
        if (anchor == 0) return;
        FoundMatch found;
        found.lesson = lesson;
        // The anchor is the match's highest byte, and the length counts down from it: anchor 50
        // and length 3 give bytes 48..50, with the end at 51.
        found.matchStart = static_cast<std::uint16_t>(anchor - length + 1);
        found.matchEnd = static_cast<std::uint16_t>(anchor + 1);
        out.push_back(found);
        // Each start lies below the match before it in its paragraph, or in a later paragraph:
        // the walk moves on every time and ends.
        start = StartPastMatch(text, found.matchStart);
        if (start == kStartBeyondText) return;
    }
}

MatchContext ContextOfMatch(std::span<const std::uint8_t> text, const FoundMatch& match, std::size_t words) {
    MatchContext context;
    for (const ParagraphRecord& record : Paragraphs(text)) {
        const std::size_t first = record.textOffset();
        const std::size_t end = first + record.text.size();
        if (match.matchStart < first || match.matchEnd > end || match.matchStart >= match.matchEnd) continue;
        const bool rightToLeft = (record.format & kFormatRightToLeft) != 0;
        const auto piece = [&](std::size_t from, std::size_t to) {
            return ReadingOrderText(text.subspan(from, to - from), rightToLeft);
        };
        // A few words lie well within this many bytes each side; the rest of a long paragraph
        // need not be read out.
        const std::size_t lowFrom = match.matchStart - std::min<std::size_t>(match.matchStart - first, kContextBytes);
        const std::u16string low = piece(lowFrom, match.matchStart);
        const std::u16string high = piece(match.matchEnd, std::min(end, match.matchEnd + kContextBytes));
        context.match = piece(match.matchStart, match.matchEnd);
        // Right-to-left text is stored in display order: what is read first lies higher.
        const std::u16string& readBefore = rightToLeft ? high : low;
        const std::u16string& readAfter = rightToLeft ? low : high;
        context.before = LastWords(readBefore, words);
        context.after = FirstWords(readAfter, words);
        // Only the first paragraph that holds the whole match is read; if none does, the context
        // stays empty.
        break;
    }
    return context;
}

FindAllRun::FindAllRun(std::span<const char> stored, LessonSource lessons, bool withContext)
    : pattern_(stored.empty() ? SearchPattern{} : MakeSearchPattern(stored)),
      lessons_(lessons ? lessons : [](int number) { return LoadRecord(number); }),
      withContext_(withContext) {}

bool FindAllRun::Step(int lessonCount, std::vector<FoundMatch>& out) {
    // A lesson that fails to load is passed over and not retried, since the loop's step still
    // advances.
    for (int k = 0; k < lessonCount && !Done(); ++k, ++nextLesson_) {
        const ParagraphStream text = lessons_(nextLesson_);
        if (!text) continue;
        // Context is filled only for this lesson's matches, while its text is still loaded.
        const std::size_t first = out.size();
        FindInLesson(text.bytes(), pattern_, static_cast<std::uint16_t>(nextLesson_), out);
        if (withContext_)
            for (std::size_t i = first; i < out.size(); ++i) out[i].context = ContextOfMatch(text.bytes(), out[i]);
    }
    return !Done();
}

std::vector<FoundMatch> FindAll(std::span<const char> stored, LessonSource lessons) {
    std::vector<FoundMatch> out;
    FindAllRun run(stored, lessons);
    // A step of kFindAllLessons covers every lesson, so the first call already ends the run.
    while (run.Step(FindAllRun::kFindAllLessons, out)) {
    }
    return out;
}

}  // namespace lumenta
