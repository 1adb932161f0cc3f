/*
 * Answers questions about roads, water and docks by reading the map, without changing it. The
 * footprint questions share one clipped tile search. The searches for a building share one
 * circular walk, and the dock questions share a small table of berths and exits that is turned for
 * mirrored buildings.
 */
#include "city/model/queries.h"

#include "city/model/citymap.h"
#include "city/model/joins.h"
#include "platform/random.h"

namespace varnholt {
namespace {

template <class Test>
bool anyTile(const TileArea& area, Test test) {
    // Clipping keeps the test from being called for tiles off the map; an area with none left
    // gives false.
    for (const GridPoint at : area.clipped())
        if (test(at))
            return true;
    return false;
}

/// As the picture stands; mirroring swaps the two axes.
struct Dock {
    std::string_view id;
    GridPoint berth;  ///< from the anchor
    std::array<Side, 2> exits;
};
// The order of the exits matters: the first free one decides which way the ship leaves.
constexpr Dock docks[] = {{"i38", {0, 0}, {Side::Down, Side::Right}},
                          {"i39", {-1, -1}, {Side::Up, Side::Left}},
                          {"i40", {0, -1}, {Side::Right, Side::Up}},
                          {"i41", {-1, 0}, {Side::Left, Side::Down}}};

const Dock* findDock(std::string_view id) {
    const Dock* dock = std::ranges::find(docks, id, &Dock::id);
    return dock == std::end(docks) ? nullptr : dock;
}

GridPoint turned(GridPoint offset, const Building& dock) {
    // Mirroring swaps the axes: an i40 at (10, 10) has its berth at (10, 9), and mirrored at (9,
    // 10).
    return dock.mirrorBuilding ? GridPoint{offset.y, offset.x} : offset;
}

int directionOf(GridPoint step) {
    // Meant for single steps along one axis; x is tested before y, and whatever is left counts as
    // towards y + 1.
    return step.x < 0 ? 1 : step.y < 0 ? 3 : step.x > 0 ? 5 : 7;
}

}  // namespace

bool isNextToRoad(const CityMap& map, int x, int y, int size) {
    // Reads the derived tileStats rather than the buildings, so the answer is only as fresh as
    // their last rebuild.
    return anyTile(footprint(x, y, size).widened(1),
                   [&](GridPoint at) { return map.tileStats(at).isPath; });
}

bool isOnRoad(const CityMap& map, int x, int y) {
    return isOnMap(x, y) && map.buildings(x, y).isRoad && !map.buildings(x, y).isBridge();
}

bool isNextToWater(const CityMap& map, int x, int y, int size) {
    return anyTile(footprint(x, y, size).widened(1),
                   [&](GridPoint at) { return map.buildings(at).isWater; });
}

bool isOnWater(const CityMap& map, int x, int y, int size) {
    // Looks for a tile that is not water, so tiles skipped at the map's edge do not count against
    // it.
    return !anyTile(footprint(x, y, size),
                    [&](GridPoint at) { return !map.buildings(at).isWater; });
}

bool hasTwoRoadsInLine(const CityMap& map, int x, int y) {
    // Both roads must lie on the same side, one and two tiles away. The tile itself is not
    // examined.
    return std::ranges::any_of(allSides, [&](Side side) {
        return isOnRoad(map, x + stepX(side), y + stepY(side)) &&
               isOnRoad(map, x + 2 * stepX(side), y + 2 * stepY(side));
    });
}

std::optional<GridPoint> getRandomRoadPathTile(const CityMap& map, Random& random) {
    constexpr int mostDraws = 10'001;
    // The limit ends the search on a map without roads. With few roads it may also end
    // empty-handed although one exists.
    for (int draw = 0; draw < mostDraws; ++draw) {
        const GridPoint at{random.between(1, _maxTilesX), random.between(1, _maxTilesY)};
        const Building& tile = map.buildings(at);
        // A road counts even on a bridge, while a path counts only off the water.
        if (tile.isRoad || (tile.isPath && !tile.isWater))
            return at;
    }
    return std::nullopt;
}

namespace {

std::optional<GridPoint> findBuilding(const CityMap& map, int x, int y, std::string_view id,
                                      int step) {
    constexpr int tiles = _maxTilesX * _maxTilesY;
    // Numbers the tiles from 0, down each column and then on to the next, so (1, 1) is 0 and (2,
    // 1) is _maxTilesY.
    int place = (x - 1) * _maxTilesY + y - 1;
    for (int tried = 0; tried < tiles; ++tried) {
        // Adding tiles before the second remainder keeps a backward step in range: from 0, a step
        // of -1 gives tiles - 1. The start tile comes up last, after a full round.
        place = ((place + step) % tiles + tiles) % tiles;
        const GridPoint at{place / _maxTilesY + 1, place % _maxTilesY + 1};
        if (map.buildings(at).building == id)
            return at;
    }
    return std::nullopt;
}

}  // namespace

std::optional<GridPoint> getPreviousBuilding(const CityMap& map, int x, int y,
                                             std::string_view id) {
    return findBuilding(map, x, y, id, -1);
}

std::optional<GridPoint> getNextBuilding(const CityMap& map, int x, int y, std::string_view id) {
    return findBuilding(map, x, y, id, 1);
}

bool isHarbour(std::string_view id) {
    return id == "c42" || id == "c43" || id == "c44" || id == "c45";
}

bool isDock(std::string_view id) {
    return findDock(id) != nullptr;
}

std::optional<GridPoint> getBerth(const CityMap& map, int x, int y) {
    if (!isOnMap(x, y))
        return std::nullopt;
    const Building& tile = map.buildings(x, y);
    const Dock* dock = findDock(tile.building.name());
    if (!dock)
        return std::nullopt;
    const GridPoint offset = turned(dock->berth, tile);
    return GridPoint{x + offset.x, y + offset.y};
}

std::optional<ShipSpawn> getShipSpawnOrientation(const CityMap& map, int x, int y) {
    const auto berth = getBerth(map, x, y);
    if (!berth)
        return std::nullopt;
    const Building& tile = map.buildings(x, y);
    // The berth found above proves that the tile is on the map and is a dock, so findDock cannot
    // return null here.
    for (const Side side : findDock(tile.building.name())->exits) {
        const GridPoint step = turned({stepX(side), stepY(side)}, tile);
        const TileStats* exit = map.getTileStats(berth->x + step.x, berth->y + step.y);
        // The exit may lie off the map, hence the null test before its fields are read. A building
        // on it blocks the way even where ships could otherwise pass.
        if (exit && exit->canShipBeHere && !exit->isBuilding)
            return ShipSpawn{berth->x, berth->y, directionOf(step)};
    }
    return std::nullopt;
}

}  // namespace varnholt
