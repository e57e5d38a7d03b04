#pragma once
// Resources that travel inside the program, found by type and 16-bit identifier.

#include <cstdint>
#include <optional>
#include <span>

namespace lumenta {

enum class ResourceType : std::uint8_t { RawData, Dialog, Bitmap, Icon, String, Menu };

struct ResourceItem {
    ResourceType type;
    std::uint16_t id;
    std::span<const std::uint8_t> bytes;
};

// The item's bytes, or nothing when the program carries no such item. The bytes stay valid
// for the whole run.
std::optional<std::span<const std::uint8_t>> FindResource(ResourceType type, std::uint16_t id);

// Every item the program carries, in catalogue order.
std::span<const ResourceItem> ProgramResources();

// Test hook: while alive, FindResource looks in `items` only, as if they were the program's.
class ResourceOverride {
public:
    explicit ResourceOverride(std::span<const ResourceItem> items);
    ~ResourceOverride();
    ResourceOverride(const ResourceOverride&) = delete;
    ResourceOverride& operator=(const ResourceOverride&) = delete;

private:
    std::span<const ResourceItem> saved_;
    bool savedActive_;
};

}  // namespace lumenta
