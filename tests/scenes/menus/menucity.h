#pragma once

#include "scenes/shared/wording.h"
#include "support/testcity.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace varnholt::test {

using Texts = std::vector<std::string>;

/// A city with just the kinds that a test is about.
struct MenuCity : TestCity {
    explicit MenuCity(std::vector<BuildingSpec> kinds)
        : TestCity(Catalogue(std::move(kinds)), {}) {}

    const BuildingSpec& spec(std::string_view id) const { return *catalogue.getBuilding(id); }

    void settle() {
        city.finishMap();
        city.reCalculateStatsNow();
    }
};

/// "label: value" for each.
inline Texts linesOf(const Facts& facts) {
    Texts lines;
    for (const Fact& fact : facts)
        lines.push_back(fact.label + ": " + fact.value);
    return lines;
}

}  // namespace varnholt::test
