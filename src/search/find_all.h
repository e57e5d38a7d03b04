#pragma once
// Every match of a pattern over the whole edition, in the order repeated Search Again shows
// them from the first lesson on: lesson by lesson, each lesson from its beginning, each next
// match just past the one before. The run goes in slices so that a caller can show the matches
// as they come and stay responsive.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "search/matcher.h"
#include "search/search_again.h"

namespace lumenta {

// The words around a match in reading order, from the paragraph that holds it.
struct MatchContext {
    std::u16string before;  // up to `words` words read before the match
    std::u16string match;
    std::u16string after;  // up to `words` words read after it
};

struct FoundMatch {
    std::uint16_t lesson = 0;
    std::uint16_t matchStart = 0;  // as the view's highlight: first stored byte
    std::uint16_t matchEnd = 0;    // one past the last stored byte
    MatchContext context;          // filled only by a run asked for it
};

// Where Search Again goes on in `text` after a match that starts at `matchStart`: just below it
// in its paragraph, or the next paragraph whole when the match opens its paragraph.
std::uint16_t StartPastMatch(std::span<const std::uint8_t> text, std::uint16_t matchStart);

// Appends every match in one lesson's text, in Search Again's order.
void FindInLesson(std::span<const std::uint8_t> text, const SearchPattern& pattern, std::uint16_t lesson,
                  std::vector<FoundMatch>& out);

MatchContext ContextOfMatch(std::span<const std::uint8_t> text, const FoundMatch& match, std::size_t words = 4);

// One Find All over lessons 1..267, run a few lessons at a time.
class FindAllRun {
public:
    // `stored` is the stored pattern (letter codes up to a 0); an empty pattern finds nothing.
    explicit FindAllRun(std::span<const char> stored, LessonSource lessons = nullptr, bool withContext = false);

    // Searches up to `lessonCount` more lessons and appends their matches to `out`; false once
    // every lesson has been searched.
    bool Step(int lessonCount, std::vector<FoundMatch>& out);
    bool Done() const { return nextLesson_ > kFindAllLessons || pattern_.empty(); }
    // Lessons searched so far.
    int LessonsSearched() const { return nextLesson_ - 1; }

    static constexpr int kFindAllLessons = 267;

private:
    SearchPattern pattern_;
    LessonSource lessons_;
    int nextLesson_ = 1;
    bool withContext_ = false;
};

// The whole run at once.
std::vector<FoundMatch> FindAll(std::span<const char> stored, LessonSource lessons = nullptr);

}  // namespace lumenta
