#pragma once

#include "city/model/geometry.h"
#include "city/model/tilestats.h"

#include <array>
#include <vector>

namespace varnholt {

struct CityMap;

/// What services and surroundings together add to the city's residents and jobs.
struct BonusTotals {
    double residentBonusTotal = 0;
    double jobBonusTotal = 0;
};

BonusTotals tallyBonuses(const CityMap& map);

/// Max, high, medium, low and no coverage.
inline constexpr std::size_t coverageBands = 5;

struct CoverageRow {
    /// The buildings that give the service.
    double number = 0;
    // What the city gains by it.
    double residents = 0;
    double jobs = 0;
    /// The buildings that want it, the best covered first.
    std::array<double, coverageBands> bands{};
    /// Those of the last band.
    std::vector<GridPoint> uncovered;
};

struct Coverage {
    PerService<CoverageRow> services;
    /// Clean surroundings. Their gain is what the services leave of the bonus totals.
    CoverageRow ecology;
};

Coverage tallyCoverage(const CityMap& map, const BonusTotals& bonuses);

}  // namespace varnholt
