#pragma once
// The clock role: the local calendar date. The system's clock answers unless another is
// installed: one stopped at a date where the command line names the day, or a test's.

#include "platform/role.h"

namespace lumenta {

struct LocalDateParts {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;    // 1..31
};

class Clock {
public:
    virtual ~Clock() = default;

    // Today's date in the local time zone.
    virtual LocalDateParts LocalDate() = 0;
};

// The date the C library gives for now in the local time zone; no window system adds to it.
class SystemClock final : public Clock {
public:
    LocalDateParts LocalDate() override;
};

// A clock that always answers the date it was given.
class FixedClock final : public Clock {
public:
    explicit FixedClock(LocalDateParts date) : date_(date) {}
    LocalDateParts LocalDate() override { return date_; }

private:
    LocalDateParts date_;
};

// The installed Clock's date; while none is, the SystemClock's.
LocalDateParts LocalDate();

}  // namespace lumenta
