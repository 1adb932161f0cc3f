/*
 * Turns the city's totals and xp into what the demand bars and the level ring show. The totals
 * that updateDemand last saw are kept in GameStats itself, so the fills are worked out again only
 * after a change.
 */
#include "scenes/level/loop/gauges.h"

#include "city/model/demand.h"
#include "core/constants.h"
#include "core/gamestats.h"
#include "core/numbers.h"

namespace varnholt {

namespace {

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

    const PerZone fills = demandFills(stats);
    stats.residentialPercent = fills.residential;
    stats.commercialPercent = fills.commercial;
    stats.industrialPercent = fills.industrial;
    return true;
}

bool isLevelUpDue(const GameStats& stats) {
    return stats.level < maxLevel && stats.xp >= xp_Levels[levelIndex(stats)];
}

double levelProgress(const GameStats& stats) {
    // The table is read at the level and at the one before, so it needs an entry for maxLevel too.
    // Thresholds of 100 and 300 would put 150 xp at 50 / 200 = 0.25.
    const double from = xp_Levels[levelIndex(stats) - 1];
    return mclamp((stats.xp - from) / (xp_Levels[levelIndex(stats)] - from), 0, 1);
}

}  // namespace varnholt
