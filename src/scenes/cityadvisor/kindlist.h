#pragma once

#include "core/catalogue.h"

namespace varnholt {

class BuildingCounts;

inline constexpr std::size_t kindsInARow = 6;

/// A line of the advisor's list of buildings. Without kinds it is the heading of its type.
struct KindRow {
    BuildingType type;
    std::vector<const BuildingSpec*> kinds;
};

/// The kinds that stand in the city, or else those that do not: by type, unlock level and name.
std::vector<KindRow> listKinds(const Catalogue& catalogue, const BuildingCounts& placed,
                               bool inCity, std::optional<BuildingType> only);

}  // namespace varnholt
