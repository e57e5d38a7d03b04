/*
 * Joins every part's items into one list, built on the first call and kept for the rest of the
 * run.
 */
#include "resources/resource_catalogue.h"

#include <vector>

#include "resources/edition_records.h"
#include "resources/image_resources.h"
#include "resources/keyboard_image.h"
#include "resources/program_resources.h"

namespace lumenta {

std::span<const ResourceItem> ResourceCatalogue() {
    static const std::vector<ResourceItem> catalogue = [] {
        std::vector<ResourceItem> items;
        // FindResource returns the first item that matches, so an earlier part here shadows a
        // later one with the same type and id.
        for (auto part : {EditionRecords(), ImageResources(), KeyboardImageResources(), ProgramOwnResources()})
            items.insert(items.end(), part.begin(), part.end());
        return items;
    }();
    return catalogue;
}

}  // namespace lumenta
