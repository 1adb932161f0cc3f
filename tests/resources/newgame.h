#pragma once

#include "city/model/terrain.h"
#include "support/testcity.h"

namespace varnholt::test {

/// A first start: a fresh island and the start city, with the tutorial skipped.
struct NewGame : TestCity {
    explicit NewGame(std::uint64_t seed) {
        random.reseed(seed);
        stats = GameStats();
        stats.resetGoals(goals);
        generateIsland(city, files);
        stats.firstLoad = false;
        city.reCalculateStatsNow();
    }
};

}  // namespace varnholt::test
