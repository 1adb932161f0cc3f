/*
 * Plays new games with a scripted player to check that the economy carries a beginner along
 * without long waits or shortages. The player acts on the game's own city, so the tests read the
 * results from that city and its stats. A separate test adds up what the suggested buildings
 * supply and use, without playing.
 */
#include "newgame.h"
#include "scriptedplayer.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace varnholt {
namespace {

void printProgress(const test::ScriptedPlayer& player, const City& city) {
    const GameStats& stats = city.gameStats;
    double hourly = 0;
    for (const Building& tile : city.buildings) {
        // Income per hour from the yield of one period in seconds: 100 every 60 s at a multiplier
        // of 1 makes 6000.
        if (tile.canYield && tile.spec().yield > 0)
            hourly += tile.spec().yield * stats.incomeMulitplier * 3600 / tile.spec().timeToYield;
    }
    fmt::print(
        "level {:3} after {:5.0f} min: {:4} buildings, {:3} plots, {:6} residents, {:6} jobs,"
        " happiness {:3.0f}% of {}, ${:.0f}k an hour, ${}k held, longest wait {:.1f} min\n",
        stats.level, stats.timePlayed / 60, player.buildingsBuilt(), stats.citySize,
        stats.residential, stats.commercial + stats.industrial, stats.rt_Happiness * 100,
        stats.startHappiness, hourly / 1000, stats.getMoney() / 1000, player.longestWait() / 60);
}

class Balance : public testing::TestWithParam<int> {};

TEST_P(Balance, ABeginnerReachesLevel15WithoutLongWaits) {
    test::NewGame game(static_cast<std::uint64_t>(GetParam()));
    test::ScriptedPlayer player(game.city);
    // The same town plays on from level to level, so the longest wait covers the whole game.
    for (const int level : {5, 10, 15}) {
        player.playToLevel(level);
        printProgress(player, game.city);
        // Empty tiles pass; every tile with a building must be able to yield.
        for (const Building& tile : game.city.buildings)
            EXPECT_TRUE(!tile.hasBuilding() || tile.canYield) << tile.building.name();
        EXPECT_GT(game.stats.incomeMulitplier, 0.9);
    }
    // In seconds, so ten minutes.
    EXPECT_LE(player.longestWait(), 600);
    EXPECT_GT(game.stats.rt_Happiness, 1.05);
    for (const auto& [key, suggestion] : game.stats.tutorials)
        EXPECT_TRUE(suggestion.complete) << suggestion.message;
}

INSTANTIATE_TEST_SUITE_P(Islands, Balance, testing::Values(1, 2));

TEST(Suggestions, NeverLeadATownIntoAShortage) {
    test::NewGame game(1);
    // The spare resources are copied from the stats, which must be up to date first.
    game.city.reCalculateStatsNow();
    PerResource<double> spare = game.stats.remaining;
    std::map<std::string, int> built;
    for (const TutorialRow& row : game.city.goals.tutorials) {
        // A row asks for a total, not for more buildings. If it wants 3, with one placed in the
        // city and one added by an earlier row, only 1 copy is new.
        const int standing = built[row.building] + game.city.buildingsPlaced[row.building];
        const int copies = row.count - standing;
        built[row.building] += copies;
        for (const Resource resource : allResources) {
            // The amounts are signed: a building that uses a resource lowers what is spare. The
            // check follows each row, so a supplier has to be suggested before the buildings that
            // need it.
            spare[resource] +=
                copies * game.city.catalogue.getBuilding(row.building)->resources()[resource];
            EXPECT_GE(spare[resource], 0) << toText(resource) << " after: " << row.message;
        }
    }
}

// For tuning the later game; run it with --gtest_also_run_disabled_tests.
TEST(BalanceReport, DISABLED_ToLevel100) {
    test::NewGame game(3);
    test::ScriptedPlayer player(game.city);
    for (int level = 10; level <= 100; level += 10) {
        player.playToLevel(level);
        printProgress(player, game.city);
    }
}

}  // namespace
}  // namespace varnholt
