/*
 * Bytes loads a lesson through the source on its first request, copies the stream into shared
 * blocks through Keep and caches the view by number; later calls return that view.
 */
#include "search/decoded_lessons.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace lumenta {
namespace {

ParagraphStream StoredLesson(int number) { return LoadRecord(number); }

}  // namespace

DecodedLessons::DecodedLessons() : DecodedLessons(StoredLesson) {}

DecodedLessons::DecodedLessons(LessonSource source) : source_(source) {}

std::span<const std::uint8_t> DecodedLessons::Bytes(int number) {
    if (number < 1 || number > kLessonCount) return {};
    std::span<const std::uint8_t>& lesson = lessons_[static_cast<std::size_t>(number - 1)];
    if (lesson.empty()) {
        const ParagraphStream decoded = source_(number);
        // A lesson that fails to load, comes back empty or finds no room leaves its slot empty, so
        // the next call tries again and the counts stay unchanged.
        if (!decoded || decoded.size() == 0) return {};
        lesson = Keep(decoded.bytes());
        if (lesson.empty()) return {};
        bytesHeld_ += lesson.size();
        ++lessonsHeld_;
    }
    return lesson;
}

std::span<const std::uint8_t> DecodedLessons::Keep(std::span<const std::uint8_t> lesson) {
    if (blocks_.empty() || blocks_.back().size() - blockUsed_ < lesson.size()) {
        // The block is at least the lesson's size, so a lesson over 256 KB gets a block of its
        // own. The rest of the previous block stays unused: 7144 bytes free and a 10000-byte
        // lesson start a fresh 262144-byte block.
        ByteBuffer block = ByteBuffer::Allocate(std::max(kBlockBytes, lesson.size()));
        if (!block) return {};
        blocks_.push_back(std::move(block));
        blockUsed_ = 0;
    }
    std::uint8_t* at = blocks_.back().data() + blockUsed_;
    std::memcpy(at, lesson.data(), lesson.size());
    blockUsed_ += lesson.size();
    return {at, lesson.size()};
}

}  // namespace lumenta
