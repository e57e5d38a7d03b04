#pragma once
// A date as month, day, year: Gregorian (months 1..12) or Hebrew (months from Nisan, 1..13).

#include <cstdint>

namespace lumenta {

struct CalendarDate {
    std::int32_t month = 0;
    std::int32_t day = 0;
    std::int32_t year = 0;

    friend constexpr bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

}  // namespace lumenta
