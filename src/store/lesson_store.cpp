#include "store/lesson_store.h"

#include <algorithm>

#include "platform/resources.h"
#include "store/big_endian.h"
#include "store/decompress.h"
#include "store/footer.h"

namespace lumenta {

ByteBuffer UnpackBody(std::span<const std::uint8_t> body, std::uint16_t bodyLength, StoreError* slot) {
    // A body shorter than its two lengths is as bad as a short body length.
    if (bodyLength < 5 || body.size() < 4) {
        Report(slot, StoreError::BadHeader);
        return {};
    }
    const std::uint16_t compressed = ReadBigEndian16(body.data());
    const std::uint16_t expected = ReadBigEndian16(body.data() + 2);
    if (compressed == 0) {
        Report(slot, StoreError::BadHeader);
        return {};
    }
    // N may claim more than the record holds: decompress what is there, and a stream that
    // needs more runs short.
    const std::size_t available = std::min<std::size_t>(compressed, body.size() - 4);
    return Decompress(body.subspan(4, available), expected, slot);
}

ParagraphStream LoadRecord(int number, StoreError* slot) {
    if (number < 1) return {};
    const auto id = static_cast<std::uint16_t>(number + kRecordIdentifierOffset);
    const auto record = FindResource(ResourceType::RawData, id);
    if (!record) {
        Report(slot, StoreError::NoRecord);
        return {};
    }
    if (record->empty()) {
        Report(slot, StoreError::Unloadable);
        return {};
    }
    if (record->size() < kRecordHeaderSize) {
        Report(slot, StoreError::BadHeader);
        return {};
    }
    const std::uint16_t bodyLength = ReadBigEndian16(record->data());
    // The field is checked but does not limit the read: the record's own size says what it holds.
    ByteBuffer body = UnpackBody(record->subspan(kRecordHeaderSize), bodyLength, slot);
    if (!body) return {};
    if (number <= kLessonCount) return AppendFooter(std::move(body));
    return body;
}

}  // namespace lumenta
