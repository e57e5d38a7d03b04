#pragma once
// Finding messages whose payload is cast by hand. The window system hands each payload with its
// own type; only platform/qt, where Qt's events become messages, may cast anything of a message.

#include <filesystem>
#include <vector>

#include "layers/include_scan.h"

namespace lumenta::testing {

// Every line under `root` (a src/ folder), outside platform/qt, that packs or unpacks a message
// by hand: the two-word parameters (LParam, WParam), or a reinterpret_cast or a pointer
// static_cast of a message, its payload or a creation parameter.
std::vector<LayerBreach> FindPayloadCasts(const std::filesystem::path& root);

}  // namespace lumenta::testing
