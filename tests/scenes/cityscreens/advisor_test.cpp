/*
 * Tests the advisor's wording on supplies and the order in which challenges are listed. Both work
 * on plain `GameStats` values, without a running game.
 */
#include "core/gamestats.h"
#include "core/goals.h"
#include "scenes/cityachievements/goalorder.h"
#include "scenes/shared/counsel.h"
#include "utils/language.h"

#include <gmock/gmock.h>

namespace varnholt {
namespace {

using testing::ElementsAre;

TEST(Advisor, JudgesASupplyByWhatIsSpare) {
    struct Case {
        double needed, produced, bought;
        bool isShort;
        const char* line;
    };
    // Bought units count towards the need: 10 + 6 cover 15, but 2 + 2 do not cover 5. The surplus
    // is a share of what is produced, cut to whole percent: 1 of 8 is 12.5% and reads 12%.
    const Case cases[] = {
        {0, 0, 0, false, "^you have no buildings that require trash collection$"},
        {5, 0, 0, true, "^you have a massive trash collection shortage"},
        {5, 2, 2, true, "^you do not have enough"},
        {15, 10, 6, false, "^you are running low on trash collection for your city$"},
        {7, 8, 0, false, "^you have enough .*city.  the trash collection surplus .* is 12%$"},
        {1, 4, 0, false, "^you have plenty .* is 75%$"},
    };
    for (const Case& row : cases) {
        GameStats stats;
        stats.required.trash = row.needed;
        stats.supply.trash = row.produced;
        stats.trade.trash.buying = row.bought;
        EXPECT_THAT(adviseOnSupply({}, stats, Resource::Trash), testing::ContainsRegex(row.line));
        EXPECT_EQ(isShortOf(stats, Resource::Trash), row.isShort) << row.line;
    }
}

TEST(Achievements, OpenGoalsComeFirstInThePlayersOrder) {
    // "unknown" has no entry in the stats below and so must not be listed.
    const GoalTables goals{
        .challenges = {{"miner"}, {"baker"}, {"unknown"}, {"farmer"}, {"smith"}}};
    GameStats stats;
    stats.challenges = {
        {"miner", {}}, {"baker", {.complete = true}}, {"farmer", {}}, {"smith", {}}};

    // Until an order is chosen the table's own order holds; true sorts by name and false in
    // reverse. The completed "baker" stays last in all three.
    EXPECT_THAT(listChallenges(stats, goals), ElementsAre("miner", "farmer", "smith", "baker"));
    stats.achievementsSortOrder = true;
    EXPECT_THAT(listChallenges(stats, goals), ElementsAre("farmer", "miner", "smith", "baker"));
    stats.achievementsSortOrder = false;
    EXPECT_THAT(listChallenges(stats, goals), ElementsAre("smith", "miner", "farmer", "baker"));
}

}  // namespace
}  // namespace varnholt
