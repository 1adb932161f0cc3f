#pragma once

#include "city/model/geometry.h"

#include <span>
#include <string>
#include <vector>

namespace varnholt {

class City;
struct Building;
struct CityMap;

// What takes things off the map: the bulldozer, deleting and storing.

/// The unlocked tiles of the area, and all of every bridge that reaches into it.
std::vector<GridPoint> tilesToBulldoze(const CityMap& map, const TileArea& area);

/// A tree that was not bought with gold.
bool hasPlainTree(const Building& tile);

/// A road, a path or a plain tree.
bool canBulldoze(const Building& tile);

/// Clears these tiles of a selection, and the stumps of road and path that this leaves around it.
void bulldoze(City& city, std::span<const GridPoint> tiles, const TileArea& selection);

/// Takes the buildings anchored here off the map for good. Their pictures linger for a moment.
void deleteBuildings(City& city, std::span<const GridPoint> anchors);

/// How many more kinds the warehouse would have to hold to take these buildings.
int countMissingSpaces(const City& city, std::span<const GridPoint> anchors);

/// Moves the buildings into the warehouse, and gives their ids.
std::vector<std::string> storeBuildings(City& city, std::span<const GridPoint> anchors);

}  // namespace varnholt
