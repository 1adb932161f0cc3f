/*
 * Runs the city's recalculation on small maps and checks supply, pollution, totals, ranking and
 * the change of day. Most tests place buildings, call `settle` and read the figures from the tiles
 * and from `stats`. The recalculation tests step single frames instead, because there it matters
 * in which frame a run ends, what a second start does and how a run gets over a failing step.
 * Expected values follow from the buildings' figures, so changing those changes the numbers here.
 */
#include "city/model/newday.h"
#include "city/model/totals.h"
#include "support/smallcity.h"

#include <gmock/gmock.h>

namespace varnholt::test {
namespace {

using testing::ElementsAre;

TEST(Supply, ConsumersAreServedInSweepOrderBeforeAnySale) {
    const struct {
        const char* what;
        const char* producer;
        std::vector<int> upgrades;  // of consumers that need 10, and 1 more for each level
        Trade before;
        std::vector<bool> served;
        double selling, buying, remaining;
    } cases[] = {
        {"short", "u1", {0, 0}, {}, {true, false}, 0, 0, 0},
        {"one that goes short starves the rest", "u1", {10, 0}, {}, {false, false}, 0, 0, 0},
        {"no more is sold than there is", "u2", {}, {.selling = 80}, {}, 50, 0, 0},
        {"the sale gives way", "u2", {10, 10, 0}, {.selling = 20}, {true, true, true}, 0, 0, 0},
        {"part of the sale stays", "u2", {10, 10}, {.selling = 20}, {true, true}, 10, 0, 0},
        {"a purchase fills the gap", "u1", {0, 0}, {.buying = 8}, {true, true}, 0, 8, 3},
        {"at most 1.5 times the need", "u1", {10, 10}, {.buying = 100}, {true, true}, 0, 60, 75}};

    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.what);
        SmallCity game;
        // Far behind the consumers in the sweep, so they can be served only if the supply is known
        // before the first one is reached.
        game.put(150, 150, expected.producer);
        // Along a rising diagonal: x decides, not y.
        int x = 10;
        for (const int upgrade : expected.upgrades) {
            game.put(x, 50 - x, "r2", upgrade);
            ++x;
        }
        game.stats.trade.power = expected.before;
        game.settle();

        std::vector<bool> served;
        for (int column = 10; column < x; ++column)
            served.push_back(game.tile(column, 50 - column).canYield);
        EXPECT_EQ(served, expected.served);
        EXPECT_EQ(game.stats.trade.power.selling, expected.selling);
        EXPECT_EQ(game.stats.trade.power.buying, expected.buying);
        EXPECT_EQ(game.stats.remaining.power, expected.remaining);
    }
}

TEST(Supply, AProducerSuppliesItsFirstResourceOnly) {
    SmallCity game;
    const Building& plant = game.put(10, 10, "u2", 10);
    game.settle();
    // The plant yields 60 of a second resource as well, which shows on the building but does not
    // enter the city's supply.
    EXPECT_EQ(game.stats.supply, (PerResource<double>{100, 0, 0, 0}));
    EXPECT_EQ(plant.rt_resources, (PerResource<double>{100, 60, 0, 0}));
}

TEST(Supply, WarningsFollowWhatIsMissing) {
    struct View : MapListener {
        void updateGraphic(const Building& tile) override { shown.push_back(tile.warning()); }
        std::vector<Warning> shown;
    } view;
    SmallCity game;
    // `view` is declared before `game` and so outlives the city that calls it.
    game.city.setListener(&view);
    Scope scope(game.scheduler);
    std::vector<bool> badge;
    scope.listen(game.city.events.cityAdvisorWarning, [&](bool isOn) { badge.push_back(isOn); });

    const Building& house = game.put(11, 10, "r4");
    game.settle();
    EXPECT_TRUE(house.warningDisplayed);
    EXPECT_EQ(game.stats.buildingsWithoutRoads, 1);

    game.draw({"P"});
    game.settle();
    for (const Resource resource : allResources) {
        game.stats.trade[resource].buying = 10;
        game.settle();
    }
    using enum Warning;
    // A tile is reported when its warning changes, and one warning shows at a time, the road
    // first. The badge is heard in each of the six runs and stays off while the road is all that
    // is missing.
    EXPECT_THAT(view.shown, ElementsAre(Road, Power, Water, Food, None));
    EXPECT_THAT(badge, ElementsAre(false, true, true, true, false, false));
    EXPECT_FALSE(house.warningDisplayed);
    EXPECT_EQ(game.stats.buildingsWithoutRoads, 0);
}

TEST(Supply, SitesByTheWaterAndOnTheRoad) {
    SmallCity game({"~", ".", ".", "R", "P"});
    const Building& dryHarbour = game.put(50, 50, "c42");
    // Touches the water at 10, 10 by a corner, which is enough; one tile further down is too far.
    const Building& onShore = game.put(11, 11, "c50");
    const Building& inland = game.put(11, 12, "c50");
    const Building& onRoad = game.put(10, 13, "c51");
    const Building& onPath = game.put(10, 14, "c51");
    game.settle();
    EXPECT_EQ(dryHarbour.warning(), Warning::FreshWater);
    // A site that lacks its shore is no consumer of water, though its warning is named after it.
    EXPECT_EQ(game.stats.required.water, 0);
    EXPECT_TRUE(onShore.canYield);
    EXPECT_EQ(inland.warning(), Warning::FreshWater);
    EXPECT_TRUE(onRoad.canYield);
    EXPECT_EQ(onPath.warning(), Warning::Road);
}

TEST(Supply, AVisitedCityIsSuppliedAndLeavesTheRecordAlone) {
    SmallCity game;
    game.stats.myMap = false;
    game.stats.residential = 7;
    game.stats.trade.power = {.selling = 5, .buying = 6};
    const Building& house = game.put(10, 10, "r2");
    const Building& offRoad = game.put(20, 20, "r4");
    game.settle();
    // No plant stands here and r2 needs power, yet it yields: on a visit the supply is not held
    // against a building.
    EXPECT_EQ(house.rt_residential, 10);
    EXPECT_FALSE(offRoad.warningDisplayed);
    EXPECT_EQ(game.stats.residential, 7);
    EXPECT_EQ(game.stats.trade.power.selling, 5);
    EXPECT_EQ(game.stats.trade.power.buying, 6);
    EXPECT_FALSE(game.stats.ranking);
}

TEST(Pollution, SpreadsAcrossSlicesAndFeedsBackOnItsSource) {
    SmallCity game;
    const Building& works = game.put(20, 50, "i1");
    game.tile(100, 100).isWater = true;
    game.settle();
    // Tile figures must be set anew by each run. If they were added to the last run's, the values
    // below would be too high.
    game.settle();

    const auto at = [&](int x, int y) { return game.city.tileStats(x, y); };
    EXPECT_EQ(at(20, 50).pollution, 40);
    EXPECT_EQ(at(20, 50).pollutionCount, 0);
    EXPECT_EQ(at(24, 50).pollution, 16);
    EXPECT_EQ(at(16, 50).pollutionCount, 1);
    EXPECT_EQ(at(25, 50).pollution, 0);
    EXPECT_EQ(at(95, 100).pollution, -8);
    EXPECT_EQ(at(104, 100).ecologyFromNonBuildingsCount, 1);
    // The factor scales what the source gives off: 40 * (1 + 0.4) = 56 for the city. With d1
    // beside it the factor is 1 and 40 * (1 - 1) = 0 is left.
    EXPECT_EQ(works.pollutionFactor, -0.4);
    EXPECT_EQ(game.stats.pollution, 56);
    EXPECT_EQ(game.stats.ecology, 20);

    game.put(21, 50, "d1", 10);
    game.settle();
    EXPECT_EQ(works.pollutionFactor, 1);
    EXPECT_EQ(game.stats.pollution, 0);
    EXPECT_EQ(game.stats.ecology, 220);
}

TEST(Totals, UpgradesAndServicesScaleTheFigures) {
    SmallCity game;
    game.put(10, 10, "r1", 5);
    game.put(10, 13, "g4");
    game.put(50, 50, "c1");
    game.put(60, 60, "i29", 1);
    game.settle();

    // Half of one service adds 7.5 percent.
    EXPECT_EQ(game.stats.residential, 215);
    EXPECT_EQ(game.tile(10, 10).rt_happiness, -14);
    EXPECT_EQ(game.stats.commercial, 100);
    // The r1 costs 1000 and counts once more for each level: 1000 * (1 + 5) = 6000. At level 9
    // this gives the 10,000 below.
    EXPECT_EQ(game.stats.netWorth, 6000 + 1000 + 600'000);
    EXPECT_EQ(game.stats.lastThirtyDays.residential.day(1), 215);
    for (const NamedSeries& named : allSeries)
        EXPECT_TRUE((game.stats.lastThirtyDays.*named.series).has(1)) << named.name;

    // The refresh after an upgrade foretells the next run.
    game.tile(10, 10).upgrade = 9;
    game.city.reCalculateStatisticsForBuilding(10, 10);
    // A copy, since the next run writes the same fields of the tile and the comparison would
    // otherwise be of the tile with itself.
    const Building refreshed = game.tile(10, 10);
    game.settle();
    EXPECT_EQ(refreshed.rt_residential, game.tile(10, 10).rt_residential);
    EXPECT_EQ(refreshed.rt_happiness, game.tile(10, 10).rt_happiness);
    EXPECT_EQ(refreshed.rt_price, 10'000);
}

TEST(Totals, IncomeMultiplier) {
    const struct {
        int level;
        double residents, jobs, happiness, startHappiness, expected;
    } cases[] = {{60, 1000, 800, 500, 400, 0.8},   {26, 1000, 800, 500, 400, 0.9},
                 {1, 1000, 800, 500, 400, 1},      {60, 1000, 800, 200, 400, 0.4},
                 {26, 1000, 800, 200, 400, 0.675}, {60, 1000, 1250, 500, 400, 0.8},
                 {60, 1000, 1000, 9000, 400, 1.5}, {1, 0, 100, 500, 400, 0},
                 {60, 1000, 1000, 12, 0, 1.2}};
    for (const auto& city : cases) {
        GameStats stats;
        stats.level = city.level;
        stats.residential = city.residents;
        stats.industrial = city.jobs;
        stats.happiness = city.happiness;
        stats.startHappiness = city.startHappiness;
        setIncomeMultiplier(stats, city.residents);
        EXPECT_NEAR(stats.incomeMulitplier, city.expected, 1e-12) << &city - cases;
    }
}

TEST(Totals, RankingLooksAtUnlockedLand) {
    SmallCity game;
    game.stats.unlockedAreas = {};
    game.draw({"RRP~~~~~~~~"}, {91, 91});
    game.settle();
    EXPECT_THAT(game.stats.ranking.value(), ElementsAre(0, 0, 2, 0, 0, 0)) << "nothing is built";

    game.draw({"tttttttt", "HHHH...."}, {91, 93});
    for (const auto [x, y] : TileArea{1, 1, 4, 197}) {
        game.put(x, y, "t1");
        game.put(x + 5, y, x == 1 ? "r1" : "c1");
    }
    game.settle();
    EXPECT_THAT(game.stats.ranking.value(), ElementsAre(25, 2, 2, 1, 1, 0));
}

TEST(Recalculation, APlainRunTakesFiftyFramesAndDropsASecondStart) {
    SmallCity game;
    game.put(10, 10, "r1");
    game.city.reCalculateStats();
    game.runFrames(20);
    // Dropped and not queued: the run still ends 50 frames after the first start.
    game.city.reCalculateStats();
    game.runFrames(29);
    EXPECT_TRUE(game.city.recalculation.isRunning());
    // The totals are already in place in frame 49, though the run is not over.
    EXPECT_EQ(game.stats.residential, 100);
    game.runFrames(1);
    EXPECT_FALSE(game.city.recalculation.isRunning());
}

TEST(Recalculation, AFullRunStartsAfreshAndEndsInItsFortyNinthFrame) {
    SmallCity game;
    Scope scope(game.scheduler);
    std::vector<int> progress;
    scope.listen(game.city.events.loadingProgress, [&](int value) { progress.push_back(value); });
    game.stats.loaded = false;
    game.city.reCalculateStats();
    game.runFrames(10);

    int calls = 0;
    // Adds 100 if the city is not yet marked as loaded, so the count of 1 below proves both a
    // single call and its order.
    game.city.reCalculateStatsFull([&] { calls += game.stats.loaded ? 1 : 100; });
    game.runFrames(48);
    EXPECT_EQ(calls, 0);
    game.runFrames(3);
    EXPECT_EQ(calls, 1);
    // The plain run that was cut short after ten frames has reported no progress, or there would
    // be more than 49 values.
    EXPECT_EQ(progress.size(), 49u);
    EXPECT_EQ(progress.back(), Recalculation::fullRunSteps);

    game.city.reCalculateStatsFull([&] { ++calls; });
    // Clearing the world ends the run and drops its callback, so the count stays at 1.
    game.city.clearWorld();
    game.runFrames(60);
    EXPECT_EQ(calls, 1);
}

TEST(Recalculation, AStepThatKeepsFailingStartsTheRunOver) {
    SmallCity game;
    Scope scope(game.scheduler);
    int failures = 0;
    scope.listen(game.scheduler.failed, [&](const std::string&) { ++failures; });
    // Throws until four failures have been reported, then lets the step pass. The frames below
    // leave room for a whole new run of 50 after that.
    scope.listen(game.city.events.cityAdvisorWarning, [&](bool) {
        if (failures < 4)
            throw std::runtime_error("broken badge");
    });
    game.put(10, 10, "r2");
    game.city.reCalculateStats();
    game.runFrames(2 + 4 + 50);
    EXPECT_FALSE(game.city.recalculation.isRunning());
    // The need of one r2. A run that kept the sums of the broken one would count it twice.
    EXPECT_EQ(game.stats.required.power, 10);
}

TEST(NewDay, MovesTheHistoryBack) {
    SmallCity game;
    History& history = game.stats.lastThirtyDays;
    history.residential.values = {3, 2, 1};
    history.income.values = {9};
    game.stats.adsShown_Today = 30;
    newDay(game.city);
    EXPECT_THAT(history.residential.values, ElementsAre(0, 3, 2, 1));
    // A series shorter than the longest is filled up with zeros, so that a place means the same
    // day in each.
    EXPECT_THAT(history.income.values, ElementsAre(0, 9, 0, 0));
    EXPECT_EQ(game.stats.adsShown_Today, 0);
    EXPECT_EQ(game.stats.timeLastDailyBonus, game.stats.gameTime);
    EXPECT_TRUE(game.city.recalculation.isRunning());

    for (int day = 0; day < historyDays - 2; ++day)
        newDay(game.city);
    EXPECT_EQ(history.income.values.size(), 60u);
    // Day 1 is the first value. After the first `newDay` the 9 is at day 2, and 58 more days move
    // it to day 60, the last one kept.
    EXPECT_EQ(history.income.day(60), 9);
    EXPECT_EQ(game.stats.daysPlayed, 59);
}

}  // namespace
}  // namespace varnholt::test
