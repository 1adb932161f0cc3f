/*
 * Carries the shown map from one state to the next: emptied, finished after loading or generating,
 * then kept in step with edits. The sweeps themselves come from CityMap; here they are put in
 * order, and new routes are announced by events. Footprints are stamped first because the later
 * sweeps read them, and the locks are derived separately from the unlocked areas.
 */
#include "city/model/city.h"

#include "city/model/land.h"
#include "city/model/totals.h"
#include "core/gamestats.h"

namespace varnholt {

City::City(GameStats& gameStats, const Catalogue& catalogue, const GoalTables& goals,
           const Language& language, const Console& console, Scheduler& scheduler, Random& random)
    : gameStats(gameStats), catalogue(catalogue), goals(goals), language(language),
      console(console), random(random), ids(catalogue), mapScope(scheduler),
      recalculation(*this, scheduler) {
    rebuildIsTileLocked();
}

void City::clearWorld() {
    // Raised before `worldCleared` is emitted, so its handlers already see the new generation.
    ++mapGeneration;
    isOwnMapBuilt = false;
    recalculation.cancel();
    mapScope.cancelAll();
    events.worldCleared.emit();
    view->clearWorld();

    resetTiles();
    // resetTiles has overwritten the lock flags as well, so they are derived again.
    rebuildIsTileLocked();
    buildingsPlaced = {};
}

void City::finishMap() {
    rebuildBuildings();
    rebuildTransportation();
    rebuildWater();
    rebuildTileStats();
    rebuildIsTileLocked();
    placePadlocks(*this);
    // Set last, so that holdsOwnMap stays false until the rebuilds and padlocks are done.
    isOwnMapBuilt = gameStats.myMap;
}

void City::rebuildTransportation() {
    findLandRoutes();
    events.transportationRebuilt.emit();
}

void City::rebuildWater() {
    findWaterRoutes();
    events.waterRebuilt.emit();
}

void City::rebuildAfterEdit(bool touchedWater) {
    rebuildBuildings();
    rebuildTransportation();
    if (touchedWater)
        rebuildWater();
    rebuildTileStats();
    countBuildings();
}

void City::rebuildIsTileLocked() {
    for (const auto [x, y] : wholeMap) {
        const GridPoint area = landAreaOf(x, y);
        tileStats(x, y).isLocked = !gameStats.unlockedAreas.isUnlocked(area.x, area.y);
    }
}

void City::reCalculateStatsNow() {
    recalculation.startFull(nullptr);
    while (recalculation.isRunning())
        recalculation.advance();
}

void City::reCalculateStatisticsForBuilding(int x, int y) {
    if (isOnMap(x, y))
        refreshLiveValues(buildings(x, y), tileStats(x, y));
}

Warning City::refreshWarning(int x, int y) {
    Building& tile = buildings(x, y);
    const Warning warning = gameStats.myMap && tile.hasBuilding() ? tile.warning() : Warning::None;
    // Written on every call, so a warning that no longer holds is cleared too.
    tile.warningDisplayed = warning != Warning::None;
    return warning;
}

}  // namespace varnholt
