#pragma once

#include "scenes/citystats/tallies/growth.h"

#include <array>
#include <vector>

namespace varnholt {

struct CityMap;
struct GameStats;

/// The rows of the ANALYTICS and FINANCE tabs. Buildings of other types are left out.
inline constexpr std::array statsCategories{BuildingType::Residential, BuildingType::Commercial,
                                            BuildingType::Farming,     BuildingType::Industrial,
                                            BuildingType::Community,   BuildingType::Utilities,
                                            BuildingType::Decorations, BuildingType::Military};

/// One Row for each of the `statsCategories`, and their sum.
template <class Row>
struct PerCategory {
    std::array<Row, statsCategories.size()> rows;
    Row total;

    /// Null for a type without a row.
    Row* find(BuildingType type) {
        for (std::size_t index = 0; index < rows.size(); ++index)
            if (statsCategories[index] == type)
                return &rows[index];
        return nullptr;
    }
};

struct AnalyticsRow {
    /// For decorations, beyond that of the untouched landscape.
    double happiness = 0;
    Growth residents;
    Growth jobs;
    double pollution = 0;
    /// Above 0 produced or bought, below 0 needed.
    PerResource<double> resources;
};

PerCategory<AnalyticsRow> tallyAnalytics(const CityMap& map, const GameStats& stats);

inline constexpr double settlementsPerHour = 12;

/// What a building yields in an hour while it works, with gold counted as money.
double getHourlyYield(const Occupant& tile, const GameStats& stats);

struct FinanceRow {
    /// Without trees.
    double number = 0;
    double jobs = 0;
    double value = 0;
    /// Trade included.
    double incomePerHour = 0;
    double spent = 0;
    double collected = 0;
    double upgrades = 0;
    std::vector<GridPoint> notFullyUpgraded;
};

struct Finance : PerCategory<FinanceRow> {
    /// The most that can pile up while the player is away.
    double offlineMaximum = 0;
};

Finance tallyFinance(const CityMap& map, const GameStats& stats);

}  // namespace varnholt
