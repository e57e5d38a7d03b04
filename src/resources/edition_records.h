#pragma once
// The edition compiled into the program: its stored records and its footer block. Generated
// at build time from content/ by the edition builder.

#include <cstdint>
#include <span>

#include "resources/resources.h"

namespace lumenta {

// The stored records (raw-data items 1001..1267 and 32767), in identifier order.
std::span<const ResourceItem> EditionRecords();

// The footer block appended to every lesson: paragraph records and their closing zero byte.
std::span<const std::uint8_t> FooterBlock();

}  // namespace lumenta
