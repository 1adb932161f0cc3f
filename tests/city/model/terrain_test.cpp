/*
 * Generates islands from fixed seeds and judges them by counts and ranges instead of by exact
 * tiles, then plays the first start and both kinds of reset to their end. The island tests can
 * look at the tiles right after the call. The first start and the resets finish only as frames are
 * advanced, so those tests hand in a callback and check the loaded flag before and after it. Each
 * test builds its own TestCity, so no state passes between tests.
 */
#include "city/model/joins.h"
#include "city/model/reset.h"
#include "platform/services/clock.h"
#include "support/smallcity.h"
#include "utils/warehouse.h"

#include <gmock/gmock.h>

namespace varnholt::test {
namespace {

// Both corners belong to the area: {1, 1, 1, 200} is 200 tiles long, which is how its count can
// exceed 190.
int countWater(const City& city, const TileArea& area) {
    int water = 0;
    for (const GridPoint at : area)
        water += city.buildings(at).isWater ? 1 : 0;
    return water;
}

TEST(Terrain, EveryIslandHasACoastLakesTreesAndADryMiddle) {
    TestCity game;
    for (const int seed : {1, 2, 3, 4}) {
        SCOPED_TRACE(seed);
        // The same city serves all four seeds, so each pass also shows that generating replaces
        // the previous island instead of adding to it.
        game.random.reseed(seed);
        game.stats.unlockedAreas = {};
        generateIsland(game.city, game.files, {.groundType = 3});

        EXPECT_EQ(countWater(game.city, {91, 91, 110, 110}), 0);
        EXPECT_GT(countWater(game.city, wholeMap.widened(-30)), 500);
        EXPECT_LT(countWater(game.city, wholeMap), 16'000);
        EXPECT_GT(countWater(game.city, {1, 1, 1, 200}), 190);
        EXPECT_EQ(getCountOfBuildings(game.city, padlockId).count, 1584);
        EXPECT_EQ(game.city.buildings(7, 193).groundType, 3);

        double happiness = 0;
        for (const auto [x, y] : wholeMap) {
            const Building& tile = game.city.buildings(x, y);
            if (!tile.hasBuilding())
                continue;
            ASSERT_TRUE(tile.building.isTree() && tile.building.isKnown()) << tile.building.name();
            // On water the joining index picks the kind of tree: an index of 11 gives "t55".
            const int index = getJoiningTiles(game.city, x, y, JoinKind::Water);
            if (tile.isWater)
                EXPECT_EQ(tile.building.name(), "t" + std::to_string(index + 44));
            else
                EXPECT_TRUE(tile.noise > 0.42 && tile.noise <= 0.48 && (x + y) % 5 != 0);
            happiness += tile.spec().happiness;
        }
        EXPECT_EQ(game.stats.startHappiness, happiness);
    }
}

TEST(Terrain, TheSlidersShapeTheIsland) {
    TestCity game;
    struct Counts {
        int water;
        int trees;
    };
    const auto generate = [&](double water, double trees, bool rivers) {
        // Reseeding before each run leaves the sliders as the only difference between the counts.
        game.random.reseed(7);
        generateIsland(game.city, game.files, terrainFromSliders(water, trees, rivers));
        EXPECT_EQ(countWater(game.city, {99, 100, 102, 103}), 0);
        return Counts{countWater(game.city, wholeMap), getCountOfBuildings(game.city, "t55").count};
    };
    const Counts plain = generate(0, 0, false);
    EXPECT_GT(plain.trees, 0);
    EXPECT_GT(generate(0, 100, false).trees, 5 * plain.trees);
    EXPECT_GT(generate(0, 0, true).water, plain.water + 200);
    EXPECT_GT(generate(100, 0, false).water, 2 * plain.water);
}

TEST(Terrain, TheFirstStartBringsAHamletThatWorks) {
    TestCity game;
    game.stats.firstLoad = true;
    game.stats.unlockedAreas = {};
    bool isDone = false;
    generateTerrain(game.city, game.files, [&] { isDone = true; });
    // The callback is due in frame 78 or 79: 77 frames must not be enough, and two more must be.
    game.runFrames(30 + 47);
    EXPECT_FALSE(game.stats.loaded);
    game.runFrames(2);
    EXPECT_TRUE(isDone && game.stats.loaded);

    EXPECT_EQ(game.city.buildingsPlaced["a1"], 1);
    EXPECT_EQ(game.stats.totalPathsPlaced, 17);
    EXPECT_GT(game.stats.supply.power, 0);
    for (const Building& tile : game.city.buildings)
        EXPECT_FALSE(tile.warningDisplayed) << tile.building.name();
}

TEST(Reset, EasyKeepsTheProgressAndHardDoesNot) {
    TestCity game;
    GameStats& stats = game.stats;
    // The clock starts at zero, which is why the log further down carries dates in 1970.
    const Clock clock(game.scheduler, 0);
    const auto reset = [&](ResetMode mode) {
        bool isDone = false;
        resetMyMap(game.city, game.files, clock, mode, {}, [&] { isDone = true; });
        // The reset has to take the map away at once, before any frame has run.
        EXPECT_FALSE(stats.loaded || game.city.holdsOwnMap());
        game.scheduler.advanceFrames(3300ms);
        EXPECT_TRUE(isDone && stats.loaded && game.city.holdsOwnMap());
    };
    game.put(100, 100, "r1");
    stats.level = 30;
    stats.setMoney(5);
    stats.totalRoadsPlaced = stats.adsShown_Today = 4;
    stats.trade.food = {.buying = 9, .totalSold = 9};
    stats.challenges["farmer"].complete = true;
    Warehouse(stats).addBuildingToWarehouse("r1", 2);

    reset(ResetMode::Easy);
    EXPECT_EQ(game.city.buildingsPlaced["r1"], 0);
    EXPECT_EQ(stats.trade.food.buying, 0);
    EXPECT_EQ(stats.level, 30);
    EXPECT_EQ(stats.getMoney(), 5);
    EXPECT_EQ(stats.citySize, 1584);
    EXPECT_EQ(stats.warehouse.size(), 1u);

    // Hard runs on what Easy left behind, so the count and the log below cover both resets.
    reset(ResetMode::Hard);
    EXPECT_EQ(stats.level, 1);
    EXPECT_EQ(stats.getMoney(), Purse::startMoney);
    EXPECT_EQ(stats.citySize, 0);
    EXPECT_TRUE(stats.warehouse.empty());
    EXPECT_FALSE(stats.challenges["farmer"].complete);
    EXPECT_EQ(stats.totalRoadsPlaced + stats.trade.food.totalSold, 0);
    EXPECT_EQ(stats.adsShown_Today, 4) << "a reset is no way around the daily limit";
    EXPECT_EQ(stats.resetCount, 2);
    EXPECT_THAT(stats.resetLog, testing::MatchesRegex("easy .*1970, hard .*1970, "));
}

}  // namespace
}  // namespace varnholt::test
