#pragma once
// The clock role: the local calendar date and time of day. The system's clock answers unless another is
// installed: one stopped at a date where the command line names the day, or a test's.

#include "platform/role.h"

namespace lumenta {

struct LocalDateParts {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;    // 1..31
};

// A local date and the minute of that day, read at one moment.
struct LocalTimeParts {
    LocalDateParts date;
    int minute = 0;  // after local midnight, 0..1439
};

class Clock {
public:
    virtual ~Clock() = default;

    // Today's date in the local time zone.
    virtual LocalDateParts LocalDate() = 0;
    // Today's date and the time of day in the local time zone.
    virtual LocalTimeParts LocalTime() = 0;
};

// The date the C library gives for now in the local time zone; no window system adds to it.
class SystemClock final : public Clock {
public:
    LocalDateParts LocalDate() override;
    LocalTimeParts LocalTime() override;
};

// A clock that always answers the date and time of day it was given (midnight unless told).
class FixedClock final : public Clock {
public:
    explicit FixedClock(LocalDateParts date, int minute = 0) : date_(date), minute_(minute) {}
    LocalDateParts LocalDate() override { return date_; }
    LocalTimeParts LocalTime() override { return {date_, minute_}; }

private:
    LocalDateParts date_;
    int minute_;
};

// The installed Clock's date; while none is, the SystemClock's.
LocalDateParts LocalDate();
// The installed Clock's date and time of day; while none is, the SystemClock's.
LocalTimeParts LocalTime();

}  // namespace lumenta
