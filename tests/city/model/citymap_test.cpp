/*
 * Checks the facts that the city derives for each tile from what stands on the map: footprints,
 * traffic codes, open water, service coverage and locked land. Each test changes the map, lets the
 * city work the facts out again with rebuildBuildings() or finishMap(), and then reads them
 * through tileStats() or the queries. A building is stored at one base tile, and its footprint
 * runs from there towards lower x and y.
 */
#include "city/model/editing.h"
#include "city/model/land.h"
#include "support/smallcity.h"

#include <gmock/gmock.h>

namespace varnholt::test {
namespace {

TEST(TileStats, FootprintsAreStampedClippedAndCleared) {
    SmallCity game;
    game.put(20, 20, "r3");
    game.put(1, 2, "r3");
    game.city.rebuildBuildings();
    // The 5 by 5 block from 17 to 21 holds the 3 by 3 footprint, 18 to 20 each way, with a margin
    // of one tile to catch stamps that go too far.
    for (const auto [x, y] : around(19, 19, 2)) {
        const TileStats& cell = game.city.tileStats(x, y);
        EXPECT_EQ(cell.isBuilding, footprint(20, 20, 3).contains(x, y));
        EXPECT_EQ(cell.isBaseTile, x == 20 && y == 20);
    }
    EXPECT_EQ(game.city.tileStats(18, 18).buildingX, 20);
    // The house at (1, 2) would reach x = -1, so only its column x = 1 is stamped.
    EXPECT_TRUE(game.city.isTileABuilding(1, 1));
    EXPECT_FALSE(game.city.tileStats(0, 1).isBuilding);

    removeBuilding(game.city, 20, 20);
    game.city.rebuildBuildings();
    EXPECT_FALSE(game.city.isTileABuilding(18, 18));
}

TEST(TileStats, WallsLetTrafficThroughAndTreesDoNot) {
    SmallCity game({"RRRRR"});
    game.put(11, 10, "w1");
    game.put(13, 10, "t1");
    game.city.finishMap();
    std::vector<int> codes;
    for (int x = 10; x <= 14; ++x)
        codes.push_back(game.city.tileStats(x, 10).roadTile);
    // The wall at x = 11 still has a road code, while the tree at x = 13 has 0 and leaves the road
    // at x = 14 on its own.
    EXPECT_THAT(codes, testing::ElementsAre(2, 14, 4, 0, 15));
}

TEST(TileStats, ShipsNeedTwoOpenSidesAndPassOnlyUnderTheMiddleOfABridge) {
    SmallCity game({"..R..", "~~~~~", "~~~~~", "~~~~~", "~....", "~...."});
    // The bridge covers y = 11 to 13, with its landing at y = 14.
    addRoad(game.city, 12, 11);
    game.put(14, 12, "t1");
    game.city.finishMap();
    const auto isOpen = [&](int x, int y) { return game.city.tileStats(x, y).canShipBeHere; };

    EXPECT_FALSE(isOpen(12, 11));
    EXPECT_TRUE(isOpen(12, 12));
    EXPECT_FALSE(isOpen(12, 13));
    EXPECT_TRUE(isOpen(10, 14));
    EXPECT_FALSE(isOpen(10, 15));
    // A tree closes its own cell, but still counts as water for its neighbours.
    EXPECT_FALSE(isOpen(14, 12));
    EXPECT_EQ(game.city.tileStats(14, 12).waterTile, 0);
    // Land lies above this cell and to its right, so it is open only because the tree below counts
    // as its second water side.
    EXPECT_TRUE(isOpen(14, 11));
}

TEST(TileStats, CoverageFallsOffAddsUpAndIsSharedOverAFootprint) {
    SmallCity game;
    const auto police = [&](int x, int y) {
        return game.city.tileStats(x, y).coverage[CityService::Police];
    };
    game.put(20, 20, "g1", 3);
    game.city.finishMap();
    EXPECT_EQ(police(20, 20), 0) << "it has no road";

    game.put(26, 21, "r3");
    game.draw({"P"}, {19, 19});
    EXPECT_EQ(police(20, 20), 1);
    // Each step across or down costs an eighth, so two steps leave 0.75. The reach ends after four
    // tiles in a line: (20, 25) gets 0 and not 0.375.
    EXPECT_EQ(police(20, 22), 0.75);
    EXPECT_EQ(police(24, 24), 0);
    EXPECT_EQ(police(20, 25), 0);
    // The base tile is seven steps away, but the house takes the value of its nearest tile, (24,
    // 20), at four steps.
    EXPECT_EQ(police(26, 21), 0.5);

    game.put(19, 20, "g1", 3);
    game.city.finishMap();
    // 0.75 from the first station and 0.625 from the second are capped at 1.
    EXPECT_EQ(police(20, 22), 1);
    EXPECT_EQ(police(20, 24), 0.5 + 0.375);
}

TEST(TileStats, ServicesAreCountedOnceWhereTheyReach) {
    SmallCity game;
    game.put(20, 20, "g4");
    game.put(20, 21, "g1");
    game.city.finishMap();
    const auto health = [&](int x, int y, int size) {
        return getCountOfCityServicesForBuilding(game.city, x, y, size)[CityService::Health];
    };
    EXPECT_EQ(health(23, 22, 1), 1);
    EXPECT_EQ(health(23, 23, 1), 0);
    EXPECT_EQ(health(24, 20, 1), 0);
    // The footprint covers 22 to 24 each way and is reached although (23, 23) is not. It counts
    // the service once, however many of its tiles are reached.
    EXPECT_EQ(health(24, 24, 3), 1);
    EXPECT_EQ(getCountOfCityServicesForBuilding(game.city, 21, 21, 1)[CityService::Police], 0);
}

TEST(Land, LockedAreasCarryPadlocksUntilTheyAreBought) {
    SmallCity game;
    EXPECT_EQ(game.stats.citySize, 1584);
    game.stats.unlockedAreas = {};
    game.city.finishMap();
    EXPECT_EQ(getCountOfBuildings(game.city, padlockId).count, 1584);
    EXPECT_EQ(game.stats.citySize, 0);
    EXPECT_FALSE(game.city.isTileLocked(91, 110));
    EXPECT_TRUE(game.city.isTileLocked(90, 110));
    EXPECT_FALSE(game.city.isTileABuilding(90, 110));

    // An area is 5 by 5 tiles and its padlock stands on the last one: area (18, 22) ends at tile
    // (90, 110) and starts at (86, 106).
    unlockTiles(game.city, 18, 22);
    EXPECT_FALSE(game.city.isTileLocked(86, 106));
    EXPECT_TRUE(game.tile(90, 110).building.empty());
}

TEST(Land, APadlockNeverReplacesABuilding) {
    SmallCity game;
    game.put(5, 5, "r1");
    // Tile (5, 5) is where the padlock of area (1, 1) would go, so both placing and unlocking must
    // leave the house there alone.
    game.lockArea(1, 1);
    placePadlocks(game.city);
    unlockTiles(game.city, 1, 1);
    EXPECT_EQ(game.tile(5, 5).building, "r1");
}

}  // namespace
}  // namespace varnholt::test
