#pragma once
// Leaving the reader for the web: the publisher's site and the distributor's update page,
// opened by the desktop's own handler for addresses. The reader downloads nothing itself.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/handles.h"

namespace lumenta {

inline constexpr std::string_view kPublisherSite = "http://www.verdanto.example/";
inline constexpr std::string_view kDistributorSite = "http://updates.quorvane.example";
inline constexpr std::string_view kUpdatePath = "/cgi-bin/upgrade?p=arm/";
inline constexpr std::string_view kUpdateProduct = "Verdanto/Lumenta - 5765 (yid)";
inline constexpr std::string_view kUpdateVersion = "&v=1.84a";
// The address with its terminator must fit this many UTF-16 units.
inline constexpr std::size_t kUpdateAddressUnits = 200;

// Form encoding: a space becomes "+", digits, letters, "." and "/" stay, anything else is
// "%" and two upper-case hexadecimal digits.
std::string FormEncode(std::string_view text);
// The update page's address for this product and version on `site`; none when it would not
// fit kUpdateAddressUnits.
std::optional<std::string> UpdateAddress(std::string_view site = kDistributorSite);

// Asks the desktop to open `address`; when it cannot, a box over `owner` says so and shows the
// address, selectable, to be copied.
void OpenWithShell(WindowHandle owner, std::string_view address);
void CheckForUpdate(WindowHandle owner);
void OpenPublisherSite(WindowHandle owner);

}  // namespace lumenta
