#pragma once

#include "city/model/geometry.h"
#include "city/model/joins.h"

#include <vector>

namespace varnholt {

class City;

// What the road and path tools, and their upgrade tools, do to the map.

enum class Way { Road, Path };

/// Lays or removes the way on one tile, or a whole bridge. False when the tile refuses it.
bool toggleWay(City& city, Way way, GridPoint at);

/// The tile carries the way, and not as a piece of a bridge.
bool hasPlainWay(const CityMap& map, Way way, GridPoint at);

/// A tile that a straight line from the last tap can reach.
struct GuideStep {
    GridPoint at;
    Side direction = Side::Up;
    /// On land the distance from the start; on water the length of the bridge so far.
    int count = 0;
    bool isWater = false;
};

/// The four arms of the guide, each as far as a way could be laid.
std::vector<GuideStep> findGuide(const CityMap& map, Way way, GridPoint from);

/// Lays the way wherever it is missing, from the tile after `from` up to `to`, which is in line.
void layLine(City& city, Way way, GridPoint from, GridPoint to);

/// Toggles the props of `level` on the plain, free ways of the area, `except` aside.
void upgradeWays(City& city, Way way, const TileArea& area, int level, GridPoint except = {});

bool hasWayWithoutProps(const CityMap& map, Way way);

/// Gives props of `level` to every plain way that has none.
void upgradeAllWays(City& city, Way way, int level);

}  // namespace varnholt
