/*
 * Keeps the map in step with the record of unlocked land: padlocks mark areas that are still
 * locked, unlocking opens one area tile by tile, and a record of another size is fitted to the
 * present grid of areas.
 */
#include "city/model/land.h"

#include "city/model/city.h"
#include "city/model/editing.h"
#include "core/console.h"
#include "core/gamestats.h"

#include <fmt/core.h>

namespace varnholt {
namespace {

constexpr int areasPerSide = UnlockedAreas::areasPerSide;
constexpr TileArea allAreas{1, 1, areasPerSide, areasPerSide};
constexpr int startAreas = 16;

}  // namespace

void placePadlocks(City& city) {
    GameStats& stats = city.gameStats;
    if (!stats.myMap)
        return;

    const BuildingId padlock = city.ids.intern(padlockId);
    int unlocked = 0;
    for (const auto [bx, by] : allAreas) {
        // The corner with the highest x and y stands for the whole area.
        Building& corner = city.buildings(bx * landAreaSide, by * landAreaSide);
        if (stats.unlockedAreas.isUnlocked(bx, by))
            ++unlocked;
        // A building on locked land means that the record is older than the map, and a padlock in
        // its place would take it out of the next save.
        else if (corner.building.empty())
            corner.building = padlock;
    }
    // With 20 areas unlocked the size is 4; with 16 or fewer it is 0.
    stats.citySize = std::max(unlocked - startAreas, 0);
    city.console.print(fmt::format("citySize = {}", stats.citySize));
    city.console.print(fmt::format("quads unlocked = {}", unlocked));
    city.console.print(fmt::format("max = {}", areasPerSide * areasPerSide - startAreas));
}

void unlockTiles(City& city, int bx, int by) {
    if (!allAreas.contains(bx, by))
        return;
    for (const auto [x, y] : landArea(bx, by)) {
        city.tileStats(x, y).isLocked = false;
        if (city.buildings(x, y).building.isPadlock())
            removeBuilding(city, x, y);
        city.listener().unlock(city.buildings(x, y));
    }
}

void resizeUnlockedAreas(UnlockedAreas& areas) {
    const int offset = (areasPerSide - areas.side()) / 2;
    // Filled separately because the loop still reads the old record. If that is two areas
    // narrower, the offset is 1 and its (1, 1) becomes (2, 2).
    UnlockedAreas centred(areasPerSide);
    for (const auto [bx, by] : allAreas)
        centred.setUnlocked(bx, by, areas.isUnlocked(bx - offset, by - offset));
    areas = centred;
}

}  // namespace varnholt
