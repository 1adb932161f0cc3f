#include "core/record/idlist.h"
#include "scenes/level/placing/construction.h"
#include "scenes/level/tools/rules/clearing.h"
#include "support/smallcity.h"
#include "utils/warehouse.h"

#include <gmock/gmock.h>

namespace varnholt::test {
namespace {

using testing::ElementsAre;

TEST(Construction, APurchaseIsPaidCountedAndDearerNextTime) {
    SmallCity game;
    const Order order = makeOrder(game.city, game.id("c1"));
    EXPECT_EQ(receiptText(game.language, order), "-$1,000  +55xp");
    build(game.city, order, {{10, 10}, true});

    EXPECT_TRUE(game.tile(10, 10).mirrorBuilding);
    EXPECT_EQ(game.stats.getMoney(), Purse::startMoney - 1000);
    EXPECT_EQ(game.stats.xp, 55);
    EXPECT_EQ(game.stats.totalSpentOnCommercial, 1000);
    EXPECT_EQ(game.stats.totalBuildingsCommercial, 1);
    EXPECT_EQ(makeOrder(game.city, game.id("c1")).money, 1250);

    build(game.city, makeOrder(game.city, game.id("g13")), {{12, 10}});
    EXPECT_EQ(game.stats.getGold(), Purse::startGold - 10);
    EXPECT_EQ(game.stats.totalSpentOnCommercial, 1000 + 10 * moneyPerGold);
}

TEST(Construction, StoredCopiesAndRewardsAreFree) {
    SmallCity game;
    Warehouse warehouse(game.stats);
    warehouse.addBuildingToWarehouse("c1", 2);
    warehouse.addBuildingToWarehouse("c1", 6);

    build(game.city, makeOrder(game.city, game.id("c1"), origin::Stored{6, 2}), {{10, 10}});
    EXPECT_EQ(game.tile(10, 10).upgrade, 6);
    EXPECT_THAT(warehouse.getBuildings().at(0).values, ElementsAre(2));
    EXPECT_EQ(game.stats.xp, 0);
    EXPECT_EQ(game.stats.totalBuildingsBuilt, 0);

    build(game.city, makeOrder(game.city, game.id("c1"), origin::Reward{41}), {{12, 10}});
    EXPECT_TRUE(hasId(game.stats.notificationsCollected, "41"));
    EXPECT_EQ(game.stats.xp, 55);
    EXPECT_EQ(game.stats.totalBuildingsBuilt, 1);
    EXPECT_EQ(game.stats.getMoney(), Purse::startMoney);
}

TEST(Construction, TreesAndWaysGiveWayUnlessTheBuildingMayStandOnThem) {
    SmallCity game({"t.P.", "RRRR", ".t.."});
    game.tile(13, 11).roadLevel = 3;
    build(game.city, makeOrder(game.city, game.id("r3")), {{12, 12}});
    EXPECT_THAT(game.picture(), ElementsAre("....", "...R", "..H."));

    build(game.city, makeOrder(game.city, game.id("c51")), {{13, 11}});
    EXPECT_TRUE(game.tile(13, 11).isRoad);
    EXPECT_EQ(game.tile(13, 11).roadLevel, 0);
}

TEST(Construction, AMoveKeepsTheBuildingEvenOverItsOwnFootprintOrOnTheSpot) {
    SmallCity game({"....", "....", "...t"});
    game.put(12, 12, "r3", 4);
    game.settle();
    relocate(game.city, {12, 12}, {{13, 12}});
    relocate(game.city, {13, 12}, {{13, 12}, true});

    EXPECT_THAT(game.picture(), ElementsAre("....", "....", "...H"));
    EXPECT_EQ(game.tile(13, 12).upgrade, 4);
    EXPECT_TRUE(game.tile(13, 12).mirrorBuilding);
    EXPECT_FALSE(game.city.isTileABuilding(10, 10));
    EXPECT_EQ(game.stats.totalBuildingsMoved, 2);
    EXPECT_EQ(game.stats.getMoney(), Purse::startMoney);
}

TEST(Construction, TheSiteAvoidsTreesAndRoadsAndMayNotExist) {
    SmallCity game({"RtR", "..."});
    EXPECT_EQ(findSite(game.city, game.id("r1"), {11, 10}), (GridPoint{11, 11}));
    EXPECT_EQ(findSite(game.city, game.id("i38"), {11, 10}), std::nullopt);
}

TEST(Trade, SellsLessForANewConsumerAndForALostProducer) {
    SmallCity game;
    double& selling = game.stats.trade.power.selling;
    game.put(20, 20, "u2", 2);
    game.stats.supply.power = 200;
    selling = 100;

    game.stats.remaining.power = 10;
    build(game.city, makeOrder(game.city, game.id("r2")), {{10, 10}});
    EXPECT_EQ(selling, 100);
    game.stats.remaining.power = 9;
    build(game.city, makeOrder(game.city, game.id("r2")), {{11, 10}});
    EXPECT_EQ(selling, 90);

    deleteBuildings(game.city, std::vector<GridPoint>{{20, 20}});
    EXPECT_EQ(selling, 30);
    EXPECT_FALSE(game.city.isTileABuilding(20, 20));
}

TEST(Storing, NeedsOneSpaceForEachNewKind) {
    SmallCity game;
    const std::vector<GridPoint> houses{{10, 10}, {11, 10}};
    const std::vector<GridPoint> all{{10, 10}, {11, 10}, {12, 10}, {13, 10}};
    game.put(10, 10, "r1", 3);
    game.put(11, 10, "r1");
    game.put(12, 10, "c1");
    game.put(13, 10, "u1");
    EXPECT_EQ(countMissingSpaces(game.city, houses), 0);
    EXPECT_EQ(countMissingSpaces(game.city, all), 2);

    EXPECT_THAT(storeBuildings(game.city, std::span(houses).first(1)), ElementsAre("r1"));
    EXPECT_THAT(game.stats.warehouse.at(0).values, ElementsAre(3));
    EXPECT_EQ(countMissingSpaces(game.city, std::span(all).subspan(1)), 2);
    EXPECT_EQ(countMissingSpaces(game.city, std::span(houses).last(1)), 0);
}

}  // namespace
}  // namespace varnholt::test
