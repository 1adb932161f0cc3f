/*
 * Checks how strongly the data maps tint a tile after a test has written figures into tiles and
 * buildings by hand. Each test reads tiles back through strength, whose sign tells red from the
 * other colours. A tint can depend on the rest of the city as well as on the tile itself, so the
 * first test reads the same tiles again after a change elsewhere.
 */
#include "scenes/level/gridview/datagrid.h"
#include "support/testcity.h"

#include <gtest/gtest.h>

namespace varnholt::test {
namespace {

struct DataMaps : testing::Test, TestCity {
    /// Below 0 for red, and 0 where the map has no value.
    double strength(DataMap map, int x, int y) const {
        // The grid is built anew on each call, so it sees what a test has changed since the last
        // one.
        const auto shade = DataGrid(city).shadeOf(map, x, y);
        return !shade ? 0 : shade->colour.r > shade->colour.g ? -shade->strength : shade->strength;
    }
};

TEST_F(DataMaps, ATrifleIsNoAlarm) {
    city.tileStats(50, 50).pollution = 49;
    city.tileStats(60, 60).pollution = -98;
    put(70, 70, "r1").rt_happiness = -99;
    EXPECT_EQ(strength(DataMap::Pollution, 50, 50), 0);
    EXPECT_EQ(strength(DataMap::Happiness, 70, 70), 0);
    EXPECT_EQ(strength(DataMap::Ecology, 60, 60), 1);

    // This giant changes the scale for tiles that stay as they were: 49 now counts as 49 / 400,
    // not as nothing.
    city.tileStats(51, 51).pollution = 9000;
    city.buildings(70, 70).rt_happiness = -100;
    EXPECT_EQ(strength(DataMap::Pollution, 50, 50), -49.0 / 400);
    EXPECT_EQ(strength(DataMap::Happiness, 70, 70), -1);
    EXPECT_EQ(strength(DataMap::Ecology, 60, 60), 98.0 / 400);
}

TEST_F(DataMaps, GiantsDoNotOutshineTheRestEvenAtTheEdgeOfTheMap) {
    put(1, 200, "r1").rt_residential = 50'000;
    put(100, 100, "r1").rt_residential = 5000;
    EXPECT_EQ(strength(DataMap::Residents, 1, 200), 1);
    // A scale that ran up to the 50,000 would give 0.1 here.
    EXPECT_EQ(strength(DataMap::Residents, 100, 100), 0.5);
    EXPECT_EQ(strength(DataMap::Employment, 100, 100), 0);
}

TEST_F(DataMaps, WaterRaisesTheValueFourTilesAround) {
    city.buildings(100, 100).isWater = true;
    EXPECT_DOUBLE_EQ(strength(DataMap::LandValue, 96, 100), 0.4);
    EXPECT_DOUBLE_EQ(strength(DataMap::LandValue, 100, 104), 0.4);
    EXPECT_EQ(strength(DataMap::LandValue, 105, 100), 0);
}

TEST_F(DataMaps, AFootprintShowsInOneColour) {
    const auto& specs = catalogue._building_Specs();
    put(100, 100, std::ranges::find(specs, 2, &BuildingSpec::size)->name, 3);
    // Only one of the four tiles is covered, yet all four show the same quarter of 0.75.
    city.tileStats(99, 100).coverage[CityService::Police] = 1;
    for (const auto [x, y] : footprint(100, 100, 2)) {
        EXPECT_EQ(strength(DataMap::Upgrades, x, y), 0.3);
        EXPECT_EQ(strength(DataMap::Police, x, y), 0.75 / 4);
    }
    EXPECT_EQ(strength(DataMap::Upgrades, 98, 100), 0);
}

}  // namespace
}  // namespace varnholt::test
