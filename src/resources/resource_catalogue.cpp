#include "platform/resource_catalogue.h"

#include "store/edition_records.h"

namespace lumenta {

std::span<const ResourceItem> ResourceCatalogue() { return EditionRecords(); }

}  // namespace lumenta
