#pragma once

#include "city/model/geometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace varnholt {

class City;

enum class UpgradeStep { OneLevel, Maximum };

/// The copies that one upgrade panel is about.
struct UpgradeOrder {
    /// The copy that the player is looking at, which may be at the top level already.
    GridPoint shown;
    std::vector<GridPoint> copies;
    bool isAll = false;
};

UpgradeOrder orderUpgrade(GridPoint shown);
/// Every copy of the shown building's kind that is below the top level.
UpgradeOrder orderUpgradeOfAll(const City& city, GridPoint shown);

struct UpgradeQuote {
    std::int64_t cost = 0;
    int levels = 0;
    double xp = 0;
};

UpgradeQuote quoteUpgrade(const City& city, const UpgradeOrder& order, UpgradeStep step);

/// What the upgrade provides, as translated lines such as "+ 12 residents".
std::vector<std::string> describeUpgrade(const City& city, const UpgradeOrder& order,
                                         UpgradeStep step);

/// Pays, raises the levels and gives the copies their new live values. Recalculating the city and
/// saving are left to the map scene.
UpgradeQuote applyUpgrade(City& city, const UpgradeOrder& order, UpgradeStep step);

}  // namespace varnholt
