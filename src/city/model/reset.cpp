/*
 * Puts the player's own city back to its beginning and has a new island made for it. The record is
 * reset first, then the world is cleared, and the terrain follows through a timer on the city's
 * map scope. An easy reset stops at the city's figures, while a hard one also replaces the
 * progress, carrying a short list of totals across.
 */
#include "city/model/reset.h"

#include "city/model/city.h"
#include "core/console.h"
#include "core/gamestats.h"
#include "platform/services/clock.h"
#include "utils/warehouse.h"

#include <fmt/core.h>

namespace varnholt {
namespace {

/// What the player did for the game rather than in the city outlasts even a hard reset.
constexpr double Totals::*lastingTotals[] = {&Totals::totalBuildingsBuilt,
                                             &Totals::totalMoneyCollected,
                                             &Totals::adsShown,
                                             &Totals::adsShown_Today,
                                             &Totals::rewardGold,
                                             &Totals::collectFromCloud,
                                             &Totals::collectFromDragon,
                                             &Totals::bonusPresentsCollected};

void resetCity(GameStats& stats) {
    // Stays false until the full recalculation after the new terrain has finished.
    stats.loaded = false;
    stats.savedRecord.clear();
    stats.myMap = true;
    stats.needsMyMapRefresh = false;
    stats.gotData = false;
    // With this off, generateIsland clears a building place in the middle instead of loading the
    // start city.
    stats.firstLoad = false;

    stats.residential = stats.commercial = stats.industrial = 0;
    stats.happiness = 100;
    stats.startHappiness = stats.pollution = stats.ecology = stats.netWorth = 0;
    stats.supply = stats.required = {};
    stats.lastThirtyDays = {};
    stats.goldExchangedForMoney = stats.moneyExchangedForGold = 0;
    for (const Resource resource : allResources)
        stats.trade[resource].selling = stats.trade[resource].buying = 0;
}

void resetProgress(GameStats& stats, const GoalTables& goals) {
    Totals fresh;
    // The lasting totals are copied into a fresh set, which then replaces the old one. A total
    // missing from the list therefore falls back to its default.
    for (const auto total : lastingTotals)
        fresh.*total = stats.*total;
    // The cast limits the assignment to the Totals part of the stats.
    static_cast<Totals&>(stats) = fresh;
    static_cast<Purse&>(stats) = {};
    stats.trade = {};
    Warehouse(stats).reset();

    stats.score = stats.xp = stats.timePlayed = 0;
    stats.level = 1;
    stats.daysPlayed = 0;
    stats.timeLastDailyBonus = stats.gameTime;
    stats.unlockedBuildings.clear();
    stats.unlockedBuildingsCount = 0;
    stats.buildingNames.clear();
    stats.notificationsCollected.clear();
    stats.citySize = 0;
    stats.unlockedAreas = {};

    stats.resetGoals(goals);
    stats.achievementsActive = 0;
    stats.tutorialHasChanged = true;
}

}  // namespace

TerrainOptions terrainFromSliders(std::optional<double> water, std::optional<double> trees,
                                  bool rivers, int groundType) {
    TerrainOptions options{.addRivers = rivers, .groundType = groundType};
    // The slider moves the level from 0.41 to 0.51, so 50 gives 0.46. Without a value the default
    // of TerrainOptions stands.
    if (water)
        options.waterLevel = 0.41 + *water / 1000;
    // A slider at 50 gives 0.51, and at 100 the sum of 1.01 is cut to 1.
    if (trees)
        options.treeDensity = std::clamp(0.01 + *trees / 100, 0.01, 1.0);
    return options;
}

void resetMyMap(City& city, const Files& files, const Clock& clock, ResetMode mode,
                const TerrainOptions& terrain, Action onDone) {
    GameStats& stats = city.gameStats;
    city.console.print(fmt::format("{} reset: water {}, trees {}, rivers {}, ground {}",
                                   mode == ResetMode::Hard ? "hard" : "easy", terrain.waterLevel,
                                   terrain.treeDensity, terrain.addRivers, terrain.groundType));
    resetCity(stats);
    ++stats.resetCount;
    stats.resetLog += fmt::format("{} {}, ", mode == ResetMode::Hard ? "hard" : "easy",
                                  clock.format("%c", clock.epochSeconds()));
    if (mode == ResetMode::Hard)
        resetProgress(stats, city.goals);

    city.clearWorld();
    // The options and the callback are copied into the timer, but city and files are held by
    // reference and must outlive the wait.
    city.mapScope.after(500ms, [&city, &files, terrain, onDone = std::move(onDone)] {
        generateTerrain(city, files, onDone, terrain);
    });
}

}  // namespace varnholt
