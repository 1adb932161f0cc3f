/*
 * Applies the tools' edits to single tiles and to the bridges that grow from them. Roads and paths
 * share one route: toggleWay removes what is laid, or else scans the water ahead and lays a bridge
 * or one plain tile. A tile that is laid or removed is recorded, then set, then drawn, and the
 * joins around it are refreshed afterwards. The building operations record nothing: they change
 * the occupant of a tile and the flags that depend on its site.
 */
#include "city/model/editing.h"

#include "city/model/city.h"
#include "city/model/joins.h"
#include "city/model/queries.h"
#include "core/gamestats.h"

namespace varnholt {
namespace {

/// Roads and paths are laid by the same rules, on fields of their own.
struct Way {
    JoinKind kind;
    // The member pointers let one routine work on either set of fields, as in `tile.*way.isLaid`.
    bool Building::*isLaid;
    int Building::*index;
    int joinReach;

    bool isRoad() const { return kind == JoinKind::Road; }
};
// Roads need a reach of 2: an edit can change the picture of a path one tile away, and a road
// beyond that path joins by its picture.
constexpr Way road{JoinKind::Road, &Building::isRoad, &Building::indexRoad, 2};
constexpr Way path{JoinKind::Path, &Building::isPath, &Building::indexPath, 1};

/// Recording can put an earlier copy back on the tile, so every edit decides what to do before this
/// call and sets its fields outright after it.
void record(City& city, const Building& tile, bool added) {
    city.events.addMoveToCache.emit(tile.gridX, tile.gridY, added);
}

// Called after record, so that the tile is announced while the tree still stands.
void removeTree(City& city, const Building& tile) {
    if (tile.building.isTree())
        removeBuilding(city, tile.gridX, tile.gridY);
}

void redrawJoins(City& city, const Way& way, int x, int y, bool noCull) {
    for (const GridPoint at : around(x, y, way.joinReach)) {
        Building& tile = city.buildings(at);
        // The index of a bridge piece holds the bridge's direction, which a join figure would
        // overwrite.
        if (!(tile.*way.isLaid) || tile.isBridge())
            continue;
        const int index = getJoiningTiles(city, at.x, at.y, way.kind);
        if (index != tile.*way.index) {
            tile.*way.index = index;
            city.listener().drawBackground(tile);
        }
    }
    // With `noCull` the caller takes care of preRender, so several passes can share one call, as
    // in redrawAllJoins.
    if (!noCull)
        city.listener().preRender();
}

/// Paths come first, because a road joins a path by the path's picture.
void redrawAllJoins(City& city, const Building& tile) {
    redrawJoins(city, path, tile.gridX, tile.gridY, true);
    redrawJoins(city, road, tile.gridX, tile.gridY, false);
}

void takeAway(const Way& way, Building& tile) {
    tile.*way.isLaid = false;
    tile.*way.index = 0;
}

void layPlain(City& city, const Way& way, Building& tile) {
    record(city, tile, true);
    removeTree(city, tile);
    // Laying a plain tile on water fills it in. The flag is cleared first, so redrawWater draws
    // just the water left around it.
    if (tile.isWater) {
        tile.isWater = false;
        redrawWater(city, tile.gridX, tile.gridY);
    }
    tile.indexBridge = 0;
    tile.*way.index = getJoiningTiles(city, tile.gridX, tile.gridY, way.kind);
    tile.*way.isLaid = true;
    city.listener().drawBackground(tile);
    redrawAllJoins(city, tile);
    city.events.placed.emit();
}

void removePlain(City& city, const Way& way, Building& tile) {
    record(city, tile, false);
    takeAway(way, tile);
    // Drawn outright, because redrawJoins passes over a tile on which nothing is laid any more.
    city.listener().drawBackground(tile);
    redrawAllJoins(city, tile);
    if (tile.isWater)
        redrawWater(city, tile.gridX, tile.gridY);
    city.events.placed.emit();
}

// Trees do not stand in the way, since building removes them. Water that already carries a road or
// path does, and so does a tile off the map, which counts as locked.
bool canBridgeTile(const City& city, int x, int y) {
    const Building& tile = city.buildings(x, y);
    return !city.isTileABuilding(x, y, true) && !(tile.isWater && tile.hasWay()) &&
           !city.isTileLocked(x, y);
}

/// The straight run of water ahead of the end of a road or path.
struct Run {
    GridPoint start;
    GridPoint step;
    int length = 0;
    bool reachesLand = false;

    GridPoint at(int distance) const {
        return {start.x + step.x * distance, start.y + step.y * distance};
    }
};

// Length stays 0 unless the tile is bare water with exactly one laid neighbour that is no bridge;
// the run then leads away from that neighbour. With a road at x = 4, water at 5 to 7 and land at
// 8, the start is 5, the step {1, 0} and the length 3, so `at(3)` is the landing tile.
Run scanForBridge(const City& city, const Way& way, const Building& tile) {
    Run run{{tile.gridX, tile.gridY}};
    if (!tile.isWater || tile.hasWay())
        return run;

    int neighbours = 0;
    for (const Side side : allSides) {
        const Building& other = city.buildings(tile.gridX + stepX(side), tile.gridY + stepY(side));
        if (other.*way.isLaid && !other.isBridge()) {
            ++neighbours;
            run.step = {-stepX(side), -stepY(side)};
        }
    }
    if (neighbours != 1)
        return run;

    for (;; ++run.length) {
        const auto [x, y] = run.at(run.length);
        run.reachesLand = !city.buildings(x, y).isWater;
        const bool isAtEdge =
            run.step.x != 0 ? x <= 1 || x >= _maxTilesX : y <= 1 || y >= _maxTilesY;
        // Land is accepted even on the edge, but water there ends the run short of a landing. The
        // land may still be locked or built on; buildBridge checks that for itself.
        if (run.reachesLand || isAtEdge || !canBridgeTile(city, x, y))
            return run;
    }
}

// Needs a run of at least 2, so that the two end pieces differ. Pieces are laid from the lower
// coordinate upwards whichever way the run leads: a run from x = 7 down to 5 puts the lowest piece
// at 5, the middle one at 6 and the highest at 7. The tiles remain water underneath.
void buildBridge(City& city, const Way& way, const Run& run) {
    const bool runsUpwards = run.step.x + run.step.y > 0;
    const int last = run.length - 1;
    for (int piece = 0; piece <= last; ++piece) {
        Building& tile = city.buildings(run.at(runsUpwards ? piece : last - piece));
        record(city, tile, true);
        removeTree(city, tile);
        tile.*way.isLaid = true;
        tile.*way.index = run.step.y != 0 ? bridgeAlongY : bridgeAlongX;
        tile.indexBridge = piece == 0      ? lowestBridgePiece
                           : piece == last ? highestBridgePiece
                                           : middleBridgePiece;
        city.listener().drawBackground(tile);
        city.events.placed.emit();
    }
    redrawAllJoins(city, city.buildings(run.start));

    // The first land tile is given a plain piece for the bridge to join, unless it has one or
    // cannot take it.
    Building& landing = city.buildings(run.at(run.length));
    if (!(landing.*way.isLaid) && canBridgeTile(city, landing.gridX, landing.gridY))
        layPlain(city, way, landing);
    else
        redrawAllJoins(city, landing);
}

/// Clears pieces from `at` on, and returns the first tile that is none.
GridPoint clearPieces(City& city, const Way& way, GridPoint at, GridPoint step) {
    for (; city.buildings(at).isBridge(); at = {at.x + step.x, at.y + step.y}) {
        Building& tile = city.buildings(at);
        record(city, tile, false);
        takeAway(way, tile);
        tile.indexBridge = 0;
        if (way.isRoad())
            tile.roadLevel = 0;
        city.listener().drawBackground(tile);
        city.events.placed.emit();
    }
    return at;
}

void removeBridge(City& city, const Way& way, const Building& piece) {
    // Position and direction are copied first, because clearing the pieces resets the index that
    // `piece` refers to.
    const GridPoint at{piece.gridX, piece.gridY};
    const GridPoint step = piece.*way.index == bridgeAlongY ? GridPoint{0, 1} : GridPoint{1, 0};
    const GridPoint ends[] = {clearPieces(city, way, {at.x + step.x, at.y + step.y}, step),
                              clearPieces(city, way, at, {-step.x, -step.y})};
    for (const GridPoint end : ends) {
        if (!isOnMap(end.x, end.y))
            continue;
        Building& tile = city.buildings(end);
        record(city, tile, false);
        // By now the pieces are gone, so an end tile that was joined to nothing but the bridge is
        // taken away with it.
        if (getJoiningTiles(city, end.x, end.y, way.kind) == joinsNothing) {
            takeAway(way, tile);
            city.listener().drawBackground(tile);
        }
        redrawAllJoins(city, tile);
    }
}

WayResult toggleWay(City& city, const Way& way, int x, int y) {
    if (!isOnMap(x, y))
        return {};
    Building& tile = city.buildings(x, y);
    if (tile.*way.isLaid) {
        if (tile.isBridge())
            removeBridge(city, way, tile);
        else
            removePlain(city, way, tile);
        return {};
    }

    const Run run = scanForBridge(city, way, tile);
    if (run.length > 1 && run.reachesLand) {
        buildBridge(city, way, run);
        return {true, run.length};
    }
    // A longer run without a landing is reported, and then the one tile is filled all the same. A
    // run of 1 is filled without a report.
    if (run.length > 1)
        city.events.bridgeRefused.emit(x, y);
    layPlain(city, way, tile);
    return {false, run.length};
}

void toggleProps(City& city, Building& tile, int level) {
    // Decided before recording, which may alter `roadLevel`. Level 2 on a tile at 2 gives 0 and is
    // recorded as a removal; on a tile at 1 it gives 2 and is recorded as an addition.
    const int newLevel = level == tile.roadLevel ? 0 : level;
    record(city, tile, newLevel != 0);
    tile.roadLevel = newLevel;
    city.listener().drawBackground(tile);
    city.events.placed.emit();
}

// Needs the occupant in place, because the size of the footprint comes from it.
void checkSite(const City& city, Building& tile) {
    tile.isOnWater = isOnWater(city, tile.gridX, tile.gridY, tile.size());
    tile.isOnShore = isNextToWater(city, tile.gridX, tile.gridY, tile.size());
    tile.isOnRoad = isOnRoad(city, tile.gridX, tile.gridY);
}

}  // namespace

WayResult addRoad(City& city, int x, int y) {
    return toggleWay(city, road, x, y);
}

WayResult addPath(City& city, int x, int y) {
    return toggleWay(city, path, x, y);
}

void upgradeRoad(City& city, int x, int y, int level) {
    if (isOnMap(x, y) && city.buildings(x, y).isRoad)
        toggleProps(city, city.buildings(x, y), level);
}

void upgradePath(City& city, int x, int y, int level) {
    // Unlike roads, paths take no props on a bridge.
    if (isOnMap(x, y) && city.buildings(x, y).isPath && !city.buildings(x, y).isBridge())
        toggleProps(city, city.buildings(x, y), level);
}

// A tile off the map is left alone and reported as water. Only the tile itself is drawn here; the
// water around it is left to redrawWater.
bool addWater(City& city, int x, int y, bool noRedraw) {
    if (!isOnMap(x, y))
        return true;
    Building& tile = city.buildings(x, y);
    const bool becomesWater = !tile.isWater;
    record(city, tile, becomesWater);
    if (becomesWater)
        removeTree(city, tile);
    tile.isWater = becomesWater;
    city.events.placed.emit();
    if (!noRedraw)
        city.listener().drawBackground(tile);
    return becomesWater;
}

void redrawRoads(City& city, int x, int y, bool noCull) {
    redrawJoins(city, road, x, y, noCull);
}

void redrawPaths(City& city, int x, int y, bool noCull) {
    redrawJoins(city, path, x, y, noCull);
}

void redrawWater(City& city, int x, int y) {
    if (!city.gameStats.loaded)
        return;
    for (const GridPoint at : around(x, y, 1))
        if (city.buildings(at).isWater)
            city.listener().drawBackground(city.buildings(at));
    city.listener().preRender();
}

// Expects (x, y) to be on the map, as it does not check. An upgrade outside 0 to `maxUpgrade` is
// brought to the nearer limit.
void addBuilding(City& city, int x, int y, BuildingId id, int upgrade) {
    Building& tile = city.buildings(x, y);
    tile.occupant() = {.building = id, .upgrade = std::clamp(upgrade, 0, maxUpgrade)};
    tile.startYieldClock(city.gameStats.gameTime);
    checkSite(city, tile);
    tile.hasRoad = true;
    for (const Resource resource : allResources)
        tile.has[resource] = true;
    // Must follow both checkSite, which finds the shore, and the loop, which has just set every
    // supply to true.
    if (tile.spec().nextToWater)
        tile.has[Resource::Water] = tile.isOnShore;
}

void removeBuilding(City& city, int x, int y, int delayMs) {
    Building& tile = city.buildings(x, y);
    if (tile.building.empty())
        return;
    // The listener is called while the tile still holds its building; an empty tile never gets
    // this far.
    city.listener().removeGraphic(tile, delayMs);
    tile.occupant() = {};
}

void moveBuildingFrom(City& city, int x, int y, int fromX, int fromY) {
    // Copied by value, since the removals below empty the source. A move onto the same tile
    // therefore puts the building back.
    const Occupant moved = city.buildings(fromX, fromY).occupant();
    removeBuilding(city, fromX, fromY);
    removeBuilding(city, x, y);

    Building& tile = city.buildings(x, y);
    tile.occupant() = moved;
    checkSite(city, tile);
    // Road access is looked up at the new site, whereas addBuilding takes it for granted.
    tile.hasRoad = isNextToRoad(city, x, y, tile.size());
}

}  // namespace varnholt
