/*
 * Shifts every history series by one day in step, then asks the city to recalculate so that the
 * zeroed front entries get real values.
 */
#include "city/model/newday.h"

#include "city/model/city.h"
#include "core/gamestats.h"

namespace varnholt {

void newDay(City& city) {
    GameStats& stats = city.gameStats;
    ++stats.daysPlayed;
    stats.timeLastDailyBonus = stats.gameTime;
    stats.otherCityFires_Today = 0;
    stats.adsShown_Today = 0;

    // The residents' series decides how far the history reaches.
    History& history = stats.lastThirtyDays;
    const auto daysKept = std::min<std::size_t>(history.residential.values.size(), historyDays - 1);
    for (const NamedSeries& named : allSeries) {
        std::vector<double>& values = (history.*named.series).values;
        values.resize(std::max(values.size(), daysKept + 1));
        // Only the first daysKept + 1 entries move: with three days kept, a, b, c becomes 0, a, b,
        // c, and a full history drops its oldest day.
        std::shift_right(values.begin(), values.begin() + static_cast<long>(daysKept) + 1, 1);
        values.front() = 0;
    }
    city.reCalculateStats();
}

}  // namespace varnholt
