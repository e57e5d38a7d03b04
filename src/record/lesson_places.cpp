/*
 * Keeps two kinds of lesson places. LessonPlaces holds them newest first, one per lesson, with a
 * byte form for storage. VisitHistory holds back and forward stacks. Both stop at 100 entries and
 * drop the oldest past that; Remember and Jumped ignore lesson 0.
 */
#include "record/lesson_places.h"

#include <algorithm>

namespace lumenta {
namespace {

// Appends at the back and, past `limit`, erases the front, the oldest entry: with a limit of 100
// the 101st push drops element 0.
void Push(std::vector<LessonPlace>& stack, LessonPlace place, std::size_t limit) {
    stack.push_back(place);
    if (stack.size() > limit) stack.erase(stack.begin());
}

// Takes the newest entry of `from` and stores `current` on `to`, so going back and then forward
// returns to `current`. Nothing moves when `from` is empty.
std::optional<LessonPlace> Pop(std::vector<LessonPlace>& from, std::vector<LessonPlace>& to, LessonPlace current,
                               std::size_t limit) {
    if (from.empty()) return std::nullopt;
    const LessonPlace place = from.back();
    from.pop_back();
    Push(to, current, limit);
    return place;
}

}  // namespace

void LessonPlaces::Remember(LessonPlace place) {
    if (place.lesson == 0) return;
    // Dropping any earlier entry of the same lesson before inserting keeps one place per lesson;
    // the resize below then trims the oldest tail.
    std::erase_if(places_, [&](const LessonPlace& p) { return p.lesson == place.lesson; });
    places_.insert(places_.begin(), place);
    if (places_.size() > kLimit) places_.resize(kLimit);
}

std::optional<std::uint16_t> LessonPlaces::AnchorOf(std::uint16_t lesson) const {
    for (const LessonPlace& place : places_)
        if (place.lesson == lesson) return place.anchor;
    return std::nullopt;
}

std::vector<std::uint8_t> LessonPlaces::Encode() const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(places_.size() * 4);
    for (const LessonPlace& place : places_) {
        for (std::uint16_t value : {place.lesson, place.anchor}) {
            bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
            bytes.push_back(static_cast<std::uint8_t>(value >> 8));
        }
    }
    return bytes;
}

LessonPlaces LessonPlaces::Decode(std::span<const std::uint8_t> bytes, int lessonCount) {
    LessonPlaces decoded;
    // Reads four bytes at a time, so a trailing one to three bytes are ignored: ten bytes give two
    // places.
    for (std::size_t at = 0; at + 4 <= bytes.size() && decoded.places_.size() < kLimit; at += 4) {
        const auto lesson = static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
        const auto anchor = static_cast<std::uint16_t>(bytes[at + 2] | bytes[at + 3] << 8);
        // An earlier, newer copy is already present, so of repeated lessons the first in the bytes
        // is kept.
        if (lesson < 1 || lesson > lessonCount || decoded.AnchorOf(lesson)) continue;
        decoded.places_.push_back({lesson, anchor});
    }
    return decoded;
}

void VisitHistory::Jumped(LessonPlace from) {
    if (from.lesson == 0) return;
    Push(back_, from, kLimit);
    forward_.clear();
}

std::optional<LessonPlace> VisitHistory::Back(LessonPlace current) { return Pop(back_, forward_, current, kLimit); }

std::optional<LessonPlace> VisitHistory::Forward(LessonPlace current) { return Pop(forward_, back_, current, kLimit); }

}  // namespace lumenta
