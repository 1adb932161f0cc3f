/*
 * Checks which buildings catch fire in a visited city and when no more fires are started.
 * VisitedCity fills the map with things that must not burn around a block of houses, so a wrong
 * choice would very likely show up. The fires are random, and the test therefore checks bounds and
 * kinds, not places.
 */
#include "city/model/fires.h"
#include "support/testcity.h"

#include <gmock/gmock.h>

namespace varnholt::test {
namespace {

/// An island of trees, walls and smoking workshops round a block of houses, the only tiles that
/// may burn.
struct VisitedCity : TestCity {
    VisitedCity() {
        const std::array<std::string_view, 3> others{"t1", "w1", "c19"};
        const int workshop = catalogue.getBuilding("c19")->size;
        // Steps by the workshop's size, so that neighbouring footprints touch without overlapping.
        for (int x = workshop; x <= _maxTilesX; x += workshop)
            for (int y = workshop; y <= _maxTilesY; y += workshop)
                put(x, y, others[static_cast<std::size_t>(x + y) % others.size()]);
        // Comes after the filling, so the houses replace whatever was put on their tiles.
        for (int x = 100; x < 110; ++x)
            for (int y = 100; y < 110; ++y)
                put(x, y, "r1");
    }

    std::vector<std::string> burning() {
        std::vector<std::string> kinds;
        for (int x = 1; x <= _maxTilesX; ++x)
            for (int y = 1; y <= _maxTilesY; ++y)
                if (city.buildings(x, y).isOnFire)
                    kinds.emplace_back(city.buildings(x, y).building.name());
        return kinds;
    }
};

TEST(Fires, OnlyBuildingsBurnAndOnlyWhileTheDayHasFiresLeft) {
    VisitedCity tired;
    tired.stats.otherCityFires_Today = _maxFiresPerDay;
    startFiresInCityBeingVisited(tired.city);
    EXPECT_THAT(tired.burning(), testing::IsEmpty());

    VisitedCity fresh;
    fresh.stats.otherCityFires_Today = _maxFiresPerDay - 1;
    startFiresInCityBeingVisited(fresh.city);
    const auto kinds = fresh.burning();
    // One short of the limit still allows a full round of up to five fires. The lower bound
    // matters too, as the check of the kinds below would pass on an empty list.
    EXPECT_THAT(kinds, testing::SizeIs(testing::AllOf(testing::Ge(1u), testing::Le(5u))));
    EXPECT_THAT(kinds, testing::Each("r1"));
}

}  // namespace
}  // namespace varnholt::test
