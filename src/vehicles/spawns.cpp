/*
 * Chooses the cells on which walkers, horses, animals and boats start, and finds random tiles of a
 * given sort. Walkers and horses come from a full list of suitable tiles, drawn without repeats,
 * and their number depends on the length of that list. Animals and boats come from repeated random
 * draws, so cells may recur and a failed draw means one agent fewer. For walkers, the result of
 * walkerTiles is handed to spawnWalkers.
 */
#include "vehicles/spawns.h"

#include "city/model/citymap.h"
#include "city/model/queries.h"
#include "platform/random.h"

namespace varnholt {

namespace {

constexpr int mostWalkers = 5000;
constexpr int mostHorses = 1000;
constexpr int roadTilesPerHorse = 6;
constexpr int animalCount = 500;
constexpr int boatsPerHarbour = 4;

// Rounds down, so 5 becomes 2 and a single one becomes none.
int reduced(int count, bool isReduced) {
    return isReduced ? count / 2 : count;
}

// Tries tiles blindly, so it can come back empty although a suitable tile exists; the rarer such
// tiles are, the likelier that is. Coordinates start at 1.
template <class Test>
std::optional<GridPoint> drawTile(Random& random, int draws, Test suits) {
    for (int draw = 0; draw < draws; ++draw) {
        const GridPoint at{random.between(1, _maxTilesX), random.between(1, _maxTilesY)};
        if (suits(at))
            return at;
    }
    return std::nullopt;
}

// Shuffles only the front of the list: step i swaps in a tile from i to the end, and earlier picks
// stay put. `count` must not exceed the number of tiles. Both callers keep to that, and an empty
// list comes with a count of 0, so nothing is drawn from it.
SpawnList drawWithoutRepeats(std::vector<GridPoint> tiles, int count, Random& random) {
    const int last = static_cast<int>(tiles.size()) - 1;
    for (int i = 0; i < count; ++i)
        std::swap(tiles[i], tiles[random.between(i, last)]);
    tiles.resize(count);
    return tiles;
}

std::optional<GridPoint> drawMooring(const CityMap& map, GridPoint harbour, Random& random) {
    // The cells along the four sides of a 2 by 2 block whose anchor has its highest x and y; the
    // corners are left out.
    constexpr std::array<GridPoint, 8> beside{
        {{1, 0}, {1, -1}, {-2, 0}, {-2, -1}, {0, 1}, {-1, 1}, {0, -2}, {-1, -2}}};
    constexpr int lastDeadEndCode = 4;
    for (int draw = 0; draw < 200; ++draw) {
        const GridPoint offset = beside[random.between(0, beside.size() - 1)];
        const GridPoint at{harbour.x + offset.x, harbour.y + offset.y};
        const TileStats* cell = map.getTileStats(at.x, at.y);
        // The pointer may be null, so it is tested before the codes are read. A water code of 4 or
        // less is refused.
        if (cell && cell->waterTile > lastDeadEndCode && !cell->isBuilding)
            return at;
    }
    return std::nullopt;
}

}  // namespace

// The first bracket above the number applies, so the table must stay in ascending order. 300 tiles
// give 300 / 1.4, cut to 214; from 1500 tiles on there is one walker per tile, up to 5000. The
// result never exceeds the number of tiles, which drawWithoutRepeats depends on.
int walkerCount(int walkerTiles) {
    // The larger the town, the busier its streets.
    constexpr std::array<std::pair<int, double>, 6> tilesPerWalker{
        {{200, 1.5}, {400, 1.4}, {600, 1.3}, {800, 1.2}, {1000, 1.1}, {1500, 1.05}}};
    for (const auto& [below, divisor] : tilesPerWalker)
        if (walkerTiles < below)
            return static_cast<int>(walkerTiles / divisor);
    return std::min(walkerTiles, mostWalkers);
}

std::vector<GridPoint> walkerTiles(const CityMap& map) {
    constexpr int loneTileCode = 15;
    std::vector<GridPoint> tiles;
    for (const GridPoint at : wholeMap) {
        const TileStats& cell = map.tileStats(at);
        if (cell.pathTile > 0 && cell.pathTile < loneTileCode && !cell.building.isWall())
            tiles.push_back(at);
    }
    return tiles;
}

SpawnList spawnWalkers(std::vector<GridPoint> tiles, bool isReduced, Random& random) {
    // Counted before the list is moved away below. 300 tiles give 214 walkers, or 107 if reduced.
    const int count = reduced(walkerCount(static_cast<int>(tiles.size())), isReduced);
    return drawWithoutRepeats(std::move(tiles), count, random);
}

SpawnList spawnHorses(const CityMap& map, bool isReduced, Random& random) {
    std::vector<GridPoint> tiles;
    for (const GridPoint at : wholeMap) {
        const int piece = map.buildings(at).indexRoad;
        const bool isStraight = piece == 5 || piece == 6;
        if (isStraight && hasTwoRoadsInLine(map, at.x, at.y))
            tiles.push_back(at);
    }
    // 600 straight tiles give 100 horses, and the cap takes hold from 6000 tiles. Halving comes
    // after the cap, so a reduced town has at most 500.
    const int count = std::min(static_cast<int>(tiles.size()) / roadTilesPerHorse, mostHorses);
    return drawWithoutRepeats(std::move(tiles), reduced(count, isReduced), random);
}

SpawnList spawnAnimals(const CityMap& map, bool isReduced, Random& random) {
    SpawnList cells;
    for (int i = 0; i < reduced(animalCount, isReduced); ++i)
        if (const auto at = getRandomAnimalTile(map, random))
            cells.push_back(*at);
    return cells;
}

SpawnList spawnBoats(const CityMap& map, bool isReduced, Random& random) {
    SpawnList cells;
    for (const GridPoint at : wholeMap) {
        const Building& tile = map.buildings(at);
        if (!tile.hasBuilding() || !isHarbour(tile.building.name()))
            continue;
        // Each boat draws for itself, so boats of one harbour may share a mooring.
        for (int i = 0; i < reduced(boatsPerHarbour, isReduced); ++i)
            if (const auto mooring = drawMooring(map, at, random))
                cells.push_back(*mooring);
    }
    return cells;
}

// Serves for the first placing of animals and also for moving one that cannot go on.
std::optional<GridPoint> getRandomAnimalTile(const CityMap& map, Random& random) {
    return drawTile(random, 1001, [&](GridPoint at) { return map.tileStats(at).animalTile > 0; });
}

std::optional<GridPoint> getRandomWaterTile(const CityMap& map, Random& random) {
    return drawTile(random, 501, [&](GridPoint at) { return map.buildings(at).isWater; });
}

std::optional<GridPoint> getRandomFreeTile(const CityMap& map, Random& random) {
    return drawTile(random, 1000, [&](GridPoint at) {
        const Building& tile = map.buildings(at);
        const TileStats& cell = map.tileStats(at);
        return !tile.hasWay() && !tile.isWater && !cell.isBuilding && !cell.isLocked;
    });
}

}  // namespace varnholt
