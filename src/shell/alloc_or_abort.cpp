#include "shell/alloc_or_abort.h"

#include "platform/message_box.h"
#include "shell/shutdown.h"

namespace lumenta {
namespace {

void ReportAndEnd() {
    ShowMessageBox(nullptr, kOutOfMemoryText, kErrorCaption, MessageButtons::Ok, MessageIcon::Stop);
    ShutDown();
}

}  // namespace

void* AllocOrAbort(std::size_t bytes) {
    void* block = Allocate(bytes);
    if (!block) ReportAndEnd();
    return block;
}

ByteBuffer AllocBufferOrAbort(std::size_t bytes) {
    ByteBuffer buffer = ByteBuffer::Allocate(bytes);
    if (!buffer) ReportAndEnd();
    return buffer;
}

}  // namespace lumenta
