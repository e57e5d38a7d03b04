#include "platform/clock.h"

#include <ctime>

namespace lumenta {
namespace {

std::optional<LocalDateParts> gOverride;

}  // namespace

LocalDateParts LocalDate() {
    if (gOverride) return *gOverride;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void SetLocalDateOverride(std::optional<LocalDateParts> date) { gOverride = date; }

}  // namespace lumenta
