#pragma once
// Reading the quoted includes of the source tree and judging them against the layer order.

#include <filesystem>
#include <string>
#include <vector>

namespace lumenta::testing {

// One include that breaks the layer order, with where it stands.
struct LayerBreach {
    std::string file;  // relative to the scanned root, with forward slashes
    int line = 0;
    std::string text;  // what is wrong, for the failure message
};

// Every include under `root` (a src/ folder) that names a folder higher in `order` than the one
// the including file lives in, a folder outside the order, or Qt (or its backend) outside
// platform/qt. Folders rank by their place in `order`; an include's first part names its folder.
std::vector<LayerBreach> FindLayerBreaches(const std::filesystem::path& root, const std::vector<std::string>& order);

std::string Describe(const std::vector<LayerBreach>& breaches);

}  // namespace lumenta::testing
