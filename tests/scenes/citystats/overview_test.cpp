/*
 * Tests the figures and sentences behind the city statistics and the trading rows. Each test fills
 * a `GameStats` by hand and calls the functions directly; advice is matched by regular
 * expressions, so only the telling part of a sentence is fixed.
 */
#include "city/model/demand.h"
#include "core/gamestats.h"
#include "scenes/citystats/tallies/overview.h"
#include "scenes/citystats/tallies/trade.h"
#include "utils/language.h"

#include <gmock/gmock.h>

namespace varnholt {
namespace {

using testing::ContainsRegex;

TEST(Overview, DemandAndAdviceFollowTheBalanceOfHomesAndJobs) {
    struct Case {
        PerZone totals;
        PerZone fills;
        const char* advice;
    };
    // The advice weighs residents against the jobs of both other zones: 90 residents with 30 jobs
    // leave 60 unemployed, and 50 + 50 jobs without residents are 100 too many. One job too many,
    // 301 for 300, still counts as well done.
    const Case cases[] = {{{0, 0, 0}, {1, 1, 1}, "^you have no people"},
                          {{100, 0, 0}, {0.01, 1, 1}, "100 people unemployed.*new commercial"},
                          {{90, 30, 0}, {0.25, 0.625, 1}, "60 people unemployed.*new industrial"},
                          {{0, 50, 50}, {1, 0.25, 0.01}, "100 more jobs.*new residential"},
                          {{300, 200, 101}, {1, 1, 0.99}, "^well done"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.advice);
        GameStats stats;
        stats.residential = c.totals.residential;
        stats.commercial = c.totals.commercial;
        stats.industrial = c.totals.industrial;
        EXPECT_THAT(populationAdvice({}, stats), ContainsRegex(c.advice));
        // Pointers to members let one loop compare the three zones.
        for (const auto zone : {&PerZone::residential, &PerZone::commercial, &PerZone::industrial})
            EXPECT_NEAR(demandFills(stats).*zone, c.fills.*zone, 0.005);
    }
}

TEST(Overview, HappinessAdviceChangesAtItsBounds) {
    // 0.9 still does well, while 0.7 is already serious and 0.71 is not. The income share follows
    // the multiplier, not the happiness, as the second case shows, and a happiness of 0.1 is
    // reported as 50%.
    const std::tuple<double, double, const char*> cases[] = {
        {1.2, 1.2, "is 120%.*brilliantly.*receive 120% of"},
        {0.9, 1, "doing well.*receive 100% of"},
        {0.71, 0.99, "are unhappy.*trees and parks.*balance employment"},
        {0.7, 0.5, "seriously unhappy"},
        {0.1, 0, "is 50%"}};
    for (const auto& [happiness, multiplier, advice] : cases) {
        GameStats stats;
        stats.rt_Happiness = happiness;
        stats.incomeMulitplier = multiplier;
        EXPECT_THAT(happinessAdvice({}, stats), ContainsRegex(advice));
    }
}

TEST(Overview, EcologyIsRatedAgainstPollution) {
    // With a pollution of 100, an ecology of 301 is very good but 300 merely good. No pollution
    // has a sentence of its own, even when ecology is 0 too.
    const std::tuple<double, double, const char*> cases[] = {
        {0, 0, "no pollution"},   {100, 301, "very good"},   {100, 300, "is good"},
        {100, 230, "is average"}, {100, 100, "^increasing"}, {130, 100, "below average"},
        {200, 100, "too high"},   {100, 0, "critical"}};
    for (const auto& [pollution, ecology, advice] : cases) {
        GameStats stats;
        stats.pollution = pollution;
        stats.ecology = ecology;
        EXPECT_THAT(ecologyAdvice({}, stats), ContainsRegex(advice));
    }
}

TEST(Overview, BoughtUnitsCoverANeedButFillNoBar) {
    GameStats stats;
    stats.required = {30, 30, 30, 0};
    stats.supply = {80, 0, 20, 0};
    stats.trade.power = {.selling = 20, .buying = 20};
    stats.trade.water.buying = 40;
    // Of the 80 produced 20 are sold, and the need of 30 leaves half of the other 60.
    EXPECT_EQ(resourceUsage(stats, Resource::Power).spare, 0.5);
    // The 40 bought cover the need of 30, so water is not short, yet nothing counts as spare.
    EXPECT_EQ(resourceUsage(stats, Resource::Water).spare, 0);
    EXPECT_FALSE(resourceUsage(stats, Resource::Water).isShort());
    // A need that exceeds the supply gives 0 spare and not a negative share.
    EXPECT_EQ(resourceUsage(stats, Resource::Food).spare, 0);
    EXPECT_TRUE(resourceUsage(stats, Resource::Food).isShort());
}

TEST(Overview, ChartsEndWithTodayAndHaveMidpointsBetweenTheDays) {
    // The values come newest first and are held between 0 and the limit of 10, so 4, -3 and 50 are
    // drawn as 10, 0, 4 from left to right. Midpoints of 5 and 2 go between them, and earlier days
    // are 0. Sixty days with 59 midpoints make 119.
    const std::vector<double> values = chartValues({{4, -3, 50}}, 10);
    ASSERT_EQ(values.size(), 119U);
    EXPECT_THAT(std::vector(values.end() - 7, values.end()),
                testing::ElementsAre(0, 5, 10, 5, 0, 2, 4));
}

TEST(Trading, ARowShowsNoMoreThanCanBeTradedButTheBalanceIsWhatIsStored) {
    GameStats stats;
    stats.supply = {500, 0, 67.4, 0};
    stats.required = {300, 20, 7, 0};
    stats.trade.power.selling = 250;
    stats.trade.food.buying = 99;

    const TradeRow power = tradeRow(stats, Resource::Power);
    // 250 are on sale, but 500 less the need of 300 leaves 200, which is 40% of the supply.
    EXPECT_EQ(power.selling, 200);
    EXPECT_EQ(power.sellingPercent(), 40);
    EXPECT_LT(power.available, 0);
    EXPECT_FALSE(power.isLacking());

    const TradeRow water = tradeRow(stats, Resource::Water);
    EXPECT_TRUE(water.isLacking());
    EXPECT_EQ(water.usedPercent(), 100);
    EXPECT_EQ(water.sellLimit(), 0);

    const TradeRow food = tradeRow(stats, Resource::Food);
    // The 60.4 units beyond the need give a limit of 61.
    EXPECT_EQ(food.sellLimit(), 61);
    EXPECT_EQ(food.buyLimit(), 11);
    EXPECT_EQ(food.buyingPercent(), 150);

    // The money follows the stored 250 and 99 units at 3 each; the 200 that the row shows would
    // bring 600.
    EXPECT_EQ(tradeBalance(stats).income, 750);
    EXPECT_EQ(tradeBalance(stats).cost, 297);
}

}  // namespace
}  // namespace varnholt
