#include "shell/alloc_or_abort.h"

#include "platform/dialog.h"
#include "shell/shutdown.h"

namespace lumenta {

void EndRunOutOfMemory() {
    ShowMessageBox(nullptr, Shown(kOutOfMemoryText), Shown(kErrorCaption), MessageButtons::Ok, MessageIcon::Stop);
    ShutDown();
}

void* AllocOrAbort(std::size_t bytes) {
    void* block = Allocate(bytes);
    if (!block) EndRunOutOfMemory();
    return block;
}

ByteBuffer AllocBufferOrAbort(std::size_t bytes) {
    ByteBuffer buffer = ByteBuffer::Allocate(bytes);
    if (!buffer) EndRunOutOfMemory();
    return buffer;
}

}  // namespace lumenta
