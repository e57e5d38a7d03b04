#pragma once
// Where each lesson was left, and the lessons visited in this run to go back and forward
// through. A place is the stream offset of the top line's first code, so it holds whatever
// the font, the window or the column.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace lumenta {

struct LessonPlace {
    std::uint16_t lesson = 0;  // 1..267
    std::uint16_t anchor = 0;  // stream offset of the top line
    friend bool operator==(const LessonPlace&, const LessonPlace&) = default;
};

// The places of the lessons read last, the newest first, one per lesson.
class LessonPlaces {
public:
    static constexpr std::size_t kLimit = 100;

    // Makes `place` its lesson's and the newest; the oldest beyond the limit goes.
    void Remember(LessonPlace place);
    std::optional<std::uint16_t> AnchorOf(std::uint16_t lesson) const;
    std::span<const LessonPlace> All() const { return places_; }

    // Four bytes a place, newest first: lesson and anchor, each little-endian.
    std::vector<std::uint8_t> Encode() const;
    // What a stored value holds: lessons outside 1..lessonCount, repeats, a cut-off tail and
    // places beyond the limit are left out.
    static LessonPlaces Decode(std::span<const std::uint8_t> bytes, int lessonCount);

private:
    std::vector<LessonPlace> places_;
};

// The lessons visited, as a browser keeps pages: a jump clears the way forward.
class VisitHistory {
public:
    static constexpr std::size_t kLimit = 100;

    // The reader leaves `from` for another lesson.
    void Jumped(LessonPlace from);
    // The place to go back (or forward) to, leaving `current` on the other side; none at the end.
    std::optional<LessonPlace> Back(LessonPlace current);
    std::optional<LessonPlace> Forward(LessonPlace current);
    bool CanGoBack() const { return !back_.empty(); }
    bool CanGoForward() const { return !forward_.empty(); }

private:
    std::vector<LessonPlace> back_;     // the newest last
    std::vector<LessonPlace> forward_;  // the nearest last
};

}  // namespace lumenta
