// Arbitrary bytes as a compressed stream and as a stored record: the store must answer with a
// buffer or a code, and never touch memory outside the buffers (the sanitizers watch).
#include <cstdint>
#include <cstring>
#include <span>

#include "platform/dialog.h"
#include "platform/resources.h"
#include "store/decompress.h"
#include "store/lesson_store.h"

namespace {

using namespace lumenta;

void CheckStream(const ParagraphStream& stream) {
    if (!stream) return;
    const std::uint16_t length = StreamLength(stream.bytes());
    if (length >= stream.size()) __builtin_trap();
}

class SilentBoxes final : public MessageBoxes {
public:
    MessageAnswer ShowMessageBox(const MessageBoxRequest&) override { return MessageAnswer::Ok; }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A damaged record's box is answered at once, unseen: thousands of inputs show one each.
    static SilentBoxes silent;
    InstalledRole<MessageBoxes>::Install(&silent);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);

    // As a compressed stream: the first two bytes give U.
    if (size >= 2) {
        StoreError error = StoreError::None;
        const auto expected = static_cast<std::uint16_t>(data[0] << 8 | data[1]);
        const ByteBuffer plain = Decompress(input.subspan(2), expected, &error);
        if (plain && plain.size() != std::size_t{expected} + 2u) __builtin_trap();
        if (!plain && error == StoreError::None) __builtin_trap();
    }

    // As a stored lesson and as the stored index: decompress, walk, append the footer.
    const ResourceItem items[] = {{ResourceType::RawData, 1001, input}, {ResourceType::RawData, 32767, input}};
    ResourceOverride override(items);
    StoreError error = StoreError::None;
    CheckStream(LoadRecord(1, &error));
    const ParagraphStream index = LoadRecord(kIndexRecordNumber, &error);
    (void)index;
    return 0;
}
