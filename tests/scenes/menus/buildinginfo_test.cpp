/*
 * Checks the rules behind the building panel: its buttons, problems, figures, bonus rows and
 * upgrades. The tests work on a city with a small catalogue of invented kinds, so the expected
 * numbers follow from the few values set here. Buildings are placed with only() or put(), and the
 * rule functions are then called directly, without a screen. An upgrade runs in two steps: an
 * order names the tiles, and the order is then described, quoted or applied for one level or up to
 * the maximum.
 */
#include "menucity.h"
#include "scenes/buildinginfo/figures.h"
#include "scenes/buildinginfo/problems.h"
#include "scenes/buildinginfo/upgrade.h"

namespace varnholt::test {
namespace {

using enum BuildingType;
using Buttons = std::vector<InfoButton>;

struct BuildingInfoRules : testing::Test, MenuCity {
    BuildingInfoRules()
        : MenuCity({
              {.name = "a1", .type = Admin},
              {.name = "r1", .type = Residential, .price = 1000, .xp = 7, .residential = 100},
              {.name = "r2", .type = Residential, .residential = 2},
              {.name = "r3", .type = Residential, .power = -5, .needsRoad = true},
              {.name = "r4", .type = Residential, .food = -5, .trash = -5},
              {.name = "c1", .type = Commercial, .jobs = 10, .timeToYield = 600, .yield = 500},
              {.name = "c2", .type = Commercial, .water = -5, .nextToWater = true},
              {.name = "g13", .type = Commercial, .jobs = 5},
              {.name = "g1",
               .type = Community,
               .jobs = 10,
               .radius = 3,
               .cityService = CityService::Police},
              {.name = "s1", .type = Farming, .price = 50, .gold = 2, .xp = 25, .isSpecial = true},
              {.name = "f1", .type = Farming, .price = 100, .jobs = 10, .food = 45},
              {.name = "u1", .type = Utilities, .water = 4},
              {.name = "d0", .type = Decorations},
              {.name = "t1", .type = Decorations},
          }) {}

    // Clearing comes first, so the city holds just this building, and settling afterwards brings
    // its rt_ values and the totals up to date. A reference from an earlier call no longer stands
    // for its building after the next one.
    Building& only(std::string_view id, int upgrade = 0) {
        city.clearWorld();
        Building& tile = put(10, 10, id, upgrade);
        settle();
        return tile;
    }

    Buttons buttonsOf(const Building& tile) const {
        return chooseButtons(city, tile, findProblems(city, tile));
    }
};

TEST_F(BuildingInfoRules, ChoosesItsButtons) {
    using enum InfoButton;
    // The cases show what pushes out what. A lasting problem takes Upgrade away (r3), and one that
    // a resource can solve puts FixIt in the place of Delete (r4). Delete needs the eye tool, is
    // not given for a1, and takes the place of Play on d0. At level 10, Close stands where Upgrade
    // was.
    const struct {
        const char* id;
        int upgrade;
        bool withEyeTool;
        Buttons buttons;
    } cases[] = {
        {"r1", 0, false, {Upgrade}},
        {"r1", 10, false, {Close}},
        {"r1", 0, true, {Delete, Upgrade}},
        {"a1", 0, true, {Upgrade}},
        {"r3", 0, false, {Close}},
        {"r3", 0, true, {Delete, Close}},
        {"r4", 0, true, {FixIt, Close}},
        {"d0", 0, false, {Play, Upgrade}},
        {"d0", 0, true, {Delete, Upgrade}},
        {"g13", 0, false, {GoldExchange, Upgrade}},
        {"u1", 10, true, {ResourceTrading, Close}},
    };
    for (const auto& [id, upgrade, withEyeTool, buttons] : cases) {
        stats.buildingsHidden = withEyeTool;
        EXPECT_EQ(buttonsOf(only(id, upgrade)), buttons) << id;
    }

    stats.buildingsHidden = false;
    // A finished building offers UpgradeAll only from two unfinished copies on: with the one on
    // (12, 10) it still shows Close, with the second on (14, 10) it changes.
    const Building& finished = only("r1", 10);
    put(12, 10, "r1");
    EXPECT_EQ(buttonsOf(finished), Buttons{Close});
    put(14, 10, "r1");
    EXPECT_EQ(buttonsOf(finished), Buttons{UpgradeAll});
}

TEST_F(BuildingInfoRules, ShowsEveryProblemAndNamesTheFirst) {
    const auto iconsOf = [](const Problems& problems) {
        return Texts(problems.icons.begin(), problems.icons.end());
    };
    // r3 lacks both road and power. The road comes first and gives the message, and since no
    // resource would solve that, fixit stays empty.
    Problems problems = findProblems(city, only("r3"));
    EXPECT_EQ(iconsOf(problems), (Texts{"popupnoroad", "popupnopower"}));
    EXPECT_EQ(problems.message, "this building needs a road connection");
    EXPECT_FALSE(problems.fixit);

    EXPECT_EQ(findProblems(city, only("r4")).fixit, Resource::Food);

    // c2 uses water and must also stand next to it, yet one icon is expected, and no resource is
    // offered as the cure.
    problems = findProblems(city, only("c2"));
    EXPECT_EQ(iconsOf(problems), Texts{"popupnofreshwater"});
    EXPECT_FALSE(problems.fixit);
}

TEST_F(BuildingInfoRules, AClockInTheFutureReplacesTheIncome) {
    Building& shop = only("c1", 10);
    EXPECT_THAT(linesOf(getStatistics(city, shop)),
                testing::ElementsAre("employed: 30", testing::StartsWith("income: $"),
                                     testing::StartsWith("stores"), "upgrade: maximum",
                                     testing::StartsWith("value"), "type: commercial"));
    // The last yield now lies 600 seconds ahead and a yield takes another 600, which makes the 20
    // minutes below. The income and storage lines drop out, so six lines become four.
    shop.timeLastYield = stats.gameTime + 600;
    EXPECT_EQ(getStatistics(city, shop).size(), 4U);
    EXPECT_EQ(findProblems(city, shop).message, "ready in 20 mins");
}

TEST_F(BuildingInfoRules, TheBonusRowsAddUpToTheDifference) {
    const Building& house = only("r1");
    EXPECT_TRUE(getBonusRows(city, house).empty());

    put(11, 10, "g1");
    settle();
    const std::vector<BonusRow> rows = getBonusRows(city, house);
    ASSERT_EQ(rows.size(), 7U);
    EXPECT_GT(rows[1].value, 0);
    // The house starts from 100 residents, so a bonus of some residents is the same number in
    // percent. Another base would break this equality.
    EXPECT_EQ(rows[1].percent, rows[1].value);
    EXPECT_EQ(rows[1].message, "buildings providing coverage: 1");
    EXPECT_TRUE(rows[2].lacksCoverage);
    EXPECT_DOUBLE_EQ(rows[0].value + rows[1].value, house.rt_residential - 100);
}

TEST_F(BuildingInfoRules, SaysWhatAnUpgradeProvides) {
    using enum UpgradeStep;
    // A level adds a fifth of the base here: 100 residents give 20, and ten levels give 200. For
    // r2 a fifth of 2 is 0.4, which is still shown as 1 resident.
    const std::tuple<const char*, UpgradeStep, Texts> cases[] = {
        {"r1", OneLevel, {"+ 20 residents", "+ 7 xp"}},
        {"r1", Maximum, {"+ 200 residents", "+ 70 xp"}},
        {"r2", OneLevel, {"+1 resident", "+ 0 xp"}},
        {"c1", Maximum, {"+ 20 employment", "+ $1,000 extra income", "+ 0 xp"}},
        {"f1", OneLevel, {"+ 2 employment", "+ 4 food", "+ 0 xp"}},
        {"u1", OneLevel, {"+ 1 water", "+ 0 employment", "+ 0 xp"}},
        {"t1", OneLevel, {"+ 1 happiness", "+ 1 ecology", "+ 0 xp"}},
        // These two have no happiness to take a ratio of.
        {"d0", OneLevel, {"+ 0 happiness", "+ 1 ecology", "+ 0 xp"}},
        {"g1", OneLevel, {"+ 2 employment", "+ 0 happiness", "+ 0 xp", "increased area of effect"}},
    };
    for (const auto& [id, step, lines] : cases) {
        only(id);
        // Set after only(), whose recalculation comes first, so the factor is 1 when the text is
        // made and c1's yield of 500 gives $1,000 over ten levels.
        stats.incomeMulitplier = 1;
        EXPECT_EQ(describeUpgrade(city, orderUpgrade({10, 10}), step), lines) << id;
    }
}

TEST_F(BuildingInfoRules, UpgradingAllChargesEachCopyForItsOwnLevels) {
    // This finished copy starts the order but is not part of it: only the two copies below level
    // 10 are listed and paid for.
    only("r1", 10);
    const Building& low = put(12, 10, "r1", 2);
    const Building& high = put(14, 10, "r1", 5);
    const UpgradeOrder order = orderUpgradeOfAll(city, {10, 10});
    EXPECT_EQ(order.copies, (std::vector<GridPoint>{{12, 10}, {14, 10}}));
    EXPECT_EQ(quoteUpgrade(city, order, UpgradeStep::OneLevel).cost, 4600 + 8200);

    // The copies rise from 2 and 5 to 10, which is 8 + 5 = 13 levels. That gives the count of
    // upgrades and, at 7 xp a level, the 91 xp.
    applyUpgrade(city, order, UpgradeStep::Maximum);
    EXPECT_EQ(low.upgrade + high.upgrade, 20);
    EXPECT_EQ(low.rt_residential, 300);
    EXPECT_EQ(stats.getMoney(), Purse::startMoney - 105'000);
    EXPECT_EQ(stats.totalSpentOnResidential, 105'000);
    EXPECT_EQ(stats.totalBuildingsUpgraded, 13);
    EXPECT_EQ(stats.totalUpgradesToLevelTen, 2);
    EXPECT_EQ(stats.xp, 13 * 7);
}

TEST_F(BuildingInfoRules, ABuildingBoughtWithGoldUpgradesForFree) {
    only("s1");
    applyUpgrade(city, orderUpgrade({10, 10}), UpgradeStep::OneLevel);
    EXPECT_EQ(stats.getMoney(), Purse::startMoney);
    // A tenth of the kind's 25 xp, whereas r1 above earns its full 7 for a level.
    EXPECT_EQ(stats.xp, 2.5);
}

}  // namespace
}  // namespace varnholt::test
