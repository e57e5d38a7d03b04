/*
 * Builds the distributor's update address from fixed parts, form-encoding the product name, and
 * hands addresses to the desktop's opener. When the desktop opens nothing, a message box shows the
 * address as selectable text instead. CheckForUpdate opens nothing when the address is too long.
 */
#include "dialogs/update_check.h"

#include <cstdio>
#include <utility>

#include "platform/desktop.h"
#include "platform/dialog.h"
#include "platform/ui_text.h"

namespace lumenta {

std::string FormEncode(std::string_view text) {
    std::string encoded;
    for (char c : text) {
        // The unsigned unit keeps bytes above 127 from being formatted as sign-extended values, so
        // each escape has exactly two digits.
        const auto unit = static_cast<unsigned char>(c);
        if (c == ' ') {
            encoded.push_back('+');
        } else if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '.' || c == '/') {
            encoded.push_back(c);
        } else {
            char escape[8];
            // For example, "Lumenta - 5765" becomes "Lumenta+%2D+5765".
            std::snprintf(escape, sizeof escape, "%%%.2X", unit);
            encoded += escape;
        }
    }
    return encoded;
}

std::optional<std::string> UpdateAddress(std::string_view site) {
    std::string address(site);
    address += kUpdatePath;
    address += FormEncode(kUpdateProduct);
    address += kUpdateVersion;
    // Every character of the address is ASCII: one UTF-16 unit each, and one for the terminator.
    if (address.size() + 1 > kUpdateAddressUnits) return std::nullopt;
    return address;
}

void OpenWithShell(WindowHandle owner, std::string_view address) {
    if (OpenAddress(address)) return;
    // Without a browser the address is still worth having: shown so that it can be copied.
    std::string text = Shown(Ui("OpenAddress", "No web browser could be opened for this address:\n\n%1"));
    // Only the first %1 is replaced; the translated text may place it anywhere or leave it out.
    if (const std::size_t at = text.find("%1"); at != std::string::npos) text.replace(at, 2, address);
    MessageBoxRequest request;
    request.owner = owner;
    request.text = std::move(text);
    request.caption = Shown(Ui("OpenAddress", "Web Browser"));
    request.icon = MessageIcon::Exclamation;
    request.selectableText = true;
    ShowMessageBox(request);
}

void CheckForUpdate(WindowHandle owner) {
    if (std::optional<std::string> address = UpdateAddress()) OpenWithShell(owner, *address);
}

void OpenPublisherSite(WindowHandle owner) { OpenWithShell(owner, kPublisherSite); }

}  // namespace lumenta
