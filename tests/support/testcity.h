#pragma once

#include "city/model/city.h"
#include "core/console.h"
#include "core/gamestats.h"
#include "platform/random.h"
#include "platform/services/files.h"
#include "support/folders.h"
#include "utils/language.h"

namespace varnholt::test {

/// The game's own catalogue and goal tables.
Catalogue gameCatalogue();
GoalTables gameGoals();

/// A City with all that it needs and no display: flat, bare land, all of it unlocked, in a game
/// whose first-load tutorial is over.
struct TestCity {
    static constexpr double startTime = 1'700'000'000;

    explicit TestCity(Catalogue kinds = gameCatalogue(), GoalTables tables = gameGoals());

    /// Puts a confirmed building there, free of charge and without asking whether it fits.
    Building& put(int x, int y, std::string_view id, int upgrade = 0);
    void runFrames(int count);

    TempFolder home;
    Files files{resourceFolder(), home.path()};
    Scheduler scheduler;
    Random random;
    Console console;
    Language language;
    Catalogue catalogue;
    GoalTables goals;
    GameStats stats;
    City city{stats, catalogue, goals, language, console, scheduler, random};
};

void unlockAllLand(GameStats& stats);

}  // namespace varnholt::test
