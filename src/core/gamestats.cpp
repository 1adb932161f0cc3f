/*
 * Stamps messages with the time and appends them to the advisor's log, dropping entries from the
 * front, the oldest, beyond the limit.
 */
#include "core/gamestats.h"

#include "core/text.h"
#include "platform/services/clock.h"

namespace varnholt {

void GameStats::logMessage(std::string_view text, const Clock& clock) {
    if (text.empty() || text.find("...") != std::string_view::npos)
        return;
    // A twelve-hour time in lower case, such as "03:07:09pm".
    messageLog.push_back(
        {std::string(text), toLower(clock.format("%I:%M:%S%p", clock.epochSeconds()))});
    if (messageLog.size() > maxLogEntries)
        messageLog.erase(messageLog.begin(), messageLog.end() - maxLogEntries);
}

}  // namespace varnholt
