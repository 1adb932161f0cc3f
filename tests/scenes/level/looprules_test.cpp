/*
 * Calls the rules of the game's loop directly, on a GameStats or a small test city that each test
 * fills in itself, with no running game. Some rules only report on the record, such as the advice
 * and the level gauge. Settling trade and paying goals also change it, so their tests check both
 * the result returned and the record left behind.
 */
#include "core/gamestats.h"
#include "scenes/level/hud/badgecounts.h"
#include "scenes/level/loop/advice.h"
#include "scenes/level/loop/gauges.h"
#include "scenes/level/loop/goalrewards.h"
#include "scenes/level/loop/trade.h"
#include "support/testcity.h"
#include "utils/warehouse.h"

#include <gtest/gtest.h>

namespace varnholt::test {
namespace {

TEST(Trade, SellsFirstAndCancelsOnlyThePurchaseThatTheMoneyDoesNotCover) {
    GameStats stats;
    stats.setMoney(100);
    stats.trade.food.selling = 10;
    stats.trade.power.buying = 30;
    stats.trade.water.buying = 20;
    stats.trade.trash.buying = 10;

    // The 100 grows by 30 for the food, power takes 90 and leaves 40, which is too little for the
    // water. That order is dropped whole, and the trash is still bought for 30, leaving 10.
    const TradeOutcome outcome = settleTrade(stats);
    EXPECT_EQ(outcome.sold, 30);
    EXPECT_EQ(outcome.purchased, 120);
    EXPECT_TRUE(outcome.isShort);
    EXPECT_EQ(stats.getMoney(), 10);
    EXPECT_EQ(stats.trade.water.buying, 0);
    EXPECT_EQ(stats.trade.trash.totalPurchased, 10);
    EXPECT_EQ(stats.totalValueCollectFromFarming, 30);
    EXPECT_EQ(stats.totalValueCollectFromUtilities, 0);
    EXPECT_EQ(stats.totalSpentOnUtilities, 120);
    EXPECT_EQ(stats.lastThirtyDays.income.day(1), -90);
}

TEST(Gauges, TheLevelRisesAtExactlyItsThresholdAndSurvivesADamagedRecord) {
    GameStats stats;
    stats.level = 2;
    // Level 2 runs from xp_Levels[1] to xp_Levels[2], so the point halfway between them is 0.5.
    stats.xp = (xp_Levels[1] + xp_Levels[2]) / 2;
    EXPECT_DOUBLE_EQ(levelProgress(stats), 0.5);
    EXPECT_FALSE(isLevelUpDue(stats));
    stats.xp = xp_Levels[2];
    EXPECT_TRUE(isLevelUpDue(stats));
    // A level this high must give no progress and no new level rather than be looked up among the
    // thresholds.
    stats.level = 5000;
    EXPECT_FALSE(isLevelUpDue(stats));
    EXPECT_EQ(levelProgress(stats), 0);
}

TEST(Advice, NamesTheMostPressingProblem) {
    struct Case {
        void (*change)(GameStats&);
        const char* text;
    };
    // Rows with two troubles fix the order: food comes before roads, roads before power, missing
    // trash collection before power that is only low, and low water before pollution. Jobs are
    // judged by their ratio to residents: 895 for 1000 pass without a word, 1105 do not.
    const Case cases[]{
        {[](GameStats&) {}, ""},
        {[](GameStats& s) { s.supply.food = 0, s.buildingsWithoutRoads = 1; },
         "you have no food for your city"},
        {[](GameStats& s) { s.supply.food = 0, s.trade.food.buying = 5; }, ""},
        {[](GameStats& s) { s.buildingsWithoutRoads = 1, s.required.power = 200; },
         "there are buildings that need roads"},
        {[](GameStats& s) { s.required.power = 95, s.trade.trash.selling = 101; },
         "you do not have enough trash collection to run your city"},
        {[](GameStats& s) { s.required.water = 91, s.pollution = 1; },
         "you are running low on water for your city"},
        {[](GameStats& s) { s.pollution = 1, s.residential = 100; },
         "there is too much pollution in your city"},
        {[](GameStats& s) { s.residential = 9; }, ""},
        {[](GameStats& s) { s.residential = 100, s.commercial = 25; },
         "your city has major unemployment. add more jobs"},
        {[](GameStats& s) { s.residential = 100, s.commercial = 75; },
         "your city has low unemployment"},
        {[](GameStats& s) { s.residential = 1000, s.commercial = 895; }, ""},
        {[](GameStats& s) { s.residential = 1000, s.commercial = 1105; },
         "your city is short staffed add more residents"},
        {[](GameStats& s) { s.industrial = 10; },
         "your city is critically short staffed. add more residents"},
    };
    for (const Case& row : cases) {
        GameStats stats;
        // Supplies start at 100 before the row changes them, so required.power = 95 means that 95
        // of 100 are used.
        stats.supply = {100, 100, 100, 100};
        row.change(stats);
        EXPECT_EQ(getAdvice(stats, Language()).text, row.text);
    }

    // A limit belongs to the lower grade: 0.95 exactly is not praised, while 0.955 is, and it is
    // shown rounded as 96%.
    for (const auto& [happiness, text] :
         {std::pair{0.955, "well done! city happiness is 96%"},
          {0.95, "you need to increase happiness. city happiness is 95%"},
          {0.8, "you really need to increase happiness. city happiness is 80%"},
          {0.6, "city happiness is critically low"}}) {
        GameStats stats;
        stats.rt_Happiness = happiness;
        EXPECT_EQ(getHappinessReport(stats, Language()).text, text);
    }
}

TEST(GoalRewards, PaysTheChallengeBeforeTheAchievementAndEachOnce) {
    const GoalTables goals{.achievements = {{.name = "builder"}},
                           .challenges = {{.name = "mills"}}};
    GameStats stats;
    stats.achievements["builder"] = {.star = 2, .currentGold = 3, .awarded = true, .active = true};
    stats.achievementsActive = 1;
    stats.challenges["mills"] = {.rewardMoney = 12'000, .rewardGold = 9, .active = true};

    // One call pays one goal. This challenge pays its money only: its 9 gold do not appear in the
    // final sum.
    EXPECT_EQ(payNextGoal(stats, goals, Language()).value().message,
              "new challenge (mills). you have been awarded $12,000");
    // The message stays English, as its words come from the Language passed in and not from this
    // setting.
    stats.language = "de";
    const GoalReward star = payNextGoal(stats, goals, Language()).value();
    EXPECT_EQ(star.message, "new achievement (builder, level 2). reward: 3 gold");
    EXPECT_TRUE(star.wasLastAchievement);
    EXPECT_FALSE(payNextGoal(stats, goals, Language()));
    EXPECT_EQ(stats.getMoney(), Purse::startMoney + 12'000);
    EXPECT_EQ(stats.getGold(), Purse::startGold + 3);
}

TEST(BadgeCounts, CountOnlyWhatIsNewToThePlayer) {
    TestCity test(Catalogue({{.name = "r1", .unlock = 2},
                             {.name = "r2", .unlock = 2},
                             {.name = "r3", .unlock = 2},
                             {.name = "r4", .unlock = 2, .display = false},
                             {.name = "r5", .unlock = 1, .isNew = true}}));
    test.stats.level = 2;
    test.put(5, 5, "r1");
    test.city.countBuildings();
    Warehouse(test.stats).addBuildingToWarehouse("r2", 0);
    // Only r3 counts: r1 stands in the city, r2 is in the warehouse, r4 is not displayed and r5
    // belongs to level 1. Once currentVersion is set, r5 counts as well for being marked isNew.
    EXPECT_EQ(countNewBuildings(test.city), 1);
    test.stats.currentVersion = 1;
    EXPECT_EQ(countNewBuildings(test.city), 2);

    // 4 has been read and 6 is fbOnly, which leaves 5.
    test.stats.lastNotificationID = 4;
    EXPECT_EQ(
        countUnreadNotifications({{.id = 4}, {.id = 5}, {.id = 6, .fbOnly = true}}, test.stats), 1);
}

}  // namespace
}  // namespace varnholt::test
