/*
 * FindResource scans the compiled catalogue in order, or, while a ResourceOverride lives, only the
 * items given to it. Each override saves the state it replaces and puts it back when destroyed, so
 * overrides nest when they end in reverse order.
 */
#include "resources/resources.h"

#include "resources/resource_catalogue.h"

namespace lumenta {
namespace {

std::span<const ResourceItem> gOverride;
// The flag is kept apart from the span so that an empty override still hides the catalogue and
// finds nothing.
bool gOverrideActive = false;

}  // namespace

std::span<const ResourceItem> ProgramResources() { return ResourceCatalogue(); }

std::optional<std::span<const std::uint8_t>> FindResource(ResourceType type, std::uint16_t id) {
    for (const ResourceItem& item : gOverrideActive ? gOverride : ProgramResources()) {
        if (item.type == type && item.id == id) return item.bytes;
    }
    return std::nullopt;
}

ResourceOverride::ResourceOverride(std::span<const ResourceItem> items)
    : saved_(gOverride), savedActive_(gOverrideActive) {
    gOverride = items;
    gOverrideActive = true;
}

ResourceOverride::~ResourceOverride() {
    gOverride = saved_;
    gOverrideActive = savedActive_;
}

}  // namespace lumenta
