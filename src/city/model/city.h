#pragma once

#include "city/model/citymap.h"
#include "city/model/listener.h"
#include "city/model/prices.h"
#include "city/model/recalculation.h"

namespace varnholt {

class Console;
class Language;
class Random;
struct GameStats;
struct GoalTables;

/// The map that is shown, the player's own or a visited one, and what its rules work with. There is
/// one for the whole run. The rules are functions that take it:
///
///     savedmap.h   terrain.h   reset.h     a map is loaded, generated or reset
///     editing.h    placement.h  land.h     the tools change it
///     joins.h      queries.h    prices.h   questions about it
///     income.h     goals.h      newday.h   what it earns
///     mapsaver.h   fires.h                 it is saved, or visited
class City : public CityMap {
public:
    City(GameStats& gameStats, const Catalogue& catalogue, const GoalTables& goals,
         const Language& language, const Console& console, Scheduler& scheduler, Random& random);

    GameStats& gameStats;
    const Catalogue& catalogue;
    const GoalTables& goals;
    const Language& language;
    const Console& console;
    Random& random;

    BuildingIds ids;
    /// As of the last `countBuildings`, which every recalculation calls.
    BuildingCounts buildingsPlaced;
    CityEvents events;
    /// For timers that must not outlive the present map: `clearWorld` cancels them.
    Scope mapScope;
    Recalculation recalculation;

    /// The view sets itself here, and null before it goes.
    void setListener(MapListener* listener) { view = listener ? listener : &nobody; }
    MapListener& listener() const { return *view; }

    /// Empties the map and cancels a running recalculation. Loading and generating begin with it.
    void clearWorld();
    /// Ends the loading or generating of a map: all five rebuilds, then the padlocks.
    void finishMap();
    /// Grows with every `clearWorld`, so that delayed work can tell whether its map is still there.
    int generation() const { return mapGeneration; }
    /// A whole map stands, and it was built as the player's own.
    bool holdsOwnMap() const { return isOwnMapBuilt; }

    // After an edit, rebuild what it touched, in this order.
    void rebuildBuildings() { stampFootprints(); }
    void rebuildTransportation();
    void rebuildWater();
    void rebuildTileStats() { spreadCoverage(); }  ///< The coverage of the city services.
    void rebuildIsTileLocked();

    /// All that an edit can change, and the count. The boats are disturbed only when they must be.
    void rebuildAfterEdit(bool touchedWater);

    void countBuildings() { buildingsPlaced = BuildingCounts(*this); }

    /// Starts a recalculation of 50 frames. While one runs, the call is dropped.
    void reCalculateStats() { recalculation.startPlain(); }
    /// Starts afresh and reports to `events.loadingProgress`; in its 49th frame it sets
    /// `gameStats.loaded` and calls `onDone`.
    void reCalculateStatsFull(Action onDone) { recalculation.startFull(std::move(onDone)); }
    /// A full run within the call, for those who have no frames to wait for.
    void reCalculateStatsNow();
    /// Gives one building its live values at once, after an upgrade or a move.
    void reCalculateStatisticsForBuilding(int x, int y);

    /// Sets the tile's `warningDisplayed` by what it lacks, and returns the bubble to show: none in
    /// a visited city. Call it when drawing a building.
    Warning refreshWarning(int x, int y);

private:
    MapListener nobody;
    MapListener* view = &nobody;
    int mapGeneration = 0;
    bool isOwnMapBuilt = false;
};

}  // namespace varnholt
