#include "scenes/level/loop/gauges.h"

#include "core/constants.h"
#include "core/gamestats.h"
#include "core/numbers.h"

#include <algorithm>

namespace varnholt {

namespace {

double fill(double demand, double most) {
    if (most == 0)
        return 1;
    return demand / most > 0 ? demand / most : 0.01;
}

/// A level from a damaged record must not index outside the table.
std::size_t levelIndex(const GameStats& stats) {
    return static_cast<std::size_t>(mclamp(stats.level, 1, maxLevel));
}

}  // namespace

bool updateDemand(GameStats& stats) {
    if (stats.residential_LastFrame == stats.residential &&
        stats.commercial_LastFrame == stats.commercial &&
        stats.industrial_LastFrame == stats.industrial)
        return false;
    stats.residential_LastFrame = stats.residential;
    stats.commercial_LastFrame = stats.commercial;
    stats.industrial_LastFrame = stats.industrial;

    const double target = 2 * (stats.residential + stats.commercial + stats.industrial);
    const double residential = target * 3 / 6 - stats.residential;
    const double commercial = target * 2 / 6 - stats.commercial;
    const double industrial = target * 1 / 6 - stats.industrial;
    const double most = std::max({residential, commercial * 3 / 2, industrial * 3});
    stats.residentialPercent = fill(residential, most);
    stats.commercialPercent = fill(commercial, most * 2 / 3);
    stats.industrialPercent = fill(industrial, most / 3);
    return true;
}

bool isLevelUpDue(const GameStats& stats) {
    return stats.level < maxLevel && stats.xp >= xp_Levels[levelIndex(stats)];
}

double levelProgress(const GameStats& stats) {
    const double from = xp_Levels[levelIndex(stats) - 1];
    return mclamp((stats.xp - from) / (xp_Levels[levelIndex(stats)] - from), 0, 1);
}

}  // namespace varnholt
