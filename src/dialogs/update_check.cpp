#include "dialogs/update_check.h"

#include <cstdio>

#include "platform/desktop.h"

namespace lumenta {

std::string FormEncode(std::string_view text) {
    std::string encoded;
    for (char c : text) {
        const auto unit = static_cast<unsigned char>(c);
        if (c == ' ') {
            encoded.push_back('+');
        } else if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '.' || c == '/') {
            encoded.push_back(c);
        } else {
            char escape[8];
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

void OpenWithShell(WindowHandle, std::string_view address) {
    // The desktop reports its own failures, or none; the reader has nothing to add.
    static_cast<void>(OpenAddress(address));
}

void CheckForUpdate(WindowHandle owner) {
    if (std::optional<std::string> address = UpdateAddress()) OpenWithShell(owner, *address);
}

void OpenPublisherSite(WindowHandle owner) { OpenWithShell(owner, kPublisherSite); }

}  // namespace lumenta
