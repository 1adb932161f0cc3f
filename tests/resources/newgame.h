#pragma once

#include "city/model/city.h"
#include "city/model/terrain.h"
#include "core/console.h"
#include "core/gamestats.h"
#include "platform/random.h"
#include "platform/services/files.h"
#include "support/folders.h"
#include "support/gamedata.h"
#include "utils/language.h"

namespace varnholt::test {

/// A first start with the game's own data: a fresh island and the start city, the tutorial skipped.
struct NewGame {
    explicit NewGame(std::uint64_t seed) : random(seed) {
        stats.resetGoals(gameGoals());
        generateIsland(city, Files(resourceFolder(), TempFolder().path()));
        stats.firstLoad = false;
        city.reCalculateStatsNow();
    }

    GameStats stats;
    Language language;
    Console console;
    Scheduler scheduler;
    Random random;
    City city{stats, gameCatalogue(), gameGoals(), language, console, scheduler, random};
};

}  // namespace varnholt::test
