/*
 * Runs dialogs read from resource templates and shows message boxes, writing a box to standard
 * error with a fixed answer while no MessageBoxes role is installed.
 */
#include "platform/dialog.h"

#include <cstdio>
#include <optional>
#include <span>
#include <string_view>

#include "platform/resources.h"

namespace lumenta {

// Returns -1 alike for a missing resource and for an unreadable template, so a caller cannot tell
// the two apart.
LResult RunDialog(WindowHandle owner, std::uint16_t templateId, WindowProc procedure, std::any parameter) {
    std::optional<std::span<const std::uint8_t>> bytes = FindResource(ResourceType::Dialog, templateId);
    if (!bytes) return -1;
    std::optional<DialogTemplate> parsed =
        ParseDialogTemplate({reinterpret_cast<const char*>(bytes->data()), bytes->size()});
    if (!parsed) return -1;
    return RunDialogFromTemplate(owner, *parsed, procedure, std::move(parameter));
}

MessageAnswer UnseenMessageBoxes::ShowMessageBox(const MessageBoxRequest& request) {
    // A caption "Save" with text "Done?" prints "Save: Done?"; an empty caption prints the text
    // alone.
    std::fprintf(stderr, "%s%s%s\n", request.caption.c_str(), request.caption.empty() ? "" : ": ",
                 request.text.c_str());
    switch (request.buttons) {
    case MessageButtons::Ok:
        return MessageAnswer::Ok;
    case MessageButtons::YesNoAlways:
        return MessageAnswer::No;
    // YesNoCancel ends here.
    default:
        return MessageAnswer::Cancel;
    }
}

MessageAnswer ShowMessageBox(WindowHandle owner, std::string_view text, std::string_view caption,
                             MessageButtons buttons, MessageIcon icon) {
    // The request built here has no Always text and text that cannot be selected.
    return ShowMessageBox(MessageBoxRequest{owner, std::string(text), std::string(caption), buttons, icon, {}});
}

MessageAnswer ShowMessageBox(const MessageBoxRequest& request) {
    if (MessageBoxes* boxes = InstalledRole<MessageBoxes>::Get()) return boxes->ShowMessageBox(request);
    UnseenMessageBoxes unseen;
    return unseen.ShowMessageBox(request);
}

}  // namespace lumenta
