/*
 * Exercises the image caches that the tiles draw from, then the effects and fireworks that draw
 * into a plain group. Cached textures are recognised by their names, in which the composed frames
 * are listed, and the fill of each cache is read from its debug line. Effects are checked by
 * capturing real pixels, and fireworks by counting the nodes in the group as time passes.
 */
#include "city/model/prices.h"
#include "city/view/fireworks.h"
#include "platform/display/emitter.h"
#include "support/viewstage.h"
#include "utils/ui/look.h"

#include <gmock/gmock.h>

namespace varnholt::test {
namespace {

struct Images : testing::Test, ViewStage {
    BuildingImages& images = view.images;
    // A scratch group on the root, so that its bounds and child count depend on the test alone.
    Handle<Group> layer = root.addGroup();
};

TEST_F(Images, WayPiecesAreComposedOnceFromTheirFrames) {
    // A join index selects the frames laid over each other, in drawing order: index 1 must give a
    // name ending in ".png#16#10".
    const std::pair<int, const char*> pieces[]{
        {1, "#16#10"},           {13, "#16#1"},  {17, "#16#8#20"}, {38, "#16#11#20#17"},
        {46, "#16#18#19#20#17"}, {50, "#16#15"}, {41, "#16"}};
    for (const auto& [joinIndex, frames] : pieces)
        EXPECT_THAT(images.roadsBuffer.getTexture(joinIndex)->name(),
                    testing::EndsWith(std::string(".png") + frames));
    // Two join indices that need the same picture must share one texture, not just equal ones.
    EXPECT_EQ(images.roadsBuffer.getTexture(41), images.roadsBuffer.getTexture(52));
    EXPECT_NE(images.pathsBuffer.getTexture(1, 0), images.pathsBuffer.getTexture(1, 5));

    EXPECT_TRUE(images.propsBuffer.getTexture(1, 0, true));
    EXPECT_FALSE(images.propsBuffer.getTexture(46, 0, true));
    images.roadsBuffer.destroy();
    EXPECT_EQ(images.roadsBuffer.debug(), "roads in roads buffer = 0\tusing 0mb");
}

TEST_F(Images, AVisitLetsGoOfAllButTheWayPieces) {
    layRoad({98, 100, 102, 100});
    layPath({98, 103, 102, 103});
    put(100, 101, "r1");
    city.buildings(99, 101).groundType = 3;
    // Changing the ground type does not redraw the tile, and without the redraw the ground cache
    // could still be empty.
    view.tile(99, 101).drawBackground();
    view.preRender(true);
    const auto counts = [&] {
        std::vector<std::string> lines;
        // The part after the tab is the memory use, which is cut off so that only the entry counts
        // are compared.
        for (const std::string& line : images.debug())
            lines.push_back(line.substr(0, line.find('\t')));
        return lines;
    };
    // Every cache must hold something first, or the zeros after the release would prove nothing.
    EXPECT_THAT(counts(), testing::Each(testing::Not(testing::EndsWith(" = 0"))));

    // Five tiles of road need just three pieces, the two ends and a shared middle, and the same
    // goes for the path.
    view.releaseCaches();
    EXPECT_THAT(counts(),
                testing::ElementsAre("buildings in texture buffer = 0", "roads in roads buffer = 3",
                                     "paths in paths buffer = 3", "props in props buffer = 0",
                                     "grounds in ground buffer = 0"));
    // What is shown keeps its pictures, and the caches fill again for the next map.
    EXPECT_TRUE(view.tile(100, 101).buildingImage->picture);
    city.clearWorld();
    put(100, 101, "r1");
    view.preRender(true);
    EXPECT_EQ(view.tile(100, 101).buildingImage->picture->name(), "images/assets/day/r1.png");
    EXPECT_EQ(counts()[0], "buildings in texture buffer = 1");
}

TEST_F(Images, EveryAnimatedKindHasItsSprites) {
    std::size_t sprites = 0;
    for (const BuildingSpec& spec : game.catalogue._building_Specs()) {
        const std::size_t count = images.getBuildingAnimation(spec.name, *layer).size();
        // A kind is animated exactly when its picture goes by another name than the kind itself.
        EXPECT_EQ(count > 0, getBuildingPNGName(spec.name) != spec.name) << spec.name;
        sprites += count;
    }
    // The fixed total catches the case in which kinds lose both their sprites and their other
    // name, which the comparison above would accept.
    EXPECT_EQ(sprites, 27);
}

TEST_F(Images, APreviewStandsOnItsOrigin) {
    const Handle<BuildingImage> preview = images.getBuildingImage("t1", *layer);
    EXPECT_EQ(preview->image->bounds().bottom(), 0);
    const Box ground = images.drawGroundPolygon(*layer, "3", 4)->bounds();
    // A footprint of 4 is centred on the origin at 100 by 50 for each step in size, which gives
    // 400 by 200.
    EXPECT_EQ(ground, (Box{-200, -100, 400, 200}));
    EXPECT_EQ(images.getBuildingImage("no such kind", *layer)->image->picture->name(), "t1");
}

TEST_F(Images, TheEffectsGiveTheirGreys) {
    // A tint is added to the grey: 0.45 with a red of 0.5 gives 0.95, while green and blue stay at
    // 0.45.
    const std::pair<Effect, Colour> cases[]{{effects::colourise(), Colour::grey(0.45)},
                                            {effects::colourise({0.5, 0, 0}), {0.95, 0.45, 0.45}},
                                            {effects::colouriseFlat({0, 0, 0}), Colour::grey(0.3)},
                                            {effects::eyeTool(), Colour::grey(0.6)},
                                            {effects::water(), Colour::grey(1)},
                                            {effects::glint(0), Colour::grey(1)}};
    const Handle<Rect> white = layer->addRect({}, {8, 8});
    for (const auto& [effect, colour] : cases) {
        white->effect = effect;
        // The capture takes only the middle of the square, so its edges cannot blend into the
        // sampled pixel.
        const Pixel seen = display.capture(*layer, {-2, -2, 4, 4}, 1)->pixels().at(1, 1);
        // The tolerance of 1 covers rounding to whole steps: 0.45 * 255 is 114.75.
        EXPECT_NEAR(seen.r, colour.r * 255, 1) << effect.filter->name;
        EXPECT_NEAR(seen.g, colour.g * 255, 1) << effect.filter->name;
    }
}

TEST_F(Images, FireworksNeedTheFrameRateAndCleanUp) {
    const auto shownAfter = [&](int count, Millis time) {
        addFireworks(*layer, count, stats, game.sfx, game.services.random);
        wait(time);
        const std::size_t shown = layer->numChildren();
        // The longer wait checks the cleaning up and also leaves the group empty for the next
        // call, whose count would otherwise be too high.
        wait(6s);
        EXPECT_EQ(layer->numChildren(), 0);
        return shown;
    };
    EXPECT_EQ(shownAfter(5, 1300ms), 5);
    EXPECT_EQ(shownAfter(11, 1100ms), 1 + 11);
    stats.avgFPS = 14;
    EXPECT_EQ(shownAfter(5, 1300ms), 0);
}

}  // namespace
}  // namespace varnholt::test
