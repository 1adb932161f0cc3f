/*
 * Clears ways and plain trees with the bulldozer, and takes buildings off the map by deleting or
 * storing them. The bulldozer resets tiles first and then rejoins the ways along the rim of the
 * selection. Deleting and storing share `takeAway` for each building, and call `rebuildAfterEdit`
 * once at the end, telling it whether any of the buildings stood next to water.
 */
#include "scenes/level/tools/rules/clearing.h"

#include "city/model/city.h"
#include "city/model/editing.h"
#include "city/model/joins.h"
#include "city/model/queries.h"
#include "city/model/supply.h"
#include "core/gamestats.h"
#include "core/numbers.h"
#include "utils/warehouse.h"

#include <set>

namespace varnholt {

namespace {

/// A larger building takes longer to vanish in its cloud of dust.
constexpr int lingerMsPerTile = 100;

/// Adds the pieces of the bridge at `piece` that lie beyond the area, if it leaves the area there.
void followBridge(const CityMap& map, const TileArea& area, const Building& piece,
                  std::vector<GridPoint>& tiles) {
    // Walks both ways along the bridge and stops at the first tile that is inside the area or no
    // bridge. A piece with bridge tiles of the area on both sides therefore adds nothing, and the
    // pieces at the area's edge add the parts outside.
    const bool isAlongY = piece.indexRoad == bridgeAlongY || piece.indexPath == bridgeAlongY;
    for (const int step : {-1, 1}) {
        const int dx = isAlongY ? 0 : step;
        const int dy = isAlongY ? step : 0;
        for (GridPoint at{piece.gridX + dx, piece.gridY + dy};
             !area.contains(at.x, at.y) && map.buildings(at).isBridge();
             at = {at.x + dx, at.y + dy})
            tiles.push_back(at);
    }
}

// Looks at the tile and its neighbours. It goes by the join indexes, so the ways must have been
// redrawn before.
void removeStumps(City& city, GridPoint centre) {
    for (const GridPoint at : around(centre.x, centre.y, 1)) {
        Building& tile = city.buildings(at);
        const bool isRoadStump = tile.isRoad && tile.indexRoad == joinsNothing;
        const bool isPathStump = tile.isPath && tile.indexPath == joinsNothing;
        if (isRoadStump) {
            tile.isRoad = false;
            tile.indexRoad = tile.roadLevel = 0;
        }
        if (isPathStump) {
            tile.isPath = false;
            tile.indexPath = 0;
        }
        if (isRoadStump || isPathStump)
            city.listener().drawBackground(tile);
    }
}

/// What the building produced can no longer be sold.
void stopSelling(GameStats& stats, const Building& tile) {
    const PerResource<double> values = tile.spec().resources();
    for (const Resource resource : allResources) {
        // With 30 on sale, an output of 20 and a supply of 8, the remaining 10 is cut to 8. The
        // lower bound keeps the amount from going negative when less was on sale than the building
        // made.
        double& selling = stats.trade[resource].selling;
        if (values[resource] > 0)
            selling = mclamp(selling - upgradedOutput(values[resource], tile.upgrade), 0,
                             stats.supply[resource]);
    }
}

/// Empties the anchor tile, and says whether boats will notice.
bool takeAway(City& city, GridPoint at, int delayMs) {
    // `tile` refers to the map itself, so its size, output and upgrade must be read before
    // `removeBuilding` empties it.
    const Building& tile = city.buildings(at);
    const bool touchesWater = isNextToWater(city, at.x, at.y, tile.size());
    stopSelling(city.gameStats, tile);
    removeBuilding(city, at.x, at.y, delayMs);
    // The props come back to a way that the building stood on.
    city.listener().drawBackground(tile);
    return touchesWater;
}

}  // namespace

std::vector<GridPoint> tilesToBulldoze(const CityMap& map, const TileArea& area) {
    std::vector<GridPoint> tiles;
    for (const GridPoint at : area) {
        if (map.isTileLocked(at.x, at.y))
            continue;
        tiles.push_back(at);
        if (map.buildings(at).isBridge())
            followBridge(map, area, map.buildings(at), tiles);
    }
    return tiles;
}

bool hasPlainTree(const Building& tile) {
    return tile.building.isTree() && tile.spec().gold <= 0;
}

bool canBulldoze(const Building& tile) {
    return tile.hasWay() || hasPlainTree(tile);
}

void bulldoze(City& city, std::span<const GridPoint> tiles, const TileArea& selection) {
    // Only tiles on the selection's edge, or bridge pieces outside it, can have neighbours beyond
    // the selection that need new joins. In a selection of 5 by 5 tiles, the inner 3 by 3 are left
    // out and 16 form the rim.
    const TileArea inside = selection.widened(-1);
    std::vector<GridPoint> rim;
    for (const GridPoint at : tiles) {
        Building& tile = city.buildings(at);
        // Comes before the `canBulldoze` check, so a rim tile that is not cleared still has the
        // ways around it redrawn.
        if (!inside.contains(at.x, at.y))
            rim.push_back(at);
        if (!canBulldoze(tile))
            continue;
        if (hasPlainTree(tile))
            removeBuilding(city, at.x, at.y);
        tile.isRoad = tile.isPath = false;
        tile.roadLevel = tile.indexRoad = tile.indexPath = tile.indexBridge = 0;
        city.listener().drawBackground(tile);
    }

    // Paths go before roads, because roads join paths by their pictures. Stumps go last, as only
    // the new indexes show which pieces join nothing. Each pass covers the whole rim before the
    // next begins.
    for (const auto [x, y] : rim)
        redrawPaths(city, x, y, true);
    for (const auto [x, y] : rim)
        redrawRoads(city, x, y, true);
    for (const GridPoint at : rim)
        removeStumps(city, at);
}

void deleteBuildings(City& city, std::span<const GridPoint> anchors) {
    bool touchedWater = false;
    for (const GridPoint at : anchors) {
        // `|=` makes the call for every building; a short-circuiting `||` would skip the removals
        // after the first one by the water. A building of size 3 lingers for 300 ms.
        touchedWater |= takeAway(city, at, city.buildings(at).size() * lingerMsPerTile);
        ++city.gameStats.totalBuildingsDestroyed;
    }
    city.rebuildAfterEdit(touchedWater);
}

int countMissingSpaces(const City& city, std::span<const GridPoint> anchors) {
    const Warehouse warehouse(city.gameStats);
    // A set, because several buildings of one new kind take up a single slot. Three of one new
    // kind and one of another, with one free slot, leave one space missing.
    std::set<std::string_view> newKinds;
    for (const GridPoint at : anchors) {
        const std::string& id = city.buildings(at).building.name();
        if (const Warehouse::Fit fit = warehouse.canAddToWarehouse(id); fit.needsSlot || !fit.fits)
            newKinds.insert(id);
    }
    // A negative count of free slots is taken as none, or it would add to the missing ones.
    const int freeSlots = std::max(warehouse.getUsage().freeSlots, 0);
    return std::max(static_cast<int>(newKinds.size()) - freeSlots, 0);
}

std::vector<std::string> storeBuildings(City& city, std::span<const GridPoint> anchors) {
    std::vector<std::string> ids;
    bool touchedWater = false;
    for (const GridPoint at : anchors) {
        const Building& tile = city.buildings(at);
        // The id is copied and the upgrade handed over before `takeAway` empties the tile.
        ids.push_back(tile.building.name());
        Warehouse(city.gameStats, city.console).addBuildingToWarehouse(ids.back(), tile.upgrade);
        touchedWater |= takeAway(city, at, 0);
    }
    city.rebuildAfterEdit(touchedWater);
    return ids;
}

}  // namespace varnholt
