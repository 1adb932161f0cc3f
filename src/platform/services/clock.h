#pragma once

#include "platform/time/scheduler.h"

#include <cstdint>
#include <optional>

namespace varnholt {

struct Date {
    int year = 1970;
    int month = 1;  ///< 1 to 12
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 5;  ///< 1 is Sunday
};

/// The wall clock. With a fixed epoch it runs on the scheduler's time instead, in UTC, so that a
/// run can be repeated anywhere.
class Clock {
public:
    explicit Clock(const Scheduler& scheduler, std::optional<std::int64_t> fixedEpoch = {});

    std::int64_t epochSeconds() const;
    /// The time since the game started, on the scheduler: a run with a fixed epoch repeats it.
    Millis sinceStart() const { return scheduler.now(); }
    Date today() const { return dateOf(epochSeconds()); }
    /// In the local calendar.
    Date dateOf(std::int64_t epochSeconds) const;
    /// A `strftime` pattern applied to that moment in the local calendar.
    std::string format(const char* pattern, std::int64_t epochSeconds) const;

    /// Processor time used so far. Unlike the others it moves within a frame, also with a fixed
    /// epoch: use it to measure, not to decide.
    static Millis processorTime();

private:
    const Scheduler& scheduler;
    std::optional<std::int64_t> fixedEpoch;
};

}  // namespace varnholt
