/*
 * Lays, removes and upgrades roads and paths, with a `Way` to choose between the two. `findGuide`
 * only reads the map, and lists the tiles in the four directions to which a line can be drawn from
 * a tile. `layLine` then builds such a line without repeating those checks, so its end should be
 * one of the guide's tiles.
 */
#include "scenes/level/tools/rules/ways.h"

#include "city/model/city.h"
#include "city/model/editing.h"

namespace varnholt {

namespace {

bool carries(const Building& tile, Way way) {
    return way == Way::Road ? tile.isRoad : tile.isPath;
}

void addWay(City& city, Way way, GridPoint at) {
    (way == Way::Road ? addRoad : addPath)(city, at.x, at.y);
}

void upgradeWay(City& city, Way way, GridPoint at, int level) {
    (way == Way::Road ? upgradeRoad : upgradePath)(city, at.x, at.y, level);
}

GridPoint next(GridPoint at, Side side) {
    return {at.x + stepX(side), at.y + stepY(side)};
}

bool isBuiltOn(const CityMap& map, GridPoint at) {
    return map.isTileABuilding(at.x, at.y, true);
}

// A building does not block when its spec allows it on a road.
bool blocksWays(const CityMap& map, GridPoint at) {
    return isBuiltOn(map, at) && !map.tileStats(at).building.spec().canPlaceOnRoad;
}

bool isPassable(const CityMap& map, Way way, GridPoint at) {
    if (map.isTileLocked(at.x, at.y) || map.buildings(at).isBridge() || blocksWays(map, at))
        return false;
    // A tile with a building that allows ways is passable only while it lacks this way. Open
    // ground is passable with or without it.
    return !isBuiltOn(map, at) || !carries(map.buildings(at), way);
}

// Follows the water from its first tile to the far bank, where the first land tile decides. A
// lock, a way or a building on the water in between rules the bridge out, and so does reaching the
// map's edge. The first tile itself is left to `isPassable`.
bool canBridgeLand(const CityMap& map, GridPoint water, Side side) {
    for (GridPoint at = next(water, side); isOnMap(at.x, at.y); at = next(at, side)) {
        const Building& tile = map.buildings(at);
        if (!tile.isWater)
            return !isBuiltOn(map, at);
        if (map.isTileLocked(at.x, at.y) || tile.hasWay() || isBuiltOn(map, at))
            return false;
    }
    return false;
}

bool lacksProps(const CityMap& map, Way way, GridPoint at) {
    return hasPlainWay(map, way, at) && map.buildings(at).roadLevel == 0;
}

}  // namespace

bool hasPlainWay(const CityMap& map, Way way, GridPoint at) {
    return carries(map.buildings(at), way) && !map.buildings(at).isBridge();
}

bool toggleWay(City& city, Way way, GridPoint at) {
    const Building& tile = city.buildings(at);
    const bool isOtherBridge = tile.isBridge() && !carries(tile, way);
    // A road under a blocking building may still be toggled; a path there is refused.
    const bool freesBuilding = way == Way::Road && tile.isRoad;
    if (isOtherBridge || (blocksWays(city, at) && !freesBuilding))
        return false;
    addWay(city, way, at);
    return true;
}

std::vector<GuideStep> findGuide(const CityMap& map, Way way, GridPoint from) {
    std::vector<GuideStep> steps;
    for (const Side side : {Side::Right, Side::Left, Side::Down, Side::Up}) {
        int distance = 0;
        int span = 0;
        for (GridPoint at = next(from, side); isPassable(map, way, at); at = next(at, side)) {
            const bool isWater = map.buildings(at).isWater;
            ++distance;
            span = isWater ? span + 1 : 0;
            // Asked only at the first water tile, as the answer holds for the whole crossing.
            // Breaking before the push keeps water that cannot be bridged out of the guide.
            if (span == 1 && !canBridgeLand(map, at, side))
                break;
            // Land shows the distance from the start, water the length of the bridge so far. Two
            // land tiles, three of water and one of land are numbered 1, 2, 1, 2, 3, 6.
            steps.push_back({at, side, isWater ? span : distance, isWater});
        }
    }
    return steps;
}

void layLine(City& city, Way way, GridPoint from, GridPoint to) {
    // Both ends must share a row or a column, since the line keeps one direction until it meets
    // `to`. The tile at `from` is not touched, and equal ends lay nothing.
    const Side side = from.x == to.x ? (to.y > from.y ? Side::Down : Side::Up)
                                     : (to.x > from.x ? Side::Right : Side::Left);
    for (GridPoint at = from; at != to && isOnMap(at.x, at.y);) {
        at = next(at, side);
        if (!carries(city.buildings(at), way))
            addWay(city, way, at);
    }
}

// Applies the level whatever level a way has, but passes over tiles with a building.
// `upgradeAllWays` does the opposite on both counts: it takes only ways at level 0, and does not
// look for buildings.
void upgradeWays(City& city, Way way, const TileArea& area, int level, GridPoint except) {
    for (const GridPoint at : area)
        if (at != except && hasPlainWay(city, way, at) && !city.tileStats(at).isBuilding)
            upgradeWay(city, way, at, level);
}

bool hasWayWithoutProps(const CityMap& map, Way way) {
    for (const GridPoint at : wholeMap)
        if (lacksProps(map, way, at))
            return true;
    return false;
}

void upgradeAllWays(City& city, Way way, int level) {
    // Where a path crosses a road, the props are the road's.
    for (const GridPoint at : wholeMap)
        if (lacksProps(city, way, at) && (way == Way::Road || !city.buildings(at).isRoad))
            upgradeWay(city, way, at, level);
}

}  // namespace varnholt
