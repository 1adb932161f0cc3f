/*
 * Works out where a ship may sail next, whether a bridge or a dock is at hand, and what a docking
 * earns. Nothing is remembered between calls: getExits turns the map and the claimed cells into a
 * set of open headings, and getNewDirection picks one from that set. Headings count from 1, so bit
 * 0 of the set stays clear.
 */
#include "vehicles/shipcourse.h"

#include "city/model/citymap.h"
#include "city/model/queries.h"
#include "platform/random.h"

#include <algorithm>

namespace varnholt {

namespace {

/// The route code of water whose only closed side lies straight ahead.
int shoreAhead(int heading) {
    return 9 + heading / 2;
}

// Widens the turn by an eighth at a time: heading 4 tries 3 and 5, then 2 and 6, then 1 and 7.
// Turning about is left to the caller.
std::optional<int> pickTurn(Exits exits, int heading, Random& random) {
    for (int eighths = 1; eighths <= 3; ++eighths) {
        const int left = turned(heading, -eighths);
        const int right = turned(heading, eighths);
        if (exits[left] && exits[right])
            return random.between(1, 2) == 1 ? left : right;
        if (exits[left] || exits[right])
            return exits[left] ? left : right;
    }
    return std::nullopt;
}

}  // namespace

Exits getExits(const CityMap& map, GridPoint cell, std::span<const GridPoint> claimed) {
    const auto isSailable = [&](int heading) {
        const GridPoint at = stepped(cell, heading);
        return isOnMap(at.x, at.y) && map.buildings(at).isWater &&
               map.tileStats(at).canShipBeHere && std::ranges::find(claimed, at) == claimed.end();
    };
    Exits exits;
    for (int heading = 1; heading <= directionCount; ++heading) {
        if (!isSailable(heading))
            continue;
        // A diagonal needs a sailable cell on at least one side of it, or the ship would slip
        // between two closed corners.
        exits[heading] =
            isDiagonal(heading)
                ? isSailable(turned(heading, -1)) || isSailable(turned(heading, 1))
                : map.tileStats(stepped(cell, heading)).waterTile != shoreAhead(heading);
    }
    return exits;
}

// The way about is returned without a look at its exit, so the caller must check the water there.
int getNewDirection(Exits exits, int heading, Random& random) {
    const bool feelsLikeTurning = random.between(1, 10) == 1;
    if (feelsLikeTurning || !exits[heading])
        if (const auto turn = pickTurn(exits, heading, random))
            return *turn;
    return exits[heading] ? heading : turned(heading, directionCount / 2);
}

bool meetsBridge(const CityMap& map, GridPoint cell, int heading) {
    const GridPoint ahead = stepped(cell, heading);
    return map.buildings(cell).isBridge() ||
           (isOnMap(ahead.x, ahead.y) && map.buildings(ahead).isBridge());
}

std::optional<GridPoint> dockAt(const CityMap& map, GridPoint cell) {
    for (const GridPoint anchor : TileArea{cell.x, cell.y, cell.x + 1, cell.y + 1}.clipped())
        if (getBerth(map, anchor.x, anchor.y) == cell)
            return anchor;
    return std::nullopt;
}

double dockingReward(int level) {
    constexpr int levelsPerStep = 25;
    // Integer division: levels 0 to 24 earn 250, and level 60 earns 3 * 250 = 750.
    const int steps = level / levelsPerStep + 1;
    return steps * 250;
}

}  // namespace varnholt
