#pragma once
// The catalogue of resources compiled into the program: the stored records of the edition
// (generated at build time) and the program's own items.

#include <span>

#include "resources/resources.h"

namespace lumenta {

std::span<const ResourceItem> ResourceCatalogue();

}  // namespace lumenta
