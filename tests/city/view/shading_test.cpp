#include "city/model/editing.h"
#include "support/viewstage.h"

#include <gtest/gtest.h>

namespace varnholt::test {
namespace {

struct Ripples : testing::Test, ViewStage {
    /// Whether the ripples are drawn over the tile's centre, as of the next frame.
    bool showAt(double x, double y) {
        wait(frameTime);
        const Handle<Node> ripples = layers.waterNormalMap->child(0);
        const Bitmap shot = display.captureOnScreen(*ripples, Colour{0, 0, 0, 0})->pixels();
        const Vec2 point = onScreen(gridToScreenXY(x, y));
        return shot.at(static_cast<int>(point.x), static_cast<int>(point.y)).a > 0;
    }
    void drain(const TileArea& area) {
        for (const auto [x, y] : area) {
            addWater(city, x, y);
            redrawWater(city, x, y);
        }
        rebuild();
    }
};

TEST_F(Ripples, LieOnlyWhereWaterCanShow) {
    EXPECT_FALSE(showAt(100, 100));

    flood({99, 99, 101, 101});
    EXPECT_TRUE(showAt(100, 100));
    EXPECT_TRUE(showAt(99, 99));
    EXPECT_FALSE(showAt(110, 100));

    drain({99, 99, 101, 101});
    EXPECT_FALSE(showAt(100, 100));

    // Beyond the map's edge the sea is open.
    lookAt(3, 100, minZoom);
    EXPECT_TRUE(showAt(-3, 100));
    EXPECT_FALSE(showAt(8, 100));
}

}  // namespace
}  // namespace varnholt::test
