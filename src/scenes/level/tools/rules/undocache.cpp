/*
 * Keeps a copy of each changed tile from before its first change, and can put them all back.
 * Changes arrive through direct calls of `record` or through the city's `addMoveToCache` event.
 * `moves` holds the copies and `places` finds a tile's copy, so the two must be filled and emptied
 * together.
 */
#include "scenes/level/tools/rules/undocache.h"

#include "city/model/city.h"
#include "city/model/editing.h"

#include <algorithm>

namespace varnholt {

UndoCache::UndoCache(City& city, Scheduler& scheduler) : city(city), scope(scheduler) {
    scope.listen(city.events.addMoveToCache,
                 [this](int x, int y, bool added) { addMoveToCache(x, y, added); });
    scope.listen(city.events.worldCleared, [this] { clear(); });
}

int UndoCache::countAdded() const {
    return static_cast<int>(std::ranges::count(moves, true, &Move::added));
}

void UndoCache::record(int x, int y, bool added) {
    if (places(x, y) != 0)
        return;
    moves.push_back({added, city.buildings(x, y)});
    // Taken after the push, so the first entry gets 1 and 0 is left to mean that the tile has no
    // record.
    places(x, y) = static_cast<int>(moves.size());
}

void UndoCache::addMoveToCache(int x, int y, bool added) {
    record(x, y, added);
    // `record` has made sure of an entry, so the place is at least 1 here.
    const Building& earlier = moves[static_cast<std::size_t>(places(x, y)) - 1].restore;
    if (earlier.building.isTree() && city.buildings(x, y).building.empty()) {
        putBack(earlier);
        // Reeds stand in the water, which comes back with them.
        redrawWater(city, x, y);
    }
}

void UndoCache::putBack(const Building& earlier) {
    Building& tile = city.buildings(earlier.gridX, earlier.gridY);
    // A building that stood all along keeps what the simulation has written on it meanwhile.
    const Occupant standing = tile.occupant();
    // Compared before the assignment below overwrites the tile. Only a building that differs from
    // the recorded one needs its graphic drawn again.
    const bool wasFelled = standing.building != earlier.building;
    tile = earlier;
    if (wasFelled)
        city.listener().drawGraphic(tile);
    else
        tile.occupant() = standing;
    city.listener().drawBackground(tile);
}

void UndoCache::redrawFromCache() {
    std::vector<GridPoint> shores;
    std::vector<GridPoint> ways;
    // Both lists must be filled before `putBack`, while the present tile can still be compared
    // with the old one. A way that was laid counts as much as one that was removed, since the
    // neighbours' joins change in both cases.
    for (const Move& move : moves) {
        const GridPoint at{move.restore.gridX, move.restore.gridY};
        if (city.buildings(at).isWater != move.restore.isWater)
            shores.push_back(at);
        if (city.buildings(at).hasWay() || move.restore.hasWay())
            ways.push_back(at);
        putBack(move.restore);
    }

    // Only now that all are back can the neighbours be joined. Roads join paths by their pictures.
    for (const auto [x, y] : shores)
        redrawWater(city, x, y);
    for (const auto [x, y] : ways)
        redrawPaths(city, x, y, true);
    for (const auto [x, y] : ways)
        redrawRoads(city, x, y, true);
    city.listener().preRender();
    clear();
}

void UndoCache::clear() {
    // Resets just the recorded tiles, and needs `moves` to find them, so it runs before that is
    // emptied.
    for (const Move& move : moves)
        places(move.restore.gridX, move.restore.gridY) = 0;
    moves.clear();
}

}  // namespace varnholt
