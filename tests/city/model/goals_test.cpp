/*
 * Checks how achievements, challenges and tutorials are earned, shown and paid. Most tests use a
 * small set of goals with round numbers, set counts or statistics directly, and run one of the
 * recalculate functions by hand. A star that was granted stays active until it is paid, and
 * achievementsActive counts such stars and holds back further ones. The star of the challenge
 * master is kept out of that count, which several tests rely on. The last test checks the game's
 * real challenges against its catalogue.
 */
#include "city/model/goalrules.h"
#include "city/model/goals.h"
#include "support/smallcity.h"

#include <gmock/gmock.h>

namespace varnholt::test {
namespace {

using testing::ElementsAre;

/// Star n of each achievement needs 10 n and pays $100 n.
GoalTables smallGoals() {
    GoalTables goals;
    for (const char* name : {"house builder", "masterful host", "challenge master"})
        for (int star = 1; star <= 5; ++star)
            goals.achievements.push_back({name, star, 10.0 * star, "reach <>", 100 * star, 0});
    goals.challenges = {{"farmer", 6, "farm", 500, 0},
                        {"brewer", 6, "brew", 0, 1},
                        {"landlord", 6, "let", 0, 1},
                        {"bookworm", 3, "read", 0, 1},
                        {"politician", 1, "rule", 0, 1}};
    goals.tutorials = {{1, "build houses", 3, "r1", 1}};
    return goals;
}

struct Goals : testing::Test, TestCity {
    Goals() : TestCity(Catalogue(), smallGoals()) {}

    // Puts the copies side by side and goes on where the last call stopped, so earlier ones stay.
    // The count is refreshed at the end, because the goals read the counts and not the map.
    void build(std::string_view id, int copies) {
        while (copies-- > 0)
            put(nextColumn++, 10, id);
        city.countBuildings();
    }
    // Does what a payment does to the records: the star stops waiting and leaves the shared count.
    void pay(AchievementRecord& record) {
        record.active = false;
        --stats.achievementsActive;
    }

    // These references are bound after the TestCity base is built, so stats exists by then.
    AchievementRecord& houses = stats.achievements["house builder"];
    AchievementRecord& host = stats.achievements["masterful host"];
    AchievementRecord& master = stats.achievements["challenge master"];
    int nextColumn = 1;
};

TEST_F(Goals, APassGrantsOneStarAndWaitsUntilItIsPaid) {
    const struct {
        int stored;
        double metric;
        int star, percent, currentMoney, rewardMoney;
        const char* message;
    } cases[] = {{0, 5, 0, 50, 100, 100, "reach 10"},  {0, 99, 1, 100, 100, 200, "reach 20"},
                 {2, 30, 3, 75, 300, 400, "reach 40"}, {3, 10, 3, 25, 300, 400, "reach 40"},
                 {3, 0, 3, 0, 100, 100, "reach 10"},   {4, 50, 5, 100, 500, 500, "reach 50"},
                 {5, 1, 5, 100, 500, 500, "reach 50"}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        // With its full five stars the host can earn nothing, so it cannot disturb the count.
        host.star = 5;
        stats.achievementsActive = 0;
        houses = {.star = expected.stored};
        stats.totalBuildingsResidential = expected.metric;
        recalculateAchievements(city);
        // The second pass must change nothing, because the star from the first still waits.
        recalculateAchievements(city);

        EXPECT_EQ(houses.star, expected.star);
        EXPECT_EQ(houses.percent, expected.percent);
        EXPECT_EQ(houses.progress == "complete", expected.star == 5);
        EXPECT_EQ(houses.currentMoney, expected.currentMoney);
        EXPECT_EQ(houses.rewardMoney, expected.rewardMoney);
        EXPECT_EQ(houses.message, expected.message);
        EXPECT_EQ(houses.active, expected.star > expected.stored);
        EXPECT_EQ(stats.achievementsActive, expected.star - expected.stored);
    }
}

TEST_F(Goals, TheHostFollowsTheAverageAndCanReachItsLastStar) {
    houses.star = 4;
    recalculateAchievements(city);
    EXPECT_EQ(host.star, 1);
    EXPECT_EQ(host.currentGold, 5);
    EXPECT_EQ(host.message, "complete 40% of the achievements");

    // Without this payment the waiting star would hold back the next one.
    pay(host);
    houses.star = master.star = 5;
    // A pass grants one star at most, so the host starts one short of the last.
    host.star = 4;
    recalculateAchievements(city);
    EXPECT_EQ(host.star, 5);
    EXPECT_TRUE(host.active);
    EXPECT_EQ(host.currentGold, 25);
}

TEST_F(Goals, AChallengeCountsEachGroupUpToItsTarget) {
    const ChallengeRecord& farmer = stats.challenges["farmer"];
    build("f5", 1);
    build("f2", 2);
    recalculateChallenges(city);
    EXPECT_THAT(farmer.buildings, ElementsAre("c18", "f2", "f2", "f5", "f1", "f1"));
    EXPECT_EQ(stats.challenges["brewer"].translation, "build: 2x brewery, 2x inn, 2x tavern");

    build("f7", 4);
    recalculateChallenges(city);
    // The four f7 fill only the two places left beside the f5. With the two f2 that makes 5 of 6,
    // and the c18 is still missing.
    EXPECT_EQ(farmer.progress, "83%");
    EXPECT_FALSE(farmer.complete);

    build("c18", 1);
    recalculateChallenges(city);
    EXPECT_TRUE(farmer.complete && farmer.active);

    stats.challenges["farmer"].active = false;
    city.clearWorld();
    recalculateChallenges(city);
    // A finished challenge stays finished when its buildings go, and it is not offered for payment
    // again. Only the percentage follows the map.
    EXPECT_TRUE(farmer.complete && !farmer.active);
    EXPECT_EQ(farmer.percent, 0);
}

TEST_F(Goals, TheChallengeMastersStarWaitsSafelyAndHoldsBackNoOther) {
    build("g27", 1);
    recalculateChallenges(city);
    EXPECT_TRUE(master.active);
    EXPECT_EQ(stats.achievementsActive, 0);

    // Other stars are still granted, and the master's waiting one neither grows nor goes.
    build("g12", 3);
    stats.totalBuildingsResidential = 10;
    recalculateAchievements(city);
    recalculateChallenges(city);
    EXPECT_TRUE(master.active && houses.active);
    EXPECT_EQ(master.star, 1);
    EXPECT_EQ(master.currentMoney, 0);
    EXPECT_EQ(master.currentGold, 5);
    EXPECT_EQ(stats.achievementsActive, 1);

    // Cleared directly and not with pay(), which would lower a count that never held this star.
    master.active = false;
    recalculateChallenges(city);
    EXPECT_EQ(master.currentGold, 10);
    EXPECT_TRUE(master.active);
    EXPECT_EQ(stats.achievementsActive, 1);
}

TEST_F(Goals, AStarThatWaitsOutlivesAPassThatTheCountLetThrough) {
    // Paying the master's star, which the count never held, can let a pass run while another waits.
    houses = {.star = 1, .currentMoney = 100, .active = true};
    stats.totalBuildingsResidential = 50;
    // The count is 0 here, so the record's own flag has to protect the star. Otherwise a metric of
    // 50 would raise it and replace the 100 still to be paid.
    recalculateAchievements(city);
    EXPECT_TRUE(houses.active);
    EXPECT_EQ(houses.star, 1);
    EXPECT_EQ(houses.currentMoney, 100);
}

TEST_F(Goals, ATutorialPaysOnceAndOnlyABeginner) {
    Scope scope(scheduler);
    std::vector<std::int64_t> payments;
    scope.listen(city.events.tutorialPaid, [&](std::int64_t money) { payments.push_back(money); });
    build("r1", 5);
    // Level 15 is too high for the payment and level 14 is not, but the first load holds it back
    // once more.
    stats.level = 15;
    recalculateTutorials(city);
    stats.level = 14;
    stats.firstLoad = true;
    recalculateTutorials(city);
    EXPECT_FALSE(stats.hasTutorialsLoaded);

    stats.firstLoad = false;
    recalculateTutorials(city);
    // Reads the flag and clears it, so the next check shows whether the second pass set it again.
    EXPECT_TRUE(std::exchange(stats.tutorialHasChanged, false));
    recalculateTutorials(city);
    EXPECT_FALSE(stats.tutorialHasChanged);
    EXPECT_THAT(payments, ElementsAre(7500));
    EXPECT_EQ(stats.getMoney(), Purse::startMoney + 7500);
}

TEST_F(Goals, NothingIsEarnedInAnotherCity) {
    // The statistics and houses below would be enough for a star and for the tutorial in the
    // player's own city.
    stats.myMap = false;
    stats.totalBuildingsResidential = 99;
    build("r1", 6);
    city.reCalculateStatsNow();
    EXPECT_EQ(houses.star, 0);
    EXPECT_FALSE(stats.challenges["landlord"].complete);
    EXPECT_FALSE(stats.tutorials[1].complete);
}

TEST(GameGoals, EveryChallengeAsksForKindsOfTheCatalogue) {
    const Catalogue catalogue = gameCatalogue();
    for (const ChallengeRow& row : gameGoals().challenges) {
        int targets = 0;
        for (const RequirementGroup& group : getRequirementGroups(row.name)) {
            targets += group.target;
            for (const std::string& id : group.ids)
                EXPECT_TRUE(catalogue.getBuilding(id)) << id;
        }
        // The targets must add up to the threshold, as progress is measured against it: 5 of 6
        // gives 83%.
        EXPECT_EQ(targets, row.threshold) << row.name;
    }
}

}  // namespace
}  // namespace varnholt::test
