/*
 * Tells the wall-clock time and turns epoch seconds into calendar fields or text. A fixed epoch
 * changes two things at once: the seconds then follow the scheduler, and the calendar is reckoned
 * in UTC, so neither the host's clock nor its time zone shows in the results. Processor time
 * stands apart and reads the calling thread's own counter.
 */
#include "platform/services/clock.h"

#include <array>
#include <ctime>

namespace varnholt {

namespace {

std::tm calendarOf(std::int64_t epochSeconds, bool inUtc) {
    const std::time_t time = epochSeconds;
    std::tm calendar{};
    (inUtc ? gmtime_r : localtime_r)(&time, &calendar);
    return calendar;
}

}  // namespace

Clock::Clock(const Scheduler& scheduler, std::optional<std::int64_t> fixedEpoch)
    : scheduler(scheduler), fixedEpoch(fixedEpoch) {}

std::int64_t Clock::epochSeconds() const {
    if (!fixedEpoch)
        return std::time(nullptr);
    // Thirty frames are a second, though their sum in doubles may fall a hair short.
    return *fixedEpoch + std::chrono::floor<std::chrono::seconds>(scheduler.now() + 1us).count();
}

Date Clock::dateOf(std::int64_t epochSeconds) const {
    const std::tm calendar = calendarOf(epochSeconds, fixedEpoch.has_value());
    // `tm` counts years from 1900 and months and weekdays from 0: 124, 0 and 1 become 2024, 1 and
    // 2, a Monday in January.
    return {.year = calendar.tm_year + 1900,
            .month = calendar.tm_mon + 1,
            .day = calendar.tm_mday,
            .hour = calendar.tm_hour,
            .minute = calendar.tm_min,
            .second = calendar.tm_sec,
            .weekday = calendar.tm_wday + 1};
}

std::string Clock::format(const char* pattern, std::int64_t epochSeconds) const {
    const std::tm calendar = calendarOf(epochSeconds, fixedEpoch.has_value());
    std::array<char, 256> text{};
    // `strftime` returns 0 when the result does not fit in the array, and the text is then empty.
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &calendar)};
}

Millis Clock::processorTime() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
}

}  // namespace varnholt
