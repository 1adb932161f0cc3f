/*
 * Decides whether a building may stand on an anchor, and searches for the closest anchor where it
 * may. canPlace walks the footprint tile by tile and applies either the water or the land rules,
 * depending on the building's spec. getFreeTile calls it for one candidate after another until one
 * passes. Nothing here changes the map.
 */
#include "city/model/placement.h"

#include "city/model/city.h"
#include "city/model/queries.h"
#include "core/gamestats.h"

namespace varnholt {
namespace {

// Used only for a building that goes back to its start tile, where the usual tests of locks and
// neighbours are skipped.
bool hasWhatItNeeds(const CityMap& map, int x, int y, const BuildingId& id) {
    const BuildingSpec& spec = id.spec();
    if (spec.onRoad && !(isOnMap(x, y) && map.buildings(x, y).isRoad))
        return false;
    if (spec.onWater)
        return isOnWater(map, x, y, id.size());
    return !spec.nextToWater || isNextToWater(map, x, y, id.size());
}

bool isTaken(const CityMap& map, GridPoint at, const Placement& placement) {
    const BuildingId& id = placement.building;
    const auto& start = placement.start;
    // A building being moved still occupies its old footprint, which must not block it, or it
    // could not shift by a single tile.
    if (!placement.isNew && start && footprint(start->x, start->y, id.size()).contains(at.x, at.y))
        return false;
    const bool treesBlock = id.isTree() || placement.isNew;
    return map.isTileABuilding(at.x, at.y, !treesBlock);
}

/// Landscapes may overlap each other, as long as each has an anchor of its own.
bool isTakenForLandscape(const CityMap& map, GridPoint at, GridPoint anchor) {
    const TileStats& cell = map.tileStats(at);
    // Another landscape blocks only when both anchors would fall on the same tile; its other tiles
    // may be covered.
    if (cell.building.isLandscape())
        return at == anchor && cell.isBaseTile;
    return cell.isBuildingButNoTree();
}

bool suitsOnLand(const CityMap& map, GridPoint at, GridPoint anchor, const Placement& placement) {
    const BuildingId& id = placement.building;
    const Building& tile = map.buildings(at);
    // A mixed shore footprint fails here, since only decorations and walls may cover water under
    // the land rules.
    if (tile.isWater && id.spec().type != BuildingType::Decorations && !id.isWall())
        return false;
    if (tile.hasWay() && (placement.avoidRoads || id.isTree() || id.isLandscape()))
        return false;
    if (tile.isBridge())
        return false;
    return id.isLandscape() ? !isTakenForLandscape(map, at, anchor) : !isTaken(map, at, placement);
}

bool suitsOnWater(const CityMap& map, GridPoint at, const Placement& placement) {
    const Building& tile = map.buildings(at);
    return tile.isWater && !tile.hasWay() && !isTaken(map, at, placement);
}

}  // namespace

bool canPlace(const CityMap& map, int x, int y, const Placement& placement) {
    const BuildingId& id = placement.building;
    const GridPoint anchor{x, y};
    // An empty start equals no anchor, so this shortcut applies only to a building that has one.
    if (placement.start == anchor)
        return hasWhatItNeeds(map, x, y, id);

    const BuildingSpec& spec = id.spec();
    for (const GridPoint at : footprint(x, y, id.size())) {
        if (map.isTileLocked(at.x, at.y))
            return false;
        if (!(spec.onWater ? suitsOnWater(map, at, placement)
                           : suitsOnLand(map, at, anchor, placement)))
            return false;
    }
    // Nearness to water concerns the footprint as a whole, so it is asked once, after each tile
    // has passed.
    return spec.onWater || !spec.nextToWater || isNextToWater(map, x, y, id.size());
}

std::optional<GridPoint> getFreeTile(const City& city, int x, int y, const Placement& placement) {
    // The lock is tested here too because canPlace returns early for the start tile, before its
    // own lock test.
    const auto isFree = [&](GridPoint at) {
        return !city.isTileLocked(at.x, at.y) && canPlace(city, at.x, at.y, placement);
    };

    if (!city.gameStats.firstLoad) {
        const int size = placement.building.size();
        // Places flush against the original come first: for size 2 at (10, 10) these are (12, 10),
        // (8, 10), (10, 12) and (10, 8).
        for (const GridPoint at : {GridPoint{x + size, y}, GridPoint{x - size, y},
                                   GridPoint{x, y + size}, GridPoint{x, y - size}})
            if (isFree(at))
                return at;
    }

    for (int radius = 1; radius <= _maxTilesX; ++radius) {
        const TileArea ring = around(x, y, radius);
        for (int column = ring.xMin; column <= ring.xMax; ++column) {
            // Between the ring's first and last column only the top and bottom tiles belong to it.
            const int stride = std::abs(column - x) == radius ? 1 : 2 * radius;
            // At radius 3 the two outer columns give 7 rows each and the five between give 2 each,
            // which makes the 24 tiles of the ring.
            for (int row = y - radius; row <= y + radius; row += stride)
                if (isFree({column, row}))
                    return GridPoint{column, row};
        }
    }
    return std::nullopt;
}

}  // namespace varnholt
