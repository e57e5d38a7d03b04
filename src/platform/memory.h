#pragma once
// The one allocator. Every allocation that may fail goes through Allocate, so a test can
// make the Nth one fail and check what the caller does then.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <utility>
#include <vector>

namespace lumenta {

// Returns nullptr when the allocation fails (or a test made it fail). Never throws.
void* Allocate(std::size_t bytes) noexcept;
void Release(void* block) noexcept;

struct ReleaseBlock {
    void operator()(void* block) const noexcept { Release(block); }
};

// A standard allocator over Allocate: a container fails (std::bad_alloc) exactly where a test
// makes an allocation fail.
template <typename T>
struct BlockAllocator {
    using value_type = T;
    BlockAllocator() noexcept = default;
    template <typename U>
    BlockAllocator(const BlockAllocator<U>&) noexcept {}
    T* allocate(std::size_t count) {
        if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        void* block = Allocate(count * sizeof(T));
        if (!block) throw std::bad_alloc();
        return static_cast<T*>(block);
    }
    void deallocate(T* block, std::size_t) noexcept { Release(block); }
    template <typename U>
    bool operator==(const BlockAllocator<U>&) const noexcept {
        return true;
    }
};

template <typename T>
using BlockVector = std::vector<T, BlockAllocator<T>>;

// Hands out blocks as Allocate does (nullptr on failure); a caller may put in its own, to end
// the run on failure or to let a test fail chosen ones. Blocks are freed with Release.
using BlockSource = void* (*)(std::size_t bytes);

// `bytes` from `source`, or from Allocate when there is none.
inline void* AllocateFrom(BlockSource source, std::size_t bytes) { return source ? source(bytes) : Allocate(bytes); }

// A T made in a block from `source` (none: Allocate); nullptr when there was no block.
// ReleaseObject ends it.
template <typename T, typename... Args>
T* AllocateObject(BlockSource source, Args&&... args) {
    static_assert(alignof(T) <= alignof(std::max_align_t), "blocks are aligned for any plain type only");
    void* block = AllocateFrom(source, sizeof(T));
    return block ? new (block) T(std::forward<Args>(args)...) : nullptr;
}

template <typename T>
void ReleaseObject(T* object) noexcept {
    if (!object) return;
    object->~T();
    Release(object);
}

// Owner of a block from Allocate, with its size in bytes. Empty when the allocation failed.
class ByteBuffer {
public:
    ByteBuffer() = default;
    static ByteBuffer Allocate(std::size_t size) noexcept;
    // Allocates and copies; empty on failure.
    static ByteBuffer Copy(std::span<const std::uint8_t> bytes) noexcept;

    explicit operator bool() const noexcept { return data_ != nullptr; }
    std::uint8_t* data() noexcept { return data_.get(); }
    const std::uint8_t* data() const noexcept { return data_.get(); }
    std::size_t size() const noexcept { return size_; }
    std::span<std::uint8_t> bytes() noexcept { return {data_.get(), size_}; }
    std::span<const std::uint8_t> bytes() const noexcept { return {data_.get(), size_}; }
    std::uint8_t& operator[](std::size_t i) noexcept { return data_.get()[i]; }
    std::uint8_t operator[](std::size_t i) const noexcept { return data_.get()[i]; }

private:
    std::unique_ptr<std::uint8_t[], ReleaseBlock> data_;
    std::size_t size_ = 0;
};

// Test hook: while alive, the Nth call to Allocate from now on (1-based) fails, and with
// `every` set so does each one after it. Counts calls so tests can find N.
class AllocationFailure {
public:
    explicit AllocationFailure(std::size_t nth, bool every = false) noexcept;
    ~AllocationFailure();
    AllocationFailure(const AllocationFailure&) = delete;
    AllocationFailure& operator=(const AllocationFailure&) = delete;
    std::size_t calls() const noexcept;

private:
    std::size_t savedNth_;
    bool savedEvery_;
    std::size_t savedCalls_;
};

// Number of Allocate calls since start-up; lets a test find the allocation it wants to fail.
std::size_t AllocationCount() noexcept;

}  // namespace lumenta
