#include "core/gamestats.h"

#include "core/dates.h"
#include "core/text.h"

namespace varnholt {

void GameStats::logMessage(std::string_view text, double now) {
    constexpr std::size_t maxEntries = 150;
    if (text.empty() || text.find("...") != std::string_view::npos)
        return;
    messageLog.push_back({std::string(text), toLower(localTimeText(now, "%I:%M:%S%p"))});
    if (messageLog.size() > maxEntries)
        messageLog.erase(messageLog.begin(), messageLog.end() - maxEntries);
}

}  // namespace varnholt
