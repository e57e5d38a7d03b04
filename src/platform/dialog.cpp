#include "platform/dialog.h"

#include <optional>
#include <span>
#include <string_view>

#include "platform/resources.h"

namespace lumenta {

LResult RunDialog(WindowHandle owner, std::uint16_t templateId, WindowProc procedure, std::any parameter) {
    std::optional<std::span<const std::uint8_t>> bytes = FindResource(ResourceType::Dialog, templateId);
    if (!bytes) return -1;
    std::optional<DialogTemplate> parsed =
        ParseDialogTemplate({reinterpret_cast<const char*>(bytes->data()), bytes->size()});
    if (!parsed) return -1;
    return RunDialogFromTemplate(owner, *parsed, procedure, std::move(parameter));
}

}  // namespace lumenta
