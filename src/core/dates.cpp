/*
 * Both public functions hand their own C conversion, local or UTC, to one helper that does the
 * rest.
 */
#include "core/dates.h"

#include "core/numbers.h"

#include <ctime>
#include <iomanip>
#include <sstream>

namespace varnholt {
namespace {

std::string timeText(double epochSeconds, const char* pattern, decltype(gmtime_r)* convert) {
    // Floored, so -0.5 becomes -1, the second before the epoch, and not 0.
    const auto seconds = floorTo<std::time_t>(epochSeconds);
    std::tm fields{};
    // A year too large for the fields makes the conversion fail.
    if (!convert(&seconds, &fields))
        return {};
    std::ostringstream text;
    // Keeps month and day names English whatever the global locale is.
    text.imbue(std::locale::classic());
    text << std::put_time(&fields, pattern);
    return text.str();
}

}  // namespace

std::string localTimeText(double epochSeconds, const char* pattern) {
    return timeText(epochSeconds, pattern, localtime_r);
}

std::string utcTimeText(double epochSeconds, const char* pattern) {
    return timeText(epochSeconds, pattern, gmtime_r);
}

}  // namespace varnholt
