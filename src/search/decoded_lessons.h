#pragma once
// The lessons a search has decoded, kept for the rest of the run: a search that leaves the
// current lesson decodes each other lesson once, and every later search scans the same bytes.
// The whole edition decoded takes about 2.5 MB.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "store/lesson_store.h"
#include "store/paragraph_stream.h"

namespace lumenta {

// Gives lesson `number` as a new stream, or none when it cannot be loaded.
using LessonSource = ParagraphStream (*)(int number);

class DecodedLessons {
public:
    // From the stored edition.
    DecodedLessons();
    explicit DecodedLessons(LessonSource source);
    DecodedLessons(DecodedLessons&&) = default;
    DecodedLessons& operator=(DecodedLessons&&) = default;

    // Lesson `number`'s stream, decoded on the first call; empty when the number is outside
    // 1..kLessonCount or the lesson cannot be loaded (asked again next time). The bytes stay
    // valid as long as this object.
    std::span<const std::uint8_t> Bytes(int number);

    // The decoded bytes held, and how many lessons they are; the blocks that hold them may be
    // up to a lesson's size larger each.
    std::size_t BytesHeld() const { return bytesHeld_; }
    int LessonsHeld() const { return lessonsHeld_; }

private:
    // Lessons are copied into large blocks one after the other, so that the buffers the store
    // decodes into are freed and used again for the next lesson instead of scattering the heap.
    static constexpr std::size_t kBlockBytes = 256 * 1024;
    std::span<const std::uint8_t> Keep(std::span<const std::uint8_t> lesson);

    LessonSource source_;
    std::array<std::span<const std::uint8_t>, kLessonCount> lessons_{};
    std::vector<ByteBuffer> blocks_;
    std::size_t blockUsed_ = 0;
    std::size_t bytesHeld_ = 0;
    int lessonsHeld_ = 0;
};

}  // namespace lumenta
