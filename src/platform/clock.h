#pragma once
// The local calendar date, and a stand-in for it that the command line or a test can set.

#include <optional>

namespace lumenta {

struct LocalDateParts {
    int year;
    int month;  // 1..12
    int day;    // 1..31
};

// Today's date in the local time zone, or the stand-in when one is set.
LocalDateParts LocalDate();

// Sets (or with nullopt clears) the date that LocalDate answers with.
void SetLocalDateOverride(std::optional<LocalDateParts> date);

}  // namespace lumenta
