/*
 * Derives the statistics layer from the tiles: which footprint covers a tile, where traffic,
 * animals and ships can go, and how well the city services reach it. The sweeps rewrite their own
 * fields of `tileStats` and build on one another, footprints first. Coverage is summed over the
 * service buildings, then capped at 1 and levelled within each footprint.
 */
#include "city/model/citymap.h"

#include "city/model/joins.h"
#include "city/model/queries.h"

namespace varnholt {
namespace {

bool isBridgeEnd(const Building& tile) {
    return tile.indexBridge == lowestBridgePiece || tile.indexBridge == highestBridgePiece;
}

// Under a footprint, only the building's berth is open, and the end pieces of a bridge are closed.
// Elsewhere at least two sides must be open water, so the tip of a narrow inlet, with one such
// side, is closed.
bool isOpenToShips(const CityMap& map, int x, int y) {
    if (isBridgeEnd(map.buildings(x, y)))
        return false;
    if (const TileStats& cell = map.tileStats(x, y); cell.isBuilding)
        return getBerth(map, cell.buildingX, cell.buildingY) == GridPoint{x, y};

    const auto isOpenWater = [&](Side side) {
        const GridPoint at{x + stepX(side), y + stepY(side)};
        return isOnMap(at.x, at.y) && map.buildings(at).isWater &&
               !map.tileStats(at).isBuildingButNoTree();
    };
    return std::ranges::count_if(allSides, isOpenWater) >= 2;
}

bool providesService(const CityMap& map, const Building& tile) {
    return !tile.building.empty() && coversTiles(tile.spec().cityService) &&
           (!tile.spec().needsRoad || isNextToRoad(map, tile.gridX, tile.gridY, tile.size()));
}

// Coverage fades with the distance counted along x plus y, and overlapping services add up. With a
// reach of 4 the span is 8: a tile 2 steps away gains 6/8 = 0.75, and one 8 steps away gains 0.
void spreadService(CityMap& map, const Building& tile) {
    const CityService service = tile.spec().cityService;
    const double span = 2 * tile.reach();
    if (span > 0)
        for (const auto [x, y] : around(tile.gridX, tile.gridY, tile.reach())) {
            const int distance = std::abs(x - tile.gridX) + std::abs(y - tile.gridY);
            map.tileStats(x, y).coverage[service] += (span - distance) / span;
        }
    // Gives a service of zero reach its own tile, as the loop is skipped for it. Overwriting
    // earlier sums here does no harm, because spreadCoverage caps the result at 1 anyway.
    map.tileStats(tile.gridX, tile.gridY).coverage[service] = 1;
}

// The best figures are found over the whole area before any is written, so the tiles of a building
// end up alike: 0.4 and 0.7 both become 0.7.
void shareBestCoverage(CityMap& map, const TileArea& area) {
    PerService<double> best;
    for (const GridPoint at : area)
        for (const CityService service : coveringServices)
            best[service] = std::max(best[service], map.tileStats(at).coverage[service]);
    for (double& value : best.values)
        value = std::min(value, 1.0);
    for (const GridPoint at : area)
        map.tileStats(at).coverage = best;
}

// Zero inside the range, else the steps to its nearer end: for 5 to 8, both 3 and 10 give 2.
int distanceToRange(int value, int low, int high) {
    return std::max({low - value, value - high, 0});
}

}  // namespace

CityMap::CityMap() {
    resetTiles();
}

void CityMap::resetTiles() {
    for (const auto [x, y] : wholeGrid) {
        buildings(x, y) = emptyTile(x, y);
        tileStats(x, y) = {};
    }
}

void CityMap::stampFootprints() {
    // A footprint lies at or before its anchor in the sweep, so it is cleared before it is stamped.
    for (const auto [x, y] : wholeMap) {
        // Assigning through the base clears the Cover fields alone and keeps the rest of the
        // tile's statistics.
        static_cast<Cover&>(tileStats(x, y)) = {};
        const Building& tile = buildings(x, y);
        if (!tile.hasBuilding())
            continue;
        for (const GridPoint at : footprint(x, y, tile.size()).clipped()) {
            Cover& cover = tileStats(at);
            // The old `isBaseTile` is read before the assignment, so an anchor overlapped by a
            // later footprint stays marked.
            cover = {.building = tile.building,
                     .buildingX = x,
                     .buildingY = y,
                     .isBuilding = true,
                     .isTree = tile.building.isTree(),
                     .isBaseTile = cover.isBaseTile || at == GridPoint{x, y}};
        }
    }
}

void CityMap::findLandRoutes() {
    for (const auto [x, y] : wholeMap) {
        const Building& tile = buildings(x, y);
        TileStats& cell = tileStats(x, y);
        cell.isRoad = tile.isRoad;
        cell.isPath = tile.hasWay();
        cell.isBridge = tile.isBridge();

        const bool isPassable = !cell.blocksTraffic();
        // Trees do not stop animals; water and other buildings do.
        const bool isOpenLand = !tile.isWater && !cell.isBuildingButNoTree();
        cell.roadTile =
            cell.isRoad && isPassable ? getJoiningTiles(*this, x, y, JoinKind::Horses) : 0;
        cell.pathTile =
            cell.isPath && isPassable ? getJoiningTiles(*this, x, y, JoinKind::People) : 0;
        cell.animalTile = isOpenLand ? getJoiningTiles(*this, x, y, JoinKind::Animals) : 0;
    }
}

void CityMap::findWaterRoutes() {
    for (const auto [x, y] : wholeMap) {
        const bool isWater = buildings(x, y).isWater;
        TileStats& cell = tileStats(x, y);
        cell.waterTile =
            isWater && !cell.isBuilding ? getJoiningTiles(*this, x, y, JoinKind::Boats) : 0;
        // Can be true at a berth, although `waterTile` is 0 under any building.
        cell.canShipBeHere = isWater && isOpenToShips(*this, x, y);
    }
}

void CityMap::spreadCoverage() {
    for (TileStats& cell : tileStats)
        cell.coverage = {};
    for (const GridPoint at : wholeMap)
        if (providesService(*this, buildings(at)))
            spreadService(*this, buildings(at));
    for (const auto [x, y] : wholeMap) {
        if (const int size = buildings(x, y).size(); size > 1)
            shareBestCoverage(*this, footprint(x, y, size).clipped());
        else
            for (double& value : tileStats(x, y).coverage.values)
                value = std::min(value, 1.0);
    }
}

PerService<int> getCountOfCityServicesForBuilding(const CityMap& map, int x, int y, int size) {
    // Limits the search to anchors within 25 tiles of the footprint, so a service with a longer
    // reach would be missed beyond that.
    constexpr int furthestService = 25;
    const TileArea area = footprint(x, y, size);
    PerService<int> counts;
    for (const GridPoint at : area.widened(furthestService).clipped()) {
        const Building& tile = map.buildings(at);
        if (!providesService(map, tile))
            continue;
        const int dx = distanceToRange(at.x, area.xMin, area.xMax);
        const int dy = distanceToRange(at.y, area.yMin, area.yMax);
        // The strict limit matches spreadService, which adds nothing at twice the reach. With a
        // reach of 4, offsets of 4 and 3 count, as 7 < 8, but 4 and 4 do not.
        if (std::max(dx, dy) <= tile.reach() && dx + dy < 2 * tile.reach())
            ++counts[tile.spec().cityService];
    }
    return counts;
}

}  // namespace varnholt
