/*
 * Checks where a building may stand, where the search finds a free tile, and what building and
 * upgrading cost. Small maps are drawn as text whose first character is tile 10, 10 unless another
 * corner is given, with x along a row and y down the rows. `canPlace` answers for one tile,
 * `getFreeTile` looks for a tile to build on, and the price tests count copies before they ask.
 */
#include "city/model/placement.h"
#include "support/smallcity.h"
#include "utils/warehouse.h"

#include <gmock/gmock.h>

namespace varnholt::test {
namespace {

TEST(Placement, RulesOnOneSmallMap) {
    SmallCity game({"R.t.H..~~~",  //
                    "P......~~~",  //
                    "..........",  //
                    "..........",  //
                    ".........."});
    game.put(11, 14, "l1");
    game.put(15, 14, "r3");
    game.lockArea(10, 10);
    game.city.finishMap();

    enum Mode { New, AvoidingRoads, Moved };
    const struct {
        const char* id;
        GridPoint at;
        Mode mode;
        bool isAllowed;
    } cases[] = {{"r1", {11, 10}, New, true},
                 {"r1", {10, 10}, New, true},
                 {"r1", {10, 11}, AvoidingRoads, false},
                 {"t1", {10, 10}, New, false},
                 {"l1", {11, 12}, New, false},
                 {"r1", {12, 10}, New, false},
                 {"r1", {12, 10}, Moved, true},
                 {"t1", {12, 10}, Moved, false},
                 {"r1", {14, 10}, Moved, false},
                 {"r1", {13, 12}, New, false},
                 {"r1", {17, 10}, New, false},
                 {"d1", {17, 10}, New, true},
                 {"w1", {17, 10}, New, true},
                 {"l1", {12, 14}, New, true},
                 {"l1", {11, 14}, New, false},
                 {"l1", {13, 14}, New, false},
                 {"r1", {10, 13}, New, false},
                 {"c42", {18, 13}, New, true},
                 {"c42", {18, 14}, New, false},
                 {"i38", {18, 11}, New, true},
                 {"i38", {18, 12}, New, false},
                 {"r1", {46, 46}, New, false},
                 {"r3", {52, 52}, New, false},
                 {"r1", {1, 1}, New, true},
                 {"r3", {2, 3}, New, false},
                 {"r1", {201, 5}, Moved, false}};
    for (const auto& [id, at, mode, isAllowed] : cases) {
        // A move is told by its start tile and by not being new. The start at 100, 100 lies far
        // from the tiles tried, so the exception for a building's own place does not come in.
        Placement placement{game.id(id), {}, mode != Moved, mode == AvoidingRoads};
        if (mode == Moved)
            placement.start = GridPoint{100, 100};
        EXPECT_EQ(canPlace(game.city, at.x, at.y, placement), isAllowed)
            << id << " at " << at.x << ", " << at.y;
    }

    const Placement moved{game.id("r3"), GridPoint{15, 14}};
    EXPECT_TRUE(canPlace(game.city, 16, 15, moved)) << "over its own footprint";
    EXPECT_FALSE(canPlace(game.city, 15, 12, moved));
}

TEST(Placement, TheStartTileAsksOnlyForWaterAndRoad) {
    SmallCity game({"R.H"});
    const auto canStay = [&](const char* id, int x) {
        // Start and target are the same tile. That is why r3 may stay at 12, 10 although a road
        // and a building lie under its footprint.
        return canPlace(game.city, x, 10, {game.id(id), GridPoint{x, 10}});
    };
    EXPECT_TRUE(canStay("r3", 12));
    EXPECT_TRUE(canStay("c51", 10));
    EXPECT_FALSE(canStay("c51", 11));
    EXPECT_FALSE(canStay("c42", 11));
    EXPECT_FALSE(canStay("i38", 11));
}

TEST(Placement, TheSearchTriesFourNeighboursAndThenRings) {
    SmallCity game;
    const auto search = [&] { return getFreeTile(game.city, 11, 11, {game.id("r1"), {}, true}); };
    EXPECT_EQ(search(), (GridPoint{12, 11}));
    game.stats.firstLoad = true;
    EXPECT_EQ(search(), (GridPoint{10, 10}));
    game.stats.firstLoad = false;

    // The middle tile 11, 11 is free but is not the answer. Its four neighbours are taken, so the
    // corner 12, 12 of the first ring is found.
    game.draw({"HHH", "H.H", "HH."});
    EXPECT_EQ(search(), (GridPoint{12, 12}));
    // The second ring has three free tiles: 12, 9 and 13, 11 and 10, 13. The last is found as it
    // has the lowest x, so a ring is searched column by column.
    game.draw({"HHH.H", "HHHHH", "HH.H.", "HHHHH", "H.HHH"}, {9, 9});
    EXPECT_EQ(search(), (GridPoint{10, 13}));

    for (const GridPoint at : wholeMap)
        game.city.buildings(at).isWater = at != GridPoint{200, 200};
    EXPECT_EQ(search(), (GridPoint{200, 200}));
    game.tile(200, 200).isWater = true;
    EXPECT_FALSE(search());
}

TEST(Prices, EveryCopyOwnedAddsAQuarter) {
    SmallCity game;
    int x = 10;
    for (const char* id : {"r1", "t1", "g13", "i30"}) {
        game.put(++x, 10, id);
        game.put(x, 11, id, maxUpgrade);
        // The third copy. It raises the price, 1000 + 3 * 250 = 1750 for r1, but
        // `getCountOfBuildings` below still gives 2, as it counts what stands on the map.
        Warehouse(game.stats).addBuildingToWarehouse(id, 0);
    }
    game.city.countBuildings();

    const auto priceOf = [&](const char* id) {
        const BuildPrice price = getBuildPrice(game.city, id);
        return std::to_string(price.amount) + (price.isGold ? " gold" : "");
    };
    EXPECT_EQ(priceOf("c1"), "1000");
    EXPECT_EQ(priceOf("r1"), "1750");
    EXPECT_EQ(priceOf("t1"), "200");
    EXPECT_EQ(priceOf("g13"), "17 gold");
    EXPECT_EQ(priceOf("i30"), "3 gold");
    EXPECT_EQ(priceOf("../nothing"), "0");
    EXPECT_EQ(getCountOfBuildings(game.city, "r1").count, 2);
    EXPECT_EQ(getCountOfBuildings(game.city, "r1").atMaxUpgrade, 1);
}

TEST(Prices, Upgrades) {
    SmallCity game;
    const struct {
        const char* id;
        int level;
        int next;
        int all;
    } cases[] = {{"r1", 0, 2200, 65'000},
                 {"r1", 4, 7000, 51'000},
                 {"r1", 9, 13'000, 11'000},
                 {"g13", 0, 0, 0}};
    // The cost of all levels adds up the steps left: r1 from level 4 costs 6000 + 7000 + ... +
    // 11,000 = 51,000. At the highest level no step is left and the sum is 0.
    for (const auto& [id, level, next, all] : cases) {
        EXPECT_EQ(getUpgradeCost(game.put(10, 10, id, level)), next);
        EXPECT_EQ(getUpgradeMaxCost(game.tile(10, 10)), all);
    }
    EXPECT_EQ(getUpgradeMaxCost(game.put(10, 10, "r1", maxUpgrade)), 0);
}

}  // namespace
}  // namespace varnholt::test
