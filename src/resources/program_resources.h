#pragma once
// The program's own items beside the edition's records and the pictures: the dialog templates.

#include <cstdint>
#include <span>

#include "resources/resources.h"

namespace lumenta {

inline constexpr std::uint16_t kAboutDialogId = 103;
inline constexpr std::uint16_t kFontChooserDialogId = 105;
inline constexpr std::uint16_t kSearchDialogId = 115;
inline constexpr std::uint16_t kChooseSectionDialogId = 118;

std::span<const ResourceItem> ProgramOwnResources();

}  // namespace lumenta
