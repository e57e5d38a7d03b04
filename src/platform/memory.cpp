/*
 * Counts every Allocate call and, while an AllocationFailure is alive, returns nullptr for the
 * chosen call, and with `every` set for each later one too, so a test can walk a caller through
 * each failure point. AllocationFailure restores the earlier settings when it ends, so hooks can
 * nest.
 */
#include "platform/memory.h"

#include <cstdlib>
#include <cstring>

namespace lumenta {
namespace {

// One user-interface thread: plain module state is enough.
std::size_t gCalls = 0;
std::size_t gFailAt = 0;  // 0: never
bool gFailEvery = false;

}  // namespace

void* Allocate(std::size_t bytes) noexcept {
    ++gCalls;
    if (gFailAt != 0 && (gCalls == gFailAt || (gFailEvery && gCalls > gFailAt))) return nullptr;
    // A zero-byte request asks malloc for one byte, so a success is never mistaken for the nullptr
    // that means failure.
    return std::malloc(bytes == 0 ? 1 : bytes);
}

void Release(void* block) noexcept { std::free(block); }

std::size_t AllocationCount() noexcept { return gCalls; }

ByteBuffer ByteBuffer::Allocate(std::size_t size) noexcept {
    ByteBuffer buffer;
    buffer.data_.reset(static_cast<std::uint8_t*>(lumenta::Allocate(size)));
    if (buffer.data_) buffer.size_ = size;
    return buffer;
}

ByteBuffer ByteBuffer::Copy(std::span<const std::uint8_t> bytes) noexcept {
    ByteBuffer buffer = Allocate(bytes.size());
    if (buffer && !bytes.empty()) std::memcpy(buffer.data(), bytes.data(), bytes.size());
    return buffer;
}

AllocationFailure::AllocationFailure(std::size_t nth, bool every) noexcept
    : savedNth_(gFailAt), savedEvery_(gFailEvery), savedCalls_(gCalls) {
    // Counts from now: with gCalls at 10 and nth 3, call 13 fails.
    gFailAt = nth == 0 ? 0 : gCalls + nth;
    gFailEvery = every;
}

AllocationFailure::~AllocationFailure() {
    gFailAt = savedNth_;
    gFailEvery = savedEvery_;
}

std::size_t AllocationFailure::calls() const noexcept { return gCalls - savedCalls_; }

}  // namespace lumenta
