/*
 * Computes the live figures of buildings and adds them up into the city's statistics. sumTotals
 * applies the services to the buildings and writes the totals; setIncomeMultiplier and setRanking
 * then read those totals from `gameStats`, so they have to run after it. refreshLiveValues does
 * the work for a single building and touches no totals. The building's `rt_` figures are changed
 * in place on the way, which makes the order of the steps matter.
 */
#include "city/model/totals.h"

#include "city/model/city.h"
#include "city/model/pollution.h"
#include "city/model/supply.h"
#include "core/console.h"
#include "core/gamestats.h"

#include <fmt/core.h>

namespace varnholt {
namespace {

/// Up to this level, imbalance and unhappiness cost only part of the income that they would.
constexpr int lastSoftenedLevel = 50;

bool isScenery(const Occupant& tile) {
    return tile.building.isTree() || tile.building.isLandscape();
}

// Scales the figures in place, so they must hold unscaled values beforehand: a second call on the
// same figures would add a bonus on top of the bonus.
void applyServices(Occupant& tile, const TileStats& cell) {
    double covered = 0;
    for (const double coverage : cell.coverage.values)
        covered += std::clamp(coverage, 0.0, 1.0);
    double factor = serviceWeight * covered;
    if (!isScenery(tile))
        factor += serviceWeight * tile.pollutionFactor;

    // Adding a share of the absolute value makes a positive factor an improvement for negative
    // figures too: with 0.3, 10 becomes 13 and -10 becomes -7, where plain multiplication would
    // give -13.
    const auto scaled = [factor](double value) { return value + std::abs(value) * factor; };
    // Only the stored factor is limited. Six full coverages give 0.9, which is stored as 0.5, yet
    // the figures below grow by the full 90 per cent.
    tile.happinessFactor = std::clamp(factor, -0.1, 0.5);
    tile.rt_happiness = std::floor(scaled(tile.rt_happiness));
    tile.rt_jobs = std::floor(scaled(tile.rt_jobs));
    // Not rounded here, unlike the jobs: the fractions of all buildings are added up first and
    // writeTotals rounds the sum.
    tile.rt_residential = scaled(tile.rt_residential);
}

struct Sums {
    double residents = 0;
    double happiness = 0;
    double netWorth = 0;
    double pollution = 0;
    double ecology = 0;
    // Indexed by the type's own value, so `Admin` has to remain the highest; a type behind it
    // would fall outside the array.
    std::array<double, static_cast<std::size_t>(BuildingType::Admin) + 1> jobsByType{};

    double& jobs(BuildingType type) { return jobsByType[static_cast<std::size_t>(type)]; }

    // Negative residents and jobs count as none instead of reducing what other buildings offer.
    // Pollution is split by sign into two positive sums: a building with -4 adds 4 to the ecology.
    void add(const Occupant& tile) {
        if (!isScenery(tile)) {
            residents += std::max(tile.rt_residential, 0.0);
            jobs(tile.spec().type) += std::max(tile.rt_jobs, 0.0);
        }
        happiness += tile.rt_happiness;
        netWorth += tile.rt_price;
        (tile.rt_pollution < 0 ? ecology : pollution) += std::abs(tile.rt_pollution);
    }
};

void writeTotals(GameStats& stats, Sums& sums) {
    using enum BuildingType;
    History& history = stats.lastThirtyDays;
    history.residential.today() = stats.residential = std::floor(sums.residents);
    history.happiness.today() = stats.happiness = std::floor(sums.happiness);
    history.netWorth.today() = stats.netWorth = std::floor(sums.netWorth);
    history.pollution.today() = stats.pollution = std::floor(sums.pollution);
    history.ecology.today() = stats.ecology = std::floor(sums.ecology);
    history.commercial.today() = stats.commercialJobs = sums.jobs(Commercial);
    history.community.today() = stats.communityJobs = sums.jobs(Community);
    history.industrial.today() = stats.industrialJobs = sums.jobs(Industrial);
    history.military.today() = stats.militaryJobs = sums.jobs(Military);
    history.utilities.today() = stats.utilityJobs = sums.jobs(Utilities);
    history.farming.today() = stats.farmingJobs = sums.jobs(Farming);
    stats.transportJobs = sums.jobs(Transport);
    // The charts want every series, also before the first earnings.
    history.income.today() += 0;

    // Built from the fields written above, so it has to follow them. Jobs of a type not named in
    // this function enter neither sum.
    stats.commercial = stats.commercialJobs + stats.communityJobs;
    stats.industrial = stats.industrialJobs + stats.militaryJobs + stats.transportJobs +
                       stats.utilityJobs + stats.farmingJobs;
}

double softened(double ratio, int level) {
    if (ratio >= 1 || level > lastSoftenedLevel)
        return ratio;
    return 1 - (1 - ratio) * (level - 1) / lastSoftenedLevel;
}

double percentOf(double part, double whole) {
    return whole > 0 ? std::floor(part / whole * 100) : 0;
}

/// The leaderboards do their own sums; this shows a developer what they will make of the city.
void logRank(const Console& console, const GameStats& stats, const std::array<double, 6>& figures) {
    // `figures` come in the order in which setRanking fills them: the percentages of ways, woods
    // and water, then three counts of kinds. Ways at 12 per cent add 0.00005 * 8 = 0.0004; from 20
    // per cent on they add nothing.
    const double modifier = 0.00005 * std::max(20 - figures[0], 0.0) -
                            0.00005 * std::max(figures[1] - 5, 0.0) -
                            0.000005 * std::max(figures[2] - 5, 0.0) + 0.00005 * figures[3] +
                            0.00025 * figures[4] + 0.005 * figures[5];
    const double surplus = stats.residential - (stats.commercial + stats.industrial);
    const double rank = stats.residential > 0 ? std::abs(surplus / stats.residential) : 0;
    console.print(fmt::format("rank = {:.5f} rank modifier = {:.5f}", rank, modifier));
    if (stats.level >= 150)
        console.print(rank + modifier < 0 ? "can rank on KQ" : "can't rank on KQ");
}

}  // namespace

void refreshLiveValues(Occupant& tile, const TileStats& cell) {
    const PerResource<double> values = tile.spec().resources();
    // Each upgrade raises a need by one: -3 at upgrade 2 becomes -5. Output follows upgradedOutput
    // instead.
    for (const Resource resource : allResources)
        tile.rt_resources[resource] = values[resource] < 0
                                          ? values[resource] - tile.upgrade
                                          : upgradedOutput(values[resource], tile.upgrade);
    setBaseValues(tile);
    const double pollution = ownPollution(tile);
    // Clean surroundings reduce only real pollution: 10 with a factor of 0.25 gives 7.5, rounded
    // down to 7. A negative value, which is ecology, skips the factor and rounds away from zero,
    // so -2.5 becomes -3.
    tile.rt_pollution =
        std::floor(pollution > 0 ? pollution * (1 - tile.pollutionFactor) : pollution);
    applyServices(tile, cell);
}

double sumTotals(City& city) {
    Sums sums;
    for (const GridPoint at : wholeMap) {
        Building& tile = city.buildings(at);
        // Comes before the check for a building, as open water counts too.
        if (tile.isWater)
            sums.ecology += ecologyOfWater;
        if (!tile.hasBuilding())
            continue;
        if (!isScenery(tile))
            applyServices(tile, city.tileStats(at));
        sums.add(tile);
    }
    // In a visited city the buildings still get their services, but the statistics keep their
    // values.
    if (city.gameStats.myMap)
        writeTotals(city.gameStats, sums);
    return sums.residents;
}

void setIncomeMultiplier(GameStats& stats, double residents) {
    if (!stats.myMap)
        return;

    double balance = 0;
    if (stats.residential > 0) {
        const double jobs = stats.commercial + stats.industrial;
        const double imbalance = percentOf(std::abs(residents - jobs), std::max(residents, jobs));
        // Reduces the total that sumTotals wrote, so it may run only once after each sumTotals.
        // With 800 residents and 1000 jobs the imbalance is 20 per cent and a happiness of 500
        // drops to 400. Today's entry in the happiness history keeps the 500.
        stats.happiness = stats.happiness * (100 - imbalance) / 100;
        balance = softened((100 - imbalance) / 100, stats.level);
    }

    const double start = stats.startHappiness > 0 ? stats.startHappiness : leastStartHappiness;
    stats.rt_Happiness = softened(std::clamp(stats.happiness / start, 0.5, 1.5), stats.level);
    // Without residents `balance` is still 0, and so is the income.
    stats.incomeMulitplier = std::clamp(balance * stats.rt_Happiness, 0.0, 1.5);
    stats.lastThirtyDays.rt_happiness.today() = stats.rt_Happiness;
}

void setRanking(City& city) {
    GameStats& stats = city.gameStats;
    if (!stats.myMap)
        return;

    int ways = 0;
    int water = 0;
    int built = 0;
    int wooded = 0;
    for (const GridPoint at : wholeMap) {
        if (city.tileStats(at).isLocked)
            continue;
        const Building& tile = city.buildings(at);
        // The whole footprint is counted at the tile that holds the building: a size of 3 adds 9.
        const int area = tile.hasBuilding() ? tile.size() * tile.size() : 0;
        ways += tile.hasWay() ? 1 : 0;
        water += tile.isWater ? 1 : 0;
        built += area;
        wooded += tile.building.isTree() ? area : 0;
    }

    // A `citySize` of 4 gives 500, of which 60 wooded tiles are 12 per cent. Ways are measured
    // against the built area instead.
    const double land = 400 + 25 * stats.citySize;
    std::array<double, 6> figures{percentOf(ways, built), percentOf(wooded, land),
                                  percentOf(water, land)};
    for (const auto& [id, copies] : city.buildingsPlaced)
        if (isBadForRanking(city.buildingsPlaced, id))
            ++figures[copies <= 500 ? 3 : copies <= 1000 ? 4 : 5];
    stats.ranking = figures;
    logRank(city.console, stats, figures);
}

}  // namespace varnholt
