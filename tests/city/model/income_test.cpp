/*
 * Checks what a building has earned since it was last collected and what collecting does to the
 * purse, the experience and the statistics. The tests move the game clock or set a tile's last
 * yield back, so no real time passes. Money builds up gradually for up to four periods, while gold
 * is paid only after a whole one.
 */
#include "city/model/income.h"
#include "support/smallcity.h"

#include <gmock/gmock.h>

namespace varnholt::test {
namespace {

TEST(Income, AccruesForUpToFourPeriods) {
    SmallCity game;
    const struct {
        const char* id;
        int upgrade;
        double multiplier, elapsed;
        int ready, timeLeft, full;
    } cases[] = {{"c1", 0, 1, 30, 50, 30, 100},     {"c1", 0, 1, 300, 400, -180, 100},
                 {"c1", 10, 1.5, 60, 450, 0, 450},  {"c1", 0, 1, -30, 0, 90, 100},
                 {"i29", 10, 1.5, 90'000, 2, 0, 2}, {"i30", 0, 1, 100, 0, 0, 2}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        Building& tile = game.put(10, 10, expected.id, expected.upgrade);
        tile.timeLastYield = game.stats.gameTime - expected.elapsed;
        game.stats.incomeMulitplier = expected.multiplier;
        const CurrentYield yield = getCurrentYield(tile, game.stats);
        EXPECT_EQ(yield.ready, expected.ready);
        EXPECT_EQ(yield.timeLeft, expected.timeLeft);
        EXPECT_EQ(yield.full, expected.full);
    }
}

TEST(Income, MoneyComesAtOnceAndExperienceEveryPeriod) {
    SmallCity game;
    game.stats.setMoney(0);
    game.put(10, 10, "c1");
    const auto collectAfter = [&](double seconds) {
        game.stats.gameTime += seconds;
        return collectIncome(game.city, 10, 10).text;
    };
    EXPECT_EQ(collectAfter(29), "$50");
    game.stats.hasDoneFullCollection = true;
    // The $50 still goes into the purse and is only left out of the text. Experience has its own
    // clock: 29 + 30 seconds is one short of a period, and the next 3 complete it.
    EXPECT_EQ(collectAfter(30), "");
    EXPECT_EQ(collectAfter(3), "  +5xp");

    EXPECT_EQ(game.stats.getMoney(), 105);
    EXPECT_EQ(game.stats.xp, 5);
    EXPECT_EQ(game.stats.totalCollectFromCommercial, 1);
    EXPECT_EQ(game.stats.totalValueCollectFromCommercial, 105);
}

TEST(Income, GoldComesOnceAPeriodHasPassed) {
    SmallCity game;
    game.put(10, 10, "i29");
    game.stats.gameTime += 3599;
    // Collecting too early must not restart the clock, or one more second would not be enough.
    EXPECT_EQ(collectIncome(game.city, 10, 10).gold, 0);
    game.stats.gameTime += 1;
    EXPECT_EQ(collectIncome(game.city, 10, 10).text, "2 gold");
    EXPECT_EQ(collectIncome(game.city, 10, 10).gold, 0);

    EXPECT_EQ(game.stats.getGold(), Purse::startGold + 2);
    EXPECT_EQ(game.stats.xp, 10);
    // Gold is booked at 100,000 each.
    EXPECT_EQ(game.stats.lastThirtyDays.income.day(1), 200'000);
    EXPECT_EQ(game.stats.totalValueCollectFromIndustrial, 200'000);
}

TEST(Income, WaitsWhileTheBuildingIsIdleOrThePlayerAway) {
    SmallCity game;
    game.put(10, 10, "c2");
    game.settle();
    game.stats.gameTime += 1000;
    EXPECT_EQ(collectIncome(game.city, 10, 10).money, 0);

    game.put(20, 20, "u1");
    game.settle();
    game.stats.incomeMulitplier = 1;
    game.stats.myMap = false;
    EXPECT_EQ(collectIncome(game.city, 10, 10).money, 0);
    game.stats.myMap = true;
    // The refused attempts did not reset the yield, so the time spent waiting is paid now.
    EXPECT_EQ(collectIncome(game.city, 10, 10).money, 400);
}

}  // namespace
}  // namespace varnholt::test
