/*
 * Tests the tallies that walk over the city's map and sum up its buildings: people and resources,
 * finances, service coverage, land use and ecology. The fixture is both a test and a small city
 * with its own catalogue, whose few kinds each bring one trait that a tally must treat
 * differently. The tests place buildings, overwrite live values where needed, and only then call
 * the tally.
 */
#include "scenes/citystats/tallies/categories.h"
#include "scenes/citystats/tallies/coverage.h"
#include "scenes/citystats/tallies/land.h"
#include "support/testcity.h"
#include "utils/helpers.h"

#include <gmock/gmock.h>

namespace varnholt::test {
namespace {

using enum BuildingType;
using testing::ElementsAre;

/// The tallies read live values, which each test writes onto its tiles by hand.
struct Tallies : testing::Test, TestCity {
    Tallies()
        : TestCity(
              Catalogue(
                  {{.name = "r1", .type = Residential, .residential = 100},
                   {.name = "r2", .type = Residential, .residential = 100, .onWater = true},
                   {.name = "r3", .type = Residential, .width = 300, .height = 200},
                   {.name = "c1", .type = Commercial, .jobs = 40, .timeToYield = 60, .yield = 100},
                   {.name = "c2", .type = Commercial, .yield = 100},
                   {.name = "c3", .type = Commercial, .timeToYield = 600, .yield = 2600},
                   {.name = "c4", .type = Commercial, .timeToYield = 700, .yield = 100},
                   {.name = "i1", .type = Industrial, .pollution = 40},
                   {.name = "i2", .type = Industrial, .timeToYield = 7200, .yieldGold = 3},
                   {.name = "g1",
                    .type = Community,
                    .jobs = 40,
                    .cityService = CityService::Emergency},
                   {.name = "t1", .type = Decorations, .width = 200, .pollution = -5},
                   {.name = "t2", .type = Decorations},
                   {.name = "a1", .type = Admin, .width = 200},
                   {.name = "x1", .type = Transport, .jobs = 9, .timeToYield = 60, .yield = 100}}),
              {}) {}

    // Places a building and sets what a running one would have: the right to yield, and residents
    // and jobs at the figures for its upgrade. Plain `put` is used where a building should stand
    // idle. The returned reference lets a test overwrite single values afterwards.
    Building& working(int x, int y, std::string_view id, int upgrade = 0) {
        Building& tile = put(x, y, id, upgrade);
        tile.canYield = true;
        tile.rt_residential = upgradedFigure(tile.spec().residential, upgrade);
        tile.rt_jobs = upgradedFigure(tile.spec().jobs, upgrade);
        return tile;
    }
};

TEST_F(Tallies, AnalyticsSetsWhatPeopleGainApartAndBooksPurchasesAsSupply) {
    // Five upgrades double the 100 residents, so the base is 200 + 100; the idle third home adds
    // nothing. The live 230.9 + 100 reads as 330, which leaves a bonus of 30.
    working(10, 10, "r1", 5).rt_residential = 230.9;
    working(11, 10, "r1").rt_resources.power = -30;
    put(12, 10, "r1");
    working(13, 10, "t1").rt_happiness = 4;
    working(20, 20, "x1");
    stats.startHappiness = 10;
    // Bought power is booked under Utilities and bought food under Farming, though no such
    // building stands. With the home's -30 the total power is 20.
    stats.trade.power.buying = 50;
    stats.trade.food.buying = 7;

    auto tally = tallyAnalytics(city, stats);
    EXPECT_EQ(tally.find(Residential)->residents.base, 300);
    EXPECT_EQ(tally.find(Residential)->residents.bonus(), 30);
    // The starting happiness of 10 is taken off the live 4.
    EXPECT_EQ(tally.find(Decorations)->happiness, -6);
    EXPECT_EQ(tally.find(Utilities)->resources.power, 50);
    EXPECT_EQ(tally.find(Farming)->resources.food, 7);
    EXPECT_EQ(tally.total.resources.power, 20);
    EXPECT_EQ(tally.total.residents.live, 330);
    EXPECT_EQ(tally.total.jobs.live, 0) << "a type without a row is left out";
}

TEST_F(Tallies, IncomeCountsWorkingBuildingsAndTrade) {
    working(10, 10, "c1", 5);
    // Its last yield lies in the future, so it earns nothing yet, and neither does the next one,
    // which cannot yield.
    working(11, 10, "c1").timeLastYield = stats.gameTime + 1;
    working(12, 10, "c1").canYield = false;
    working(13, 10, "c2");  // Its period is 0.
    working(14, 10, "i2");
    working(15, 10, "x1");
    stats.incomeMulitplier = 0.5;
    stats.trade.power.selling = 100;
    stats.trade.food.buying = 50;

    Finance tally = tallyFinance(city, stats);
    // Five upgrades double the yield to 200 a minute, or 12,000 an hour, and the multiplier halves
    // it.
    EXPECT_DOUBLE_EQ(tally.find(Commercial)->incomePerHour, 6000);
    // Three gold in 7,200 seconds are 1.5 an hour, which are booked as 150,000.
    EXPECT_DOUBLE_EQ(tally.find(Industrial)->incomePerHour, 150'000);
    EXPECT_EQ(tally.find(Utilities)->incomePerHour, 3600);
    EXPECT_EQ(tally.find(Farming)->incomePerHour, -1800);
    // 6,000 + 150,000 + 3,600 - 1,800; the transport building has a yield but no part in the sum.
    EXPECT_DOUBLE_EQ(tally.total.incomePerHour, 157'800);
    EXPECT_DOUBLE_EQ(tally.offlineMaximum, 100'400);
}

TEST_F(Tallies, IncomeThatIsWholeReadsWholeAndAFractionIsStillCutDown) {
    struct Case {
        const char* id;
        int upgrade;
        double multiplier;
        const char* perHour;
        const char* withTrade;
        const char* offline;
    };
    // 2,600 / 600 × 3,600 and its kin are whole, though the rounding of their factors takes them
    // below; 100 / 700 × 3,600 is 514.28… and 14,227.2 a fraction, and both are still cut down.
    for (const auto& [id, upgrade, multiplier, perHour, withTrade, offline] : {
             // A yield of 2,600 every 600 seconds makes 15,600 an hour, and the power sold adds
             // 3,600. The offline figure is four yields, 10,400, without the trade. Each upgrade
             // adds a fifth of the base yield, so two lead to 21,840.
             Case{"c3", 0, 1, "15,600", "19,200", "10,400"},
             Case{"c3", 2, 1, "21,840", "25,440", "14,560"},
             Case{"c3", 0, 0.57, "8,892", "12,492", "5,928"},
             Case{"c3", 3, 0.57, "14,227", "17,827", "9,484"},
             Case{"c4", 0, 1, "514", "4,114", "400"},
         }) {
        SCOPED_TRACE(testing::Message() << id << " at " << upgrade << " by " << multiplier);
        // Each case has a town of its own, so that no earlier building adds to its income.
        TestCity town(catalogue, {});
        town.put(10, 10, id, upgrade).canYield = true;
        town.stats.incomeMulitplier = multiplier;
        town.stats.trade.power.selling = 100;

        Finance tally = tallyFinance(town.city, town.stats);
        EXPECT_EQ(comma_value(tally.find(Commercial)->incomePerHour), perHour);
        EXPECT_EQ(comma_value(tally.total.incomePerHour), withTrade);
        EXPECT_EQ(comma_value(tally.offlineMaximum), offline);
    }
}

TEST_F(Tallies, TreesHaveValueAndUpgradesButAreNeitherCountedNorListed) {
    working(10, 10, "t1", 2).rt_price = 600;
    // Placed before its neighbour at y 10 but listed after it: the list follows the map, not the
    // order of building.
    put(12, 11, "r1", 9);
    put(12, 10, "r1");
    put(13, 10, "r1", maxUpgrade);
    stats.totalSpentOnResidential = 70;
    stats.totalValueCollectFromFarming = 80;

    Finance tally = tallyFinance(city, stats);
    EXPECT_EQ(tally.total.number, 3);
    // 2 + 9 + 0 and the 10 of the fully upgraded home; the tree's upgrades count although the tree
    // itself does not.
    EXPECT_EQ(tally.total.upgrades, 21);
    EXPECT_EQ(tally.find(Decorations)->value, 600);
    EXPECT_TRUE(tally.find(Decorations)->notFullyUpgraded.empty());
    EXPECT_THAT(tally.find(Residential)->notFullyUpgraded,
                ElementsAre(GridPoint{12, 10}, GridPoint{12, 11}));
    EXPECT_EQ(tally.find(Residential)->spent, 70);
    EXPECT_EQ(tally.find(Farming)->collected, 80);
}

TEST_F(Tallies, ServiceBandsIncludeTheirBoundAndEcologyBandsDoNot) {
    // Each home is meant for a band of its own. A coverage of 0.75 still belongs to the top band,
    // whereas a factor of 0.3 falls below it and 0.31 does not.
    const std::pair<double, double> homes[] = {
        {0.75, 0.31}, {0.5, 0.3}, {0.25, 0.2}, {0.1, 0.1}, {0, 0}};
    int x = 10;
    for (const auto& [coverage, pollutionFactor] : homes) {
        working(x, 10, "r1").pollutionFactor = pollutionFactor;
        city.tileStats(x++, 10).coverage[CityService::Fire] = coverage;
    }
    const Coverage tally = tallyCoverage(city, {.residentBonusTotal = 30});
    EXPECT_THAT(tally.services[CityService::Fire].bands, ElementsAre(1, 1, 1, 1, 1));
    EXPECT_THAT(tally.ecology.bands, ElementsAre(1, 1, 1, 1, 1));
    EXPECT_THAT(tally.services[CityService::Fire].uncovered, ElementsAre(GridPoint{14, 10}));
    // Full coverage is worth 15% of the 100 residents, so the shares are 11.25, 7.5, 3.75 and 1.5,
    // each rounded before they are added.
    EXPECT_EQ(tally.services[CityService::Fire].residents, 11 + 8 + 4 + 2);
    // Ecology gets what the service leaves of the total bonus: 30 - 25.
    EXPECT_EQ(tally.ecology.residents, 5);
}

TEST_F(Tallies, OnlyBuildingsThatWantAServiceAreListedWithoutIt) {
    working(10, 10, "r2");
    // At five upgrades the base is 80 jobs, so 92 hold a bonus of 12.
    working(11, 10, "c1", 5).rt_jobs = 92;
    working(12, 10, "g1", 5);
    working(13, 10, "t2");
    for (const int x : {10, 11, 12})
        city.tileStats(x, 10).coverage[CityService::Health] = 1;

    const Coverage tally = tallyCoverage(city, {});
    // Neither the home on water nor the decoration is listed.
    EXPECT_THAT(tally.services[CityService::Police].uncovered,
                ElementsAre(GridPoint{11, 10}, GridPoint{12, 10}));
    EXPECT_TRUE(tally.services[CityService::Religion].uncovered.empty());
    EXPECT_EQ(tally.ecology.uncovered.size(), 3U);
    EXPECT_EQ(tally.services[CityService::Health].residents, 15);
    // 15% of the 80 base jobs at c1 and of the 40 at its neighbour would be 12 and 6, so the live
    // 92 does not enter here.
    EXPECT_EQ(tally.services[CityService::Health].jobs, 12 + 6);
    EXPECT_EQ(tallyBonuses(city).jobBonusTotal, 12);
    // The one emergency building counts once for each service up to Health. The comparison depends
    // on the order of the values in `CityService`.
    for (const CityService service : coveringServices)
        EXPECT_EQ(tally.services[service].number, service <= CityService::Health ? 1 : 0);
}

TEST_F(Tallies, LandUseCountsFootprintsAndWays) {
    put(10, 10, "r3");
    put(20, 10, "t1");
    put(30, 10, "a1");
    put(40, 10, "r3").isRoad = true;
    put(50, 10, "x1");
    city.buildings(60, 10).isPath = true;
    city.buildings(70, 10).building = city.ids.intern(padlockId);

    const LandUse tally = tallyLandUse(city);
    EXPECT_EQ(tally[LandKind::Residential].number, 2);
    // A width of 300 makes a footprint of 3 × 3 whatever the height, so the two homes take 18
    // tiles. The admin building takes 2 × 2 and is booked as Community, while the tree of the same
    // width counts as 1.
    EXPECT_EQ(tally[LandKind::Residential].tiles, 18);
    EXPECT_EQ(tally[LandKind::Trees].tiles, 1);
    EXPECT_EQ(tally[LandKind::Community].tiles, 4);
    EXPECT_EQ(tally[LandKind::Transportation].tiles, 2);
    // Less than the 18 residential tiles alone: the home that is marked as a road does not bring
    // its whole footprint into this sum.
    EXPECT_EQ(tally.usedTiles, 9 + 1 + 4 + 1 + 1 + 1);
}

TEST_F(Tallies, EcologySeparatesCleanersFromPolluters) {
    city.buildings(5, 5).isWater = true;
    // Pollution is read from the live value, so the second building of this kind is counted but
    // pollutes nothing.
    put(10, 10, "i1").rt_pollution = 44;
    put(11, 10, "i1");
    put(20, 10, "t1").rt_pollution = -5;
    put(21, 10, "t2");

    const auto tally = tallyEcology(city);
    EXPECT_EQ(tally[LandKind::Water].number, 1) << "the ring of water is not counted";
    EXPECT_EQ(tally[LandKind::Water].ecology, 20);
    EXPECT_EQ(tally[LandKind::Industrial].number, 2);
    EXPECT_EQ(tally[LandKind::Industrial].pollution, 44);
    // A pollution of -5 is booked as an ecology of 5 and not as less pollution.
    EXPECT_EQ(tally[LandKind::Trees].ecology, 5);
    EXPECT_EQ(tally[LandKind::Decorations].number, 1);
}

}  // namespace
}  // namespace varnholt::test
