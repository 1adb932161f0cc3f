/*
 * Works out how much each building pollutes and how its surroundings change that. spreadPollution
 * adds the emissions of buildings and water into per-tile sums, and applyPollutionFactors reads
 * those sums back to scale each building's own figure. The second step needs the first to be
 * complete for all columns, because emissions reach across slice borders.
 */
#include "city/model/pollution.h"

#include "city/model/city.h"
#include "city/model/supply.h"

namespace varnholt {
namespace {

constexpr int largestKernel = 6;
constexpr int largestWindow = largestKernel + 2 * radiationReach;
constexpr int waterKernel = 2;

using Kernel = std::array<std::array<double, largestWindow>, largestWindow>;

// Tabulated at compile time, so spreading costs one lookup per tile. Entry size - 1 holds the
// window for that size, and its unused rest stays 0.
constexpr auto kernels = [] {
    std::array<Kernel, largestKernel> all{};
    for (int size = 1; size <= largestKernel; ++size)
        for (int row = 0; row < size + 2 * radiationReach; ++row)
            for (int column = 0; column < size + 2 * radiationReach; ++column)
                all[size - 1][row][column] = _radiation(size, row + 1, column + 1);
    return all;
}();

void spread(CityMap& map, GridPoint anchor, int size, double amount, int TileStats::*cleanSources) {
    if (size < 1 || size > largestKernel)
        return;
    const Kernel& kernel = kernels[size - 1];
    const TileArea window = footprint(anchor.x, anchor.y, size).widened(radiationReach);
    for (const GridPoint at : window.clipped()) {
        TileStats& cell = map.tileStats(at);
        // Indexed from the unclipped window, so the pattern stays centred on the building when the
        // map's edge cuts part of it off.
        const double share = kernel[at.x - window.xMin][at.y - window.yMin] * amount;
        cell.pollution += share;
        // The anchor does not count as a source for itself. A share of exactly 0 goes to the clean
        // counter.
        if (at != anchor)
            ++(share > 0 ? cell.pollutionCount : cell.*cleanSources);
    }
}

}  // namespace

double ownPollution(const Occupant& tile) {
    const BuildingSpec& spec = tile.spec();
    // A polluter gains one unit per level: 10 at upgrade 3 gives 13. Among the rest, only
    // decorations change with the level.
    if (spec.pollution > 0)
        return spec.pollution + tile.upgrade;
    return spec.type == BuildingType::Decorations ? upgradedOutput(spec.pollution, tile.upgrade)
                                                  : spec.pollution;
}

void spreadPollution(City& city, const TileArea& slice) {
    // The sums accumulate over the slices, so a run must start at column 1 and take each column
    // once.
    if (slice.xMin == 1)
        for (TileStats& cell : city.tileStats) {
            cell.pollution = 0;
            cell.pollutionCount = 0;
            cell.ecologyFromBuildingsCount = 0;
            cell.ecologyFromNonBuildingsCount = 0;
        }

    for (const GridPoint at : slice) {
        Building& tile = city.buildings(at);
        tile.rt_pollution = ownPollution(tile);
        if (tile.rt_pollution != 0)
            spread(city, at, tile.size(), tile.rt_pollution, &TileStats::ecologyFromBuildingsCount);
        // Independent of the building test above, so a water tile that also carries an emitting
        // building spreads twice.
        if (tile.isWater)
            spread(city, at, waterKernel, -ecologyOfWater,
                   &TileStats::ecologyFromNonBuildingsCount);
    }
}

void applyPollutionFactors(City& city, const TileArea& slice) {
    for (const auto [x, y] : slice) {
        Building& tile = city.buildings(x, y);
        if (!tile.hasBuilding())
            continue;
        const int size = tile.size();
        double sum = 0;
        for (const GridPoint at : footprint(x, y, size).clipped())
            sum += city.tileStats(at).pollution;
        // For size 2 and a sum of 200 the factor is -200 / 400 = -0.5, which turns an emission of
        // 10 into 15. The clamp keeps the multiplier between 0 and 2.
        tile.pollutionFactor = std::clamp(-sum / (size * size * 100), -1.0, 1.0);
        if (tile.rt_pollution >= 0)
            tile.rt_pollution *= 1 - tile.pollutionFactor;
        // Rounds downwards for cleaners too: -2.5 becomes -3.
        tile.rt_pollution = std::floor(tile.rt_pollution);
    }
}

}  // namespace varnholt
