/*
 * Picks the number that tells how a tile connects to its neighbours. For roads, paths and water,
 * the closed sides and cut corners are packed into one shape, which indexes a picture table built
 * at compile time; for traffic, the open sides form a mask that selects a route code. The map is
 * only read, but the tests for bridges and for roads that meet paths rely on indices already
 * stored in the neighbours, so an answer is only as current as those.
 */
#include "city/model/joins.h"

#include "city/model/citymap.h"

#include <cstdint>
#include <initializer_list>

namespace varnholt {
namespace {

// A tile's shape: its closed sides and its cut inner corners.
constexpr int up = maskOf(Side::Up);
constexpr int down = maskOf(Side::Down);
constexpr int left = maskOf(Side::Left);
constexpr int right = maskOf(Side::Right);
constexpr int upLeft = 16;
constexpr int upRight = 32;
constexpr int downLeft = 64;
constexpr int downRight = 128;
constexpr int shapeCount = 256;

struct Corner {
    Side vertical;
    Side horizontal;
    int flag;
};
constexpr Corner corners[] = {{Side::Up, Side::Left, upLeft},
                              {Side::Up, Side::Right, upRight},
                              {Side::Down, Side::Left, downLeft},
                              {Side::Down, Side::Right, downRight}};

// The flags in `shape` are required, and further flags of the tile do not matter, so a picture
// with more flags must come before those whose flags it includes.
struct Picture {
    int shape;
    std::uint8_t index;
};

// A tile takes the first picture whose flags it has all of.
// clang-format off
constexpr Picture pictures[] = {
    {up | down | left | right, joinsNothing},
    {left | up | right, 11}, {up | right | down, 12}, {right | down | left, 13}, {down | left | up, 14},
    {left | up | downRight, 16}, {up | right | downLeft, 17},
    {right | down | upLeft, 18}, {down | left | upRight, 19},
    {up | down, 5}, {left | right, 6},
    {left | up, 7}, {up | right, 8}, {right | down, 9}, {down | left, 10},
    {up | downLeft | downRight, 37}, {right | downLeft | upLeft, 38},
    {down | upLeft | upRight, 39}, {left | upRight | downRight, 40},
    {up | downRight, 33}, {right | downLeft, 34}, {down | upLeft, 35}, {left | upRight, 36},
    {down | upRight, 42}, {left | downRight, 43}, {up | downLeft, 44}, {right | upLeft, 45},
    {up, 1}, {right, 2}, {down, 3}, {left, 4},
    {upLeft | downLeft | upRight | downRight, 46},
    {upLeft | upRight | downRight, 28}, {upRight | downRight | downLeft, 29},
    {downRight | downLeft | upLeft, 30}, {downLeft | upLeft | upRight, 31},
    {upLeft | upRight, 24}, {upRight | downRight, 25}, {downRight | downLeft, 26},
    {downLeft | upLeft, 27}, {upLeft | downRight, 47}, {downLeft | upRight, 48},
    {upLeft, 20}, {upRight, 21}, {downRight, 22}, {downLeft, 23},
    {0, 41}};
// clang-format on

constexpr auto indexByShape = [] {
    std::array<std::uint8_t, shapeCount> table{};
    // 0 marks an entry that is still open, so no picture may have the index 0. The closing {0, 41}
    // fits any shape and leaves no entry unfilled.
    for (int shape = 0; shape < shapeCount; ++shape)
        for (const Picture& picture : pictures)
            if (table[shape] == 0 && (shape & picture.shape) == picture.shape)
                table[shape] = picture.index;
    return table;
}();

constexpr int loneWater = 15;

// One bit for each index reduces the membership test to a shift. Indices must stay below 64; the
// highest in use is bridgeAlongX, 52.
constexpr std::uint64_t setOf(std::initializer_list<int> indices) {
    std::uint64_t set = 0;
    for (const int index : indices)
        set |= std::uint64_t{1} << index;
    return set;
}

// By the side of the road on which the path lies: the path pictures that open towards the road
// one tile wide, and the bridge along that axis.
constexpr std::uint64_t pathsOpenToRoad[] = {
    setOf({6, 11, 16, 17, 26, 29, 30, 34, 37, 38, 40, 43, 46, bridgeAlongY}),
    setOf({6, 13, 18, 19, 24, 28, 31, 36, 38, 39, 40, 45, 46, bridgeAlongY}),
    setOf({5, 14, 16, 19, 25, 28, 29, 33, 37, 39, 40, 42, 46, bridgeAlongX}),
    setOf({5, 12, 17, 18, 27, 30, 31, 35, 37, 38, 39, 44, 46, bridgeAlongX})};

// Route codes by the mask of open sides. The kinds of traffic differ only in the two ends.
constexpr int routeCodes[] = {15, 1, 3, 13, 4, 5, 8, 11, 2, 6, 7, 9, 14, 12, 10, 16};
constexpr int allOpen = up | down | left | right;
// Boats get this code with four open sides, where the table gives 16. For people and horses 15
// means no open side, a case that boats and animals report as 0.
constexpr int boatCrossing = 15;

constexpr int bridgeAlong(Side side) {
    return stepY(side) != 0 ? bridgeAlongY : bridgeAlongX;
}
constexpr int bridgeAcross(Side side) {
    return stepY(side) != 0 ? bridgeAlongX : bridgeAlongY;
}

/// A tile with its eight neighbours, which the ring guarantees.
struct Neighbourhood {
    const CityMap& map;
    int x;
    int y;

    const Building& tile(Side side) const {
        return map.buildings(x + stepX(side), y + stepY(side));
    }
    const Building& tile(const Corner& corner) const {
        return map.buildings(x + stepX(corner.horizontal), y + stepY(corner.vertical));
    }
    const TileStats& stats(Side side) const {
        return map.tileStats(x + stepX(side), y + stepY(side));
    }
    bool joinsPath(Side side) const {
        return canRoadJoinPath(map, x + stepX(side), y + stepY(side), side);
    }
    bool hasBridgeAt(const Corner& corner) const {
        return tile(corner.vertical).isBridge() || tile(corner.horizontal).isBridge() ||
               tile(corner).isBridge();
    }
};

template <class Test>
int sidesWhere(Test test) {
    int mask = 0;
    for (const Side side : allSides)
        if (test(side))
            mask |= maskOf(side);
    return mask;
}

template <class IsClosed, class IsCut>
int joinIndex(IsClosed isClosed, IsCut isCut) {
    int shape = sidesWhere(isClosed);
    // Corners beside a closed side are flagged too, but without effect: up with upLeft is 17,
    // which takes {up, 1}, because the pictures with corners alone come later.
    for (const Corner& corner : corners)
        if (isCut(corner))
            shape |= corner.flag;
    return indexByShape[shape];
}

int roadIndex(const Neighbourhood& near) {
    return joinIndex(
        [&](Side side) {
            const Building& other = near.tile(side);
            // A bridge that runs across the step turns its flank to this tile, so the side is
            // closed even if the neighbour is a road. For Up that is bridgeAlongX.
            return (!other.isRoad && !near.joinsPath(side)) ||
                   other.indexRoad == bridgeAcross(side);
        },
        [&](const Corner& corner) {
            // In a solid block of road the diagonal tile is road as well, and the corner stays
            // whole. It is cut where two ways only turn around something else, and also wherever a
            // bridge touches it or a joined path lies beside it.
            return (near.tile(corner.vertical).hasWay() && near.tile(corner.horizontal).hasWay() &&
                    !near.tile(corner).isRoad) ||
                   near.hasBridgeAt(corner) || near.joinsPath(corner.vertical) ||
                   near.joinsPath(corner.horizontal);
        });
}

int pathIndex(const Neighbourhood& near) {
    return joinIndex(
        [&](Side side) {
            // Only paths count here: a neighbour without one closes the side, even a road that
            // roadIndex joins to this path.
            const Building& other = near.tile(side);
            return !other.isPath || other.indexPath == bridgeAcross(side);
        },
        [&](const Corner& corner) {
            return (near.tile(corner.vertical).isPath && near.tile(corner.horizontal).isPath &&
                    !near.tile(corner).isPath) ||
                   near.hasBridgeAt(corner);
        });
}

int waterIndex(const Neighbourhood& near) {
    const int index = joinIndex([&](Side side) { return !near.tile(side).isWater; },
                                [&](const Corner& corner) { return !near.tile(corner).isWater; });
    // Water closed on four sides has its own picture instead of the joinsNothing that roads and
    // paths share.
    return index == joinsNothing ? loneWater : index;
}

int axisCode(const Building& tile) {
    return tile.indexRoad != 0 ? tile.indexRoad : tile.indexPath;
}

/// A bridge is entered and left only at its ends, and only along its own axis.
bool joinsForTraffic(const Building& from, const Building& to, Side side) {
    // Away from bridges, traffic keeps to its kind of way: a step from plain road to plain path is
    // closed, although their pictures may join.
    if (!from.isBridge() && !to.isBridge())
        return (from.isRoad && to.isRoad) || (from.isPath && to.isPath);

    const bool leadsOntoBridge = axisCode(to) == bridgeAlong(side);
    if (!from.isBridge())
        return leadsOntoBridge;
    if (axisCode(from) != bridgeAlong(side))
        return false;

    // Up and Left lead to lower coordinates. On a bridge along y from 10 to 13 the pieces are 3,
    // 2, 2, 1: Up from 10 and Down from 13 leave it, while a middle piece leads only to another
    // middle piece or to the end that lies that way.
    const bool towardsLower = side == Side::Up || side == Side::Left;
    switch (from.indexBridge) {
    case highestBridgePiece:
        return leadsOntoBridge || (!towardsLower && !to.isBridge());
    case lowestBridgePiece:
        return towardsLower ? !to.isBridge() || to.indexBridge == highestBridgePiece
                            : leadsOntoBridge;
    default:
        return to.indexBridge == middleBridgePiece ||
               to.indexBridge == (towardsLower ? lowestBridgePiece : highestBridgePiece);
    }
}

int wayCode(const Neighbourhood& near, bool roadsOnly) {
    const Building& tile = near.map.buildings(near.x, near.y);
    return routeCodes[sidesWhere([&](Side side) {
        const Building& other = near.tile(side);
        return (roadsOnly ? other.isRoad : other.hasWay()) && !near.stats(side).blocksTraffic() &&
               joinsForTraffic(tile, other, side);
    })];
}

int animalCode(const Neighbourhood& near) {
    const int open = sidesWhere([&](Side side) {
        return !near.tile(side).isWater && !near.stats(side).isBuildingButNoTree();
    });
    return open == 0 ? 0 : routeCodes[open];
}

int boatCode(const Neighbourhood& near) {
    const int open = sidesWhere([&](Side side) {
        // The ring around the map is water, so without the map test boats would be routed over the
        // edge. Animals need no such test, since water stops them.
        return isOnMap(near.x + stepX(side), near.y + stepY(side)) && near.tile(side).isWater &&
               !near.stats(side).isBuilding;
    });
    return open == 0 ? 0 : open == allOpen ? boatCrossing : routeCodes[open];
}

}  // namespace

int getJoiningTiles(const CityMap& map, int x, int y, JoinKind kind) {
    if (!isOnMap(x, y))
        return 0;
    const Neighbourhood near{map, x, y};
    switch (kind) {
    case JoinKind::Road:
        return roadIndex(near);
    case JoinKind::Path:
        return pathIndex(near);
    case JoinKind::Water:
        return map.buildings(x, y).isWater ? waterIndex(near) : 0;
    case JoinKind::People:
        return wayCode(near, false);
    case JoinKind::Horses:
        return wayCode(near, true);
    case JoinKind::Animals:
        return animalCode(near);
    case JoinKind::Boats:
        return boatCode(near);
    }
    return 0;
}

bool canRoadJoinPath(const CityMap& map, int x, int y, Side side) {
    if (!isOnMap(x, y))
        return false;
    const Building& tile = map.buildings(x, y);
    // A path above the road with index 6, closed left and right, is in the set for Up, so the two
    // join. Index 0 is in none of the sets and never joins.
    return !tile.isRoad && (pathsOpenToRoad[static_cast<int>(side)] >> tile.indexPath & 1) != 0;
}

}  // namespace varnholt
