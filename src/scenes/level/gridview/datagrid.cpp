/*
 * Gathers figures for the tiles once and turns them into colours on request. The constructor
 * spreads what buildings and water give to the tiles around them, then levels each larger building
 * to one value, then finds the figures to divide by; the steps build on each other in that order.
 * shadeOf() merely reads the result, dividing a cell's figure by its normaliser.
 */
#include "scenes/level/gridview/datagrid.h"

#include "city/model/citymap.h"
#include "core/numbers.h"

namespace varnholt {

namespace {

constexpr double full = 0.75;
constexpr Colour green{0, full, 0};
constexpr Colour red{full, 0, 0};
constexpr Colour blue{0, 0, full};
constexpr Colour yellow{full, full, 0};
constexpr Colour orange{full, full / 2, 0};
constexpr Colour lilac{full / 2, full / 2, full};

constexpr int largestFootprint = 6;

// Nothing comes back for a zero value, which is not the same as a strength of 0, nor for a zero
// normaliser, which could not divide. Two negatives work as well: -50 against -200 gives 0.25.
std::optional<Shade> shade(Colour colour, double value, double normaliser = 1) {
    if (value == 0 || normaliser == 0)
        return {};
    return Shade{colour, mclamp(value / normaliser, 0, 1)};
}

}  // namespace

DataGrid::DataGrid(const CityMap& map) {
    for (const GridPoint at : wholeMap) {
        const Building& tile = map.buildings(at);
        const TileStats& stats = map.tileStats(at);
        Cell& cell = cells(at);
        // Plain assignment touches just the fields that spread() leaves alone; the others may
        // already hold sums from tiles visited earlier.
        cell.pollution = mclamp(stats.pollution, -5000, 400);
        cell.upgrade = tile.upgrade;
        // Coverage is shown with a normaliser of 1, so this cap also limits the service maps to a
        // strength of 0.75.
        for (const CityService service : coveringServices)
            cell.coverage[service] = mclamp(stats.coverage[service], 0, full);

        if (!tile.building.empty()) {
            const BuildingSpec& spec = tile.spec();
            // A yield in gold counts at its worth in money and takes the place of the money yield;
            // a negative yield counts as 0.
            spread(at, tile.size(),
                   {.happiness = tile.rt_happiness,
                    .landValue = tile.rt_price,
                    .residential = tile.rt_residential,
                    .jobs = tile.rt_jobs,
                    .income = spec.yieldGold > 0 ? spec.yieldGold * moneyPerGold
                                                 : std::max(spec.yield, 0.0)});
        } else if (tile.isWater) {
            spread(at, 1, {.happiness = 40, .landValue = 2000});
        }
    }
    // A second pass, since a mean is right only after all tiles have spread their influence.
    for (const GridPoint at : wholeMap)
        if (const Building& tile = map.buildings(at); tile.hasBuilding() && tile.size() > 1)
            smooth(at, tile.size());
    findNormalisers();
}

void DataGrid::spread(GridPoint anchor, int size, const Influence& influence) {
    if (size < 1 || size > largestFootprint || influence == Influence{})
        return;
    const TileArea window = footprint(anchor.x, anchor.y, size).widened(radiationReach);
    for (const auto [x, y] : window.clipped()) {
        // Weights are counted from the unclipped window, so they stay in place at the map's edge:
        // with xMin at -2, column 1 takes index 4.
        const double weight = _radiation(size, x - window.xMin + 1, y - window.yMin + 1);
        Cell& cell = cells(x, y);
        cell.happiness += weight * influence.happiness;
        cell.landValue += weight * influence.landValue;
        cell.residential += weight * influence.residential;
        cell.jobs += weight * influence.jobs;
        cell.income += weight * influence.income;
    }
}

/// A building shows in one colour: the mean of its surroundings, and its anchor's own figures.
void DataGrid::smooth(GridPoint anchor, int size) {
    const TileArea area = footprint(anchor.x, anchor.y, size).clipped();
    const auto meanOf = [&](auto figure) {
        double sum = 0;
        for (const GridPoint at : area)
            sum += figure(cells(at));
        return sum / (size * size);
    };

    // A copy, written back after all means are taken; writing sooner would feed levelled cells
    // into the next mean.
    Cell even = cells(anchor);
    even.pollution = meanOf([](const Cell& cell) { return cell.pollution; });
    even.landValue = meanOf([](const Cell& cell) { return cell.landValue; });
    even.happiness = meanOf([](const Cell& cell) { return cell.happiness; });
    for (const CityService service : coveringServices)
        even.coverage[service] = meanOf([&](const Cell& cell) { return cell.coverage[service]; });
    for (const GridPoint at : area)
        cells(at) = even;
}

void DataGrid::findNormalisers() {
    // The limits keep a few giants from making the rest of the city look empty.
    const auto raise = [](double& normaliser, double value, double limit) {
        normaliser = std::max(normaliser, std::min(value, limit));
    };
    for (const GridPoint at : wholeMap) {
        const Cell& cell = cells(at);
        // With 30,000 happiness somewhere the normaliser stops at 20,000: that tile shows at 1,
        // and one with 5,000 at 0.25.
        raise(largest.happiness, cell.happiness, 20'000);
        raise(largest.landValue, cell.landValue, 1e9);
        raise(largest.residential, cell.residential, 10'000);
        raise(largest.jobs, cell.jobs, 10'000);
        raise(largest.income, cell.income, 500'000);
        worstHappiness = std::min(worstHappiness, cell.happiness);
        worstPollution = std::max(worstPollution, cell.pollution);
        // Ecology is measured against this, so dirt elsewhere pales it: with 400 the strongest, a
        // tile at -100 shows at 0.25.
        strongestPollution = std::max(strongestPollution, std::abs(cell.pollution));
    }
    // And a trifle is not shown as an alarm for want of anything worse.
    if (worstHappiness > -100)
        worstHappiness = 0;
    if (worstPollution < 50)
        worstPollution = 0;
}

std::optional<Shade> DataGrid::shadeOf(DataMap shown, int x, int y) const {
    const Cell& cell = cells(x, y);
    switch (shown) {
    case DataMap::Ecology:
        return shade(green, std::max(-cell.pollution, 0.0), strongestPollution);
    case DataMap::Pollution:
        return shade(red, std::max(cell.pollution, 0.0), worstPollution);
    case DataMap::Happiness:
        // From -1 up to 0 neither colour shows, as the maximum below turns the figure into 0.
        if (cell.happiness < -1)
            return shade(red, cell.happiness, worstHappiness);
        return shade(green, std::max(cell.happiness, 0.0), largest.happiness);
    case DataMap::Residents:
        return shade(green, cell.residential, largest.residential);
    case DataMap::Employment:
        return shade(green, cell.jobs, largest.jobs);
    case DataMap::LandValue:
        return shade(green, cell.landValue, largest.landValue);
    case DataMap::Income:
        return shade(green, cell.income, largest.income);
    case DataMap::Police:
        return shade(blue, cell.coverage[CityService::Police]);
    case DataMap::Fire:
        return shade(red, cell.coverage[CityService::Fire]);
    case DataMap::Health:
        return shade(green, cell.coverage[CityService::Health]);
    case DataMap::Education:
        return shade(yellow, cell.coverage[CityService::Education]);
    case DataMap::Religion:
        return shade(orange, cell.coverage[CityService::Religion]);
    case DataMap::Military:
        return shade(lilac, cell.coverage[CityService::Military]);
    case DataMap::Upgrades:
        break;
    }
    return shade(green, cell.upgrade, maxUpgrade);
}

}  // namespace varnholt
