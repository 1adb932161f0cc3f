#pragma once

#include "city/model/building.h"
#include "city/model/grid.h"
#include "city/model/tilestats.h"

namespace varnholt {

/// The tiles and the statistics layer beside them: all that the traffic and most rules need to see
/// of a City. Both are refilled in place, never replaced.
struct CityMap {
    CityMap();
    CityMap(const CityMap&) = delete;
    CityMap& operator=(const CityMap&) = delete;

    /// `buildings(x, y)`, with x and y from 0 to 201.
    Grid<Building> buildings;
    Grid<TileStats> tileStats;

    /// Null off the map.
    const TileStats* getTileStats(int x, int y) const {
        return isOnMap(x, y) ? &tileStats(x, y) : nullptr;
    }
    /// True off the map.
    bool isTileLocked(int x, int y) const { return !isOnMap(x, y) || tileStats(x, y).isLocked; }
    /// A footprint covers the tile. False off the map.
    bool isTileABuilding(int x, int y, bool nonTreesOnly = false) const {
        return isOnMap(x, y) && tileStats(x, y).isBuilding &&
               !(nonTreesOnly && tileStats(x, y).isTree);
    }
    bool isTileARoad(int x, int y) const { return isOnMap(x, y) && tileStats(x, y).isRoad; }

    /// Bare, locked land inside the ring of water.
    void resetTiles();

    // Each is one sweep, and reads what those above it wrote.
    void stampFootprints();
    void findLandRoutes();
    void findWaterRoutes();
    void spreadCoverage();
};

/// How many working service buildings of each kind reach the footprint anchored at (x, y).
PerService<int> getCountOfCityServicesForBuilding(const CityMap& map, int x, int y, int size);

}  // namespace varnholt
