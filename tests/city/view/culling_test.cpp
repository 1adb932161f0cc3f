/*
 * Checks which tiles hang in the display tree while the world moves under the screen. A test moves
 * the world group or calls lookAt, waits a frame for the view to make its pass, and compares the
 * result with the window that the pass left in stats. The reference is a plain sweep over the
 * whole map, which shares none of the view's shortcuts. Other tests cover the full render, the
 * clearing of the world and the depth order of boats among buildings.
 */
#include "city/model/editing.h"
#include "support/densecity.h"
#include "support/viewstage.h"

#include <gtest/gtest.h>

namespace varnholt::test {
namespace {

bool isInDepthOrder(const Group& layer) {
    // Children of equal depth may stand in either order, since is_sorted only rejects a child
    // whose z is lower than the one before.
    return std::ranges::is_sorted(layer.children(), {}, [](auto& child) { return child->z; });
}

struct Culling : testing::Test, ViewStage {
    Group& world = *layers.masterDisplayGroup;

    /// Against a sweep of the whole map.
    void expectExactlyTheWindowShown() {
        // Stats holds the window as two corners, while Box wants a corner and a size.
        const Box window{stats.xMinScreen, stats.yMinScreen, stats.xMaxScreen - stats.xMinScreen,
                         stats.yMaxScreen - stats.yMinScreen};
        std::size_t wanted = 0;
        for (const GridPoint at : wholeMap) {
            const bool isWanted = city.buildings(at).contentBounds().overlaps(window);
            // The assertion leaves this function at the first wrong tile, so a broken pass does
            // not report the whole map.
            ASSERT_EQ(view.tile(at).isVisible(), isWanted) << at.x << "," << at.y;
            wanted += isWanted;
        }
        // The visible flags alone would miss a stray node, so the layer must also hold exactly one
        // child for each wanted tile.
        EXPECT_EQ(layers.display_landDisplayGroup->numChildren(), wanted);
        EXPECT_TRUE(isInDepthOrder(*layers.display_landDisplayGroup));
        EXPECT_TRUE(isInDepthOrder(*layers.display_buildingDisplayGroup));
    }
    void loadDenseCity() {
        buildDenseCity(city);
        stats.myMap = false;  // no warnings, whose fading would keep tiles shown
    }
};

TEST_F(Culling, ShowsExactlyWhatIsNearTheScreen) {
    loadDenseCity();
    for (const double zoom : {minZoom, defaultZoom, maxZoom}) {
        lookAt(60, 150, zoom);
        expectExactlyTheWindowShown();
        world.x -= 300;
        world.y += 200;
        wait(frameTime);
        expectExactlyTheWindowShown();
    }
    // Tiles are drawn when they first come near the screen, and this one is far from all the
    // places visited above.
    EXPECT_FALSE(view.tile(190, 10).isDrawn());
}

// A pass after a mere move trusts what it found of a tile before, unless the tile was redrawn.
TEST_F(Culling, ATileIsCulledByTheBuildingThatItHasNowAfterAPan) {
    constexpr std::string_view tall = "s4";
    // It must exceed the 36 units that the view ignores, or no pass would follow the pan.
    constexpr double panned = 40;
    // The pan is in screen units and tile positions are in world units: at a scale of 0.5, a pan
    // of 40 moves the window by 80.
    const double rise = panned / world.yScale;
    // A tile of the middle column of the screen whose ground's top lies between the two.
    const auto tileWithTopIn = [](double from, double to) {
        // Stepping through (x, x) and (x, x + 1) goes straight down the screen, so the tile found
        // is never cut off at the sides.
        for (int x = 1; x < _maxTilesX; ++x)
            for (const int y : {x, x + 1})
                if (const double top = gridToScreenXY(x, y).y - _tileH / 2; from < top && top < to)
                    return GridPoint{x, y};
        return GridPoint{};
    };

    // Reaching into the window from below it, and gone.
    const GridPoint below = tileWithTopIn(stats.yMaxScreen + 10, stats.yMaxScreen + 60);
    put(below.x, below.y, tall);
    wait(frameTime);
    ASSERT_TRUE(view.tile(below).isVisible());
    removeBuilding(city, below.x, below.y);
    // The pan goes sideways, so the tile's ground stays below the window and only the removed
    // building could have kept it shown.
    world.x += panned;
    wait(frameTime);
    expectExactlyTheWindowShown();

    // Just inside the window, and then kept in it by the building alone.
    const GridPoint inside = tileWithTopIn(stats.yMaxScreen - rise + 5, stats.yMaxScreen - 5);
    // The range is chosen so that the pan carries the ground out: with the edge at 500 and a rise
    // of 80 the top lies between 425 and 495, and the edge then moves up to 420.
    ASSERT_TRUE(view.tile(inside).isVisible());
    put(inside.x, inside.y, tall);
    world.y += panned;
    wait(frameTime);
    ASSERT_LT(stats.yMaxScreen, gridToScreenXY(inside.x, inside.y).y - _tileH / 2);
    expectExactlyTheWindowShown();

    // Below the window, and then reaching into it as the window comes down.
    const double height = city.ids.intern(tall).spec().height;
    // The near bound keeps even the building's top out of the window for now, and the far bound
    // leaves out tiles that the pan could not bring in. The 5 units on either side keep rounding
    // from deciding the result.
    const GridPoint under =
        tileWithTopIn(stats.yMaxScreen + height + 5, stats.yMaxScreen + height + rise - 5);
    put(under.x, under.y, tall);
    wait(frameTime);
    ASSERT_FALSE(view.tile(under).isVisible());
    world.y -= panned;
    wait(frameTime);
    expectExactlyTheWindowShown();
}

TEST_F(Culling, WaitsForALoadedMapAndForARealMove) {
    const double before = stats.xMinScreen;
    world.x += 36;
    wait(frameTime);
    EXPECT_EQ(stats.xMinScreen, before);

    // The shift adds up from the last pass, not from the last frame: 36 and 1 make 37, which is
    // enough.
    world.x += 1;
    stats.loaded = false;
    // Even a forced pass must leave the window alone while no map is loaded.
    view.preRender(true);
    EXPECT_EQ(stats.xMinScreen, before);
    stats.loaded = true;
    wait(frameTime);
    EXPECT_NEAR(stats.xMinScreen, before - 37 / defaultZoom, 1e-9);
    EXPECT_NEAR(stats.miniMapxMinScreen, stats.xMinScreen + 300, 1e-9);
}

TEST_F(Culling, TheWholeMapTakes21FramesAndIsPutAwayAgain) {
    loadDenseCity();
    bool isDone = false;
    view.fullRender([&] { isDone = true; });
    wait(20 * frameTime);
    EXPECT_FALSE(isDone);
    wait(frameTime);
    EXPECT_TRUE(isDone);
    EXPECT_EQ(layers.display_landDisplayGroup->numChildren(), _maxTilesX * _maxTilesY);
    EXPECT_TRUE(isInDepthOrder(*layers.display_buildingDisplayGroup));

    view.fullRenderEnd();
    expectExactlyTheWindowShown();
}

TEST_F(Culling, ClearingTheWorldLeavesNothingBehind) {
    stats.loaded = false;
    city.clearWorld();
    wait(frameTime);
    // The node count of an emptied world is the baseline, taken before anything is built, and the
    // count at the end has to return to it.
    const std::size_t bare = display.nodeCount();

    stats.loaded = true;
    loadDenseCity();
    lookAt(100, 100);
    view.highlights.add(100, 100, {});
    view.tile(100, 100).animate(Burst::Build);
    view.animateText(100, 100, "late", 100ms);
    stats.loaded = false;
    city.clearWorld();
    // The wait outlasts the 100 ms given to the text, so a timer that survived the clearing would
    // show up as an extra node.
    wait(500ms);
    EXPECT_EQ(display.nodeCount(), bare);
    EXPECT_FALSE(view.highlights.isTileHighlighted(100, 100));
}

TEST_F(Culling, CentreOnIgnoresASmallShift) {
    const Vec2 before = world.position();
    view.centreOn(101, 100);
    EXPECT_EQ(world.position(), before);
    view.centreOn(30, 170);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(view.screenXYToGrid(kit.screen().centre()), (GridPoint{30, 170}));
}

TEST_F(Culling, AVesselGoesBelowTheBuildingsOfItsOwnDepthButTheTopOne) {
    Group& buildings = *layers.display_buildingDisplayGroup;
    Group& boats = *layers.boatDisplayGroup;
    const auto boat = boats.addGroup();
    // An empty layer is left alone.
    view.insertIntoBuildingsGroup(boat);
    EXPECT_EQ(boat->parent(), &boats);

    for (const double z : {10, 20, 30})
        buildings.addGroup()->z = z;
    // Each pair is a depth and the index expected for the boat. At 10 it goes under the building
    // of the same depth, at index 0, but at 30, the highest depth, it goes on top, at index 3.
    const std::pair<double, std::size_t> places[] = {{5, 0},  {10, 0}, {15, 1}, {20, 1},
                                                     {25, 2}, {30, 3}, {35, 3}};
    for (const auto& [z, below] : places) {
        boat->z = z;
        view.insertIntoBuildingsGroup(boat);
        EXPECT_EQ(buildings.child(below), boat) << z;
        // From the second round on the boat is already in the group, so it must be moved and not
        // counted among its own neighbours: three buildings and one boat stay four.
        EXPECT_EQ(buildings.numChildren(), 4) << z;
    }
}

}  // namespace
}  // namespace varnholt::test
