/*
 * Checks the start of a new game and the goals that lead the player on. The `StartCity` tests
 * generate a game with a fixed seed and look at its tiles and statistics. The `GoalData` tests
 * load the goal tables beside the catalogue, since challenges and tutorial rows refer to buildings
 * by id and hold only if those ids exist and can be bought. Exact row counts are asserted, so
 * adding an achievement, challenge or tutorial step means changing the number here too.
 */
#include "city/model/goalrules.h"
#include "city/model/joins.h"
#include "city/model/queries.h"
#include "core/json.h"
#include "newgame.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace varnholt {
namespace {

using enum BuildingType;

constexpr TileArea startCity{91, 91, 110, 110};

TEST(StartCity, IsAWorkingHamletWithRoomToGrow) {
    const test::NewGame game(1);
    std::map<BuildingType, int> buildings;
    int paths = 0;
    int freeSites = 0;
    for (const auto [x, y] : startCity) {
        const Building& tile = game.city.buildings(x, y);
        if (tile.hasBuilding()) {
            ++buildings[tile.spec().type];
            EXPECT_TRUE(tile.building.isKnown() && tile.canYield) << tile.building.name();
        }
        if (tile.isPath) {
            ++paths;
            EXPECT_FALSE(game.city.isTileABuilding(x, y));
            // The stored path index must equal the one worked out afresh from the neighbouring
            // tiles, or the path would be drawn with the wrong joins.
            EXPECT_EQ(tile.indexPath, getJoiningTiles(game.city, x, y, JoinKind::Path));
        } else if (!game.city.isTileABuilding(x, y) && isNextToRoad(game.city, x, y, 1)) {
            ++freeSites;
        }
    }
    // The comparison below is exact, so an extra type or a wrong count fails it. Decorations are
    // taken out first because their number is not fixed here.
    buildings.erase(Decorations);
    EXPECT_EQ(buildings, (std::map<BuildingType, int>{{Admin, 1}, {Farming, 1}, {Utilities, 3}}));
    EXPECT_EQ(paths, 17);
    EXPECT_GE(freeSites, 20);
    for (const Resource resource : allResources)
        EXPECT_GE(game.stats.remaining[resource], 30) << toText(resource);
}

TEST(StartCity, HasEarnedNothingYet) {
    const test::NewGame game(1);
    EXPECT_EQ(game.stats.achievementsActive, 0);
    EXPECT_EQ(game.stats.tutorialsCompleted, 0);
    for (const auto& [name, challenge] : game.stats.challenges)
        EXPECT_FALSE(challenge.complete) << name;
}

// GoogleTest makes a new fixture for each test, so both tables are loaded afresh each time.
struct GoalData : testing::Test {
    const Catalogue catalogue = test::gameCatalogue();
    const GoalTables goals = test::gameGoals();
};

TEST_F(GoalData, AchievementsRiseThroughFiveStars) {
    const auto& rows = goals.achievements;
    const auto names = goals.achievementNames();
    ASSERT_EQ(names.size(), 65U);
    // Both sizes are fatal checks because the lines below index `names` by 63, 64 and `i / 5`.
    ASSERT_EQ(rows.size(), 5 * names.size());
    EXPECT_EQ(names[63], "masterful host");
    EXPECT_EQ(names[64], "challenge master");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const AchievementRow& row = rows[i];
        SCOPED_TRACE(row.name);
        // Rows come in blocks of five per name. Row 7 belongs to `names[1]` and has star 3, since
        // 7 / 5 is 1 and 7 % 5 is 2.
        EXPECT_EQ(row.name, names[i / 5]);
        EXPECT_EQ(row.star, static_cast<int>(i % 5) + 1);
        // The first star only has to be above 0, because the row before it belongs to another
        // achievement.
        EXPECT_GT(row.threshold, row.star == 1 ? 0 : rows[i - 1].threshold);
        EXPECT_THAT(row.message, testing::HasSubstr("<>"));
        // Two booleans that differ mean that exactly one of the two rewards is given.
        EXPECT_NE(row.rewardMoney > 0, row.rewardGold > 0);
    }
}

TEST_F(GoalData, EveryChallengeCanBeCompleted) {
    EXPECT_EQ(goals.challenges.size(), 55U);
    for (const ChallengeRow& row : goals.challenges) {
        SCOPED_TRACE(row.name);
        int wanted = 0;
        for (const RequirementGroup& group : getRequirementGroups(row.name)) {
            // The threshold must be the sum of the group targets: groups asking for 3 and 2 need a
            // threshold of 5. A higher one could not be reached by filling the groups.
            wanted += group.target;
            bool needsNoGold = false;
            for (const std::string& id : group.ids) {
                const BuildingSpec* kind = catalogue.getBuilding(id);
                ASSERT_TRUE(kind && kind->display) << id;
                needsNoGold |= kind->gold == 0;
            }
            // A group needs at least one building that costs no gold. The exception is a group
            // that asks for 1 of a singular building.
            EXPECT_TRUE(needsNoGold || (isSingularBuilding(group.ids[0]) && group.target == 1));
        }
        EXPECT_EQ(row.threshold, wanted);
        EXPECT_NE(row.rewardMoney > 0, row.rewardGold > 0);
    }
}

TEST_F(GoalData, SuggestionsPointAtWhatABeginnerCanBuy) {
    // Position is the menu number. Slots 0 and 5 hold `None`, which no kind in the catalogue may
    // have as its type, so a row that points at them fails.
    const BuildingType menus[] = {None, Residential, Commercial, Farming,   Industrial,
                                  None, Decorations, Community,  Utilities, Military};
    int key = 0;
    for (const TutorialRow& row : goals.tutorials) {
        SCOPED_TRACE(row.message);
        const BuildingSpec* kind = catalogue.getBuilding(row.building);
        ASSERT_TRUE(kind);
        // Keys must run 1, 2, 3 and on in row order, with no gaps or repeats.
        EXPECT_EQ(row.key, ++key);
        EXPECT_TRUE(kind->gold == 0 && !kind->isSpecial && !isBuildingATree(kind->name));
        EXPECT_LT(kind->unlock, 15);
        ASSERT_LT(row.buildMenu, std::ssize(menus));
        EXPECT_EQ(menus[row.buildMenu], kind->type);
    }
}

TEST_F(GoalData, TheTutorialHasFifteenSteps) {
    // The steps must be a plain list of strings, as the conversion below throws on an entry of
    // another kind.
    const Json steps = parseJson(readFile(test::resourceFolder() / "data/tutorial.json").value());
    EXPECT_EQ(steps.get<std::vector<std::string>>().size(), 15U);
}

}  // namespace
}  // namespace varnholt
