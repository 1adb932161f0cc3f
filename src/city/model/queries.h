#pragma once

#include "city/model/geometry.h"

#include <optional>
#include <string_view>

namespace varnholt {

class Random;
struct CityMap;

// Questions about a footprint take its anchor and its side. Tiles off the map are skipped.

/// A road or a path lies under the footprint or in the ring around it, as of the last
/// `rebuildTransportation`.
bool isNextToRoad(const CityMap& map, int x, int y, int size);
/// The tile carries a road that is not a bridge.
bool isOnRoad(const CityMap& map, int x, int y);
/// Water lies under the footprint or in the ring around it.
bool isNextToWater(const CityMap& map, int x, int y, int size);
bool isOnWater(const CityMap& map, int x, int y, int size);

/// Two plain roads follow the tile in one of the four directions.
bool hasTwoRoadsInLine(const CityMap& map, int x, int y);
/// A road, or a path on dry land; nothing when 10,001 draws found none.
std::optional<GridPoint> getRandomRoadPathTile(const CityMap& map, Random& random);

/// The nearest tile before, or after, (x, y) in the order of the sweep that holds the kind, going
/// round the map: the only copy is found at its own tile.
std::optional<GridPoint> getPreviousBuilding(const CityMap& map, int x, int y, std::string_view id);
std::optional<GridPoint> getNextBuilding(const CityMap& map, int x, int y, std::string_view id);

/// Harbours send out boats; a trading ship lies in each dock.
bool isHarbour(std::string_view id);
bool isDock(std::string_view id);

/// The water cell in which the ship of the dock anchored at (x, y) lies; nothing without a dock.
std::optional<GridPoint> getBerth(const CityMap& map, int x, int y);

struct ShipSpawn {
    int x;
    int y;
    int direction;  ///< 1 towards x - 1, 3 towards y - 1, 5 towards x + 1, 7 towards y + 1
};
/// The berth of a dock and the way out of it; nothing without a dock or a free exit.
std::optional<ShipSpawn> getShipSpawnOrientation(const CityMap& map, int x, int y);

}  // namespace varnholt
