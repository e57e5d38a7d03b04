#pragma once
// The allocator of the shell, the settings readers, the index view and the search: a failure
// ends the run in order instead of letting the caller limp on.

#include <cstddef>

#include "platform/memory.h"
#include "shell/error_texts.h"

namespace lumenta {

// A block of `bytes` (contents undefined) from the one allocator, or nullptr after the
// out-of-memory message and ShutDown. Free it with Release.
void* AllocOrAbort(std::size_t bytes);

// The same, owned: empty after the message and ShutDown.
ByteBuffer AllocBufferOrAbort(std::size_t bytes);

// The out-of-memory message and ShutDown, for a block that came from elsewhere.
void EndRunOutOfMemory();

}  // namespace lumenta
