/*
 * Drives single tiles through the city model and the view, then inspects the graphics that each
 * tile keeps: ground, roads, building, warnings, eye tool, grid view and emitters. Tests place
 * things with the stage's helpers, or set fields of a Building directly and then ask the tile to
 * redraw, because a changed field does not redraw anything by itself. Effects that fade or burn
 * out are checked by waiting on the simulated time. Most of the work happens at tile (100, 100),
 * while distant tiles show what is put off until they come into sight.
 */
#include "city/model/editing.h"
#include "city/model/land.h"
#include "platform/display/emitter.h"
#include "support/viewstage.h"

#include <gmock/gmock.h>

namespace varnholt::test {
namespace {

using testing::EndsWith;

struct Tiles : testing::Test, ViewStage {
    TileView& middle() { return view.tile(100, 100); }
    // An empty string stands for a tile without a warning.
    std::string bubble() {
        const Handle<Group>& group = middle().overlayGraphic;
        return group ? group->child(0).as<Image>()->picture->name() : "";
    }
    /// The first kind in the catalogue that passes.
    template <class Test>
    std::string kindThat(Test test) {
        // The result is dereferenced unchecked, so the test passed in must match at least one kind
        // of the catalogue.
        return std::ranges::find_if(game.catalogue._building_Specs(), test)->name;
    }
    // A point 30 units above the tile's centre, where a tree has solid pixels.
    Vec2 onTrunk() { return onScreen({0, -30}); }
};

TEST_F(Tiles, GroundIsShadedByHeightAndByTheLock) {
    Building& tile = city.buildings(100, 100);
    tile.noise = 0.051;
    tile.isWater = true;
    city.tileStats(100, 100).isLocked = true;
    middle().drawBackground();
    EXPECT_NEAR(middle().landGraphic->fill.from.r, 0.35, 1e-9);
    EXPECT_NEAR(middle().waterGraphic->fill.from.r, 0.45, 1e-9);
    EXPECT_THAT(middle().landGraphic->picture->name(), testing::Not(EndsWith("#32")));

    // The tile is still flagged as locked, yet on another player's map its ground is 0.2 lighter:
    // 0.55 instead of 0.35.
    stats.myMap = false;
    tile.isWater = false;
    middle().drawBackground();
    EXPECT_NEAR(middle().landGraphic->fill.from.r, 0.55, 1e-9);
    EXPECT_THAT(middle().landGraphic->picture->name(), EndsWith("0.png#32"));
    // Redrawing has to remove the water that the earlier call had drawn.
    EXPECT_FALSE(middle().waterGraphic);
}

TEST_F(Tiles, RoadsHaveLightsAndPathsOnlyTheirProps) {
    layRoad({98, 100, 102, 100});
    layPath({98, 103, 102, 103});
    EXPECT_THAT(middle().roadGraphic->picture->name(), EndsWith("road.png#16#14"));
    EXPECT_EQ(middle().streetLightGraphic->y, -12.5);
    EXPECT_FALSE(view.tile(100, 103).streetLightGraphic);

    upgradePath(city, 100, 103, 3);
    EXPECT_TRUE(view.tile(100, 103).streetLightGraphic);

    put(100, 100, "t1");
    // The flag is set by hand on a tile with a building, and the building must win: neither path
    // nor light may be drawn.
    city.buildings(100, 100).isPath = true;
    middle().drawBackground();
    EXPECT_FALSE(middle().streetLightGraphic);
    EXPECT_FALSE(middle().pathGraphic);
}

TEST_F(Tiles, BridgesAlongXAreMirrored) {
    // The water crosses both ways in the middle columns only, so each way starts and ends on land
    // and becomes a bridge between.
    flood({99, 95, 101, 105});
    layRoad({97, 100, 103, 100});
    layPath({97, 102, 103, 102});
    EXPECT_THAT(middle().roadGraphic->picture->name(), EndsWith("bridge.png#2"));
    EXPECT_EQ(middle().roadGraphic->xScale, -1);
    EXPECT_THAT(view.tile(100, 102).pathGraphic->picture->name(), EndsWith("bridge.png#5"));
}

TEST_F(Tiles, OnlyABuildingsOwnPixelsTakeTouches) {
    std::vector<GridPoint> touched;
    view.buildingOnTouch = [&](GridPoint at, const TouchEvent& event) {
        if (event.isOver())
            touched.push_back(at);
        return true;
    };
    put(100, 100, "t1");
    // This point lies within the 100 by 50 box around the tile but outside its diamond, since
    // 48/50 + 23/25 is more than 1.
    tap(onScreen({-48, 23}));
    EXPECT_TRUE(touched.empty());
    tap(onTrunk());
    EXPECT_THAT(touched, testing::ElementsAre(GridPoint{100, 100}));
}

TEST_F(Tiles, AnUnknownIdIsATreeThatCannotBeTouched) {
    for (const char* id : {"r9999", "t9999", "../../ui", "t1full"}) {
        // Each id replaces the one before on the same tile, so the fallback must also clear what
        // the last one left.
        put(100, 100, id);
        EXPECT_EQ(middle().buildingImage->picture->name(), "t1") << id;
        EXPECT_FALSE(middle().touchRect) << id;
    }
    // Only "t1full", a still's name, and the stand-in have an entry.
    EXPECT_THAT(view.images.textureBuffer.debug(),
                testing::StartsWith("buildings in texture buffer = 2\t"));
}

TEST_F(Tiles, AMissingPictureDoesNotShrinkTheFootprint) {
    stats.dayOrNight = "nowhere";
    const Building& tile = put(100, 100, kindThat([](auto& spec) { return spec.size == 3; }));
    EXPECT_EQ(middle().buildingImage->picture->name(), "t1");
    EXPECT_EQ(tile.size(), 3);
    EXPECT_EQ(middle().buildingGraphic->z, getTileDepth(100, 100, 3));
}

TEST_F(Tiles, BoughtLandLosesItsPadlockAndItsGrey) {
    stats.unlockedAreas = GameStats().unlockedAreas;
    // The locks are derived from the unlocked areas, so they are rebuilt after the areas change
    // and before the padlocks and the building are placed.
    city.rebuildIsTileLocked();
    placePadlocks(city);
    put(112, 98, "t1");
    lookAt(113, 98);
    EXPECT_EQ(view.tile(112, 98).buildingImage->fill.from.r, 0.8);
    EXPECT_FALSE(view.tile(112, 98).touchRect);
    const Handle<Image> padlock = view.tile(115, 100).drawGraphic();
    EXPECT_EQ(padlock->picture->name(), "padlock");
    // 72 by 36 on the tile's bottom corner, in its own colours and never faded by the eye tool.
    EXPECT_EQ((Vec2{padlock->width, padlock->height}), (Vec2{72, 36}));
    // The picture is centred on its y, so half its height, 18, has to reach down to the tile's
    // bottom corner.
    EXPECT_EQ(padlock->y + padlock->height / 2, _tileH / 2);
    EXPECT_EQ(padlock->fill.from, (Colour{1, 1, 1}));
    stats.buildingAlpha = 0.4;
    // The eye tool fades a building through its group, which for a padlock has to stay at 1.
    EXPECT_EQ(view.tile(115, 100).drawGraphic()->parent()->alpha, 1);

    // Land is bought by the block, not by the tile: 23 and 20 are the padlock's 115 and 100
    // divided by five, and tile (112, 98) is freed along with it.
    unlockTiles(city, 23, 20);
    EXPECT_EQ(view.tile(112, 98).buildingImage->fill.from.r, 1);
    EXPECT_TRUE(view.tile(112, 98).touchRect);
    EXPECT_FALSE(view.tile(115, 100).buildingGraphic);
}

TEST_F(Tiles, ADelayedRemovalSparesTheNextBuilding) {
    put(100, 100, "t1");
    // A handle turns false once its node is gone, so this one shows when the old graphic is really
    // removed.
    const Handle<Group> old = middle().buildingGraphic;
    removeBuilding(city, 100, 100, 200);
    // The new building arrives within the 200 ms of the removal, which must then take away the old
    // graphic and not whatever stands on the tile by that time.
    put(100, 100, "t2");
    wait(100ms);
    EXPECT_TRUE(old);
    wait(200ms);
    EXPECT_FALSE(old);
    EXPECT_TRUE(middle().buildingGraphic);
}

TEST_F(Tiles, TheFirstWarningShowsAndGreysTheBuilding) {
    Building& tile =
        put(100, 100, kindThat([](auto& spec) { return spec.needsRoad && spec.needsPower; }));
    // Both needs are unmet, but only one bubble fits, and the missing road comes first.
    tile.hasRoad = tile.has[Resource::Power] = false;
    middle().updateGraphic();
    EXPECT_EQ(bubble(), "popupnoroad");
    EXPECT_EQ(middle().overlayGraphic->alpha, 0);
    // The bubble starts at alpha 0 and the grey arrives with the fade, so it is checked only after
    // that has run.
    wait(1100ms);
    EXPECT_EQ(middle().buildingImage->fill.from.r, 0.35);

    // Solving the road leaves the missing power as the next warning, and mirroring the building
    // sets up the check of the bubble's direction below.
    tile.hasRoad = tile.mirrorBuilding = true;
    middle().drawGraphic();
    EXPECT_EQ(bubble(), "popupnopower");
    // A redraw of a building already warned about shows the bubble at once instead of fading it in
    // again.
    EXPECT_EQ(middle().overlayGraphic->alpha, 1);
    // A negative horizontal scale would mean that the bubble had been mirrored along with the
    // building.
    EXPECT_GT(middle().overlayGraphic->contentTransform().a, 0);
    EXPECT_EQ(middle().buildingImage->fill.from.r, 0.35);

    // Warnings belong to the player's own map, so the next update fades this one out and gives the
    // colour back.
    stats.myMap = false;
    middle().updateGraphic();
    wait(800ms);
    EXPECT_EQ(bubble(), "");
    EXPECT_EQ(middle().buildingImage->fill.from.r, 1);
}

TEST_F(Tiles, AWarnedBuildingTellsAListeningConsoleWhatItNeeds) {
    std::vector<std::string> printed;
    // The console is replaced before the warning is raised, since the line is printed during the
    // update.
    foundation.console = Console([&printed](std::string_view line) { printed.emplace_back(line); });
    Building& tile = put(100, 100, kindThat([](auto& spec) { return spec.needsRoad; }));
    tile.hasRoad = false;
    middle().updateGraphic();
    EXPECT_THAT(printed, testing::Contains(tile.spec().displayName + " needs a road"));
}

TEST_F(Tiles, TheEyeToolShowsFootprintsOrOneCategory) {
    put(100, 100, "r1").upgrade = 4;
    put(103, 100, "t1");
    put(140, 140, "r1");
    int touches = 0;
    view.eyeToolOnTouch = [&](GridPoint, const TouchEvent&) { return ++touches > 0; };

    stats.buildingsHidden = true;
    view.showEyeTool();
    EXPECT_EQ(middle().buildingImage->alpha, 0);
    EXPECT_EQ(middle().eyeToolUpgradeLevelGraphic->picture->name(), "4");
    tap(onScreen({}));
    // One tap reaches the handler twice, since it is called for each event of the touch.
    EXPECT_EQ(touches, 2);
    // This tile was off the screen when the tool was switched on, so it has to get its graphic as
    // it comes into sight.
    lookAt(140, 140);
    EXPECT_TRUE(view.tile(140, 140).eyeToolGraphic);

    lookAt(100, 100);
    // Showing one category fades the others: the "r1" drops to 0.3, while the tree keeps its full
    // alpha.
    stats.buildingsHidden_Show = "industrial";
    view.showEyeTool();
    EXPECT_FALSE(middle().eyeToolGraphic);
    EXPECT_EQ(middle().buildingImage->alpha, 0.3);
    EXPECT_EQ(view.tile(103, 100).buildingImage->alpha, 1);

    stats.buildingsHidden = false;
    // Closing the tool must also restore tiles that are off the screen by now, such as (140, 140).
    view.showEyeTool();
    EXPECT_FALSE(middle().buildingImage->effect);
    EXPECT_EQ(view.tile(140, 140).buildingImage->alpha, 1);
}

TEST_F(Tiles, TheGridViewColoursTilesUntilItCloses) {
    put(100, 100, "t1");
    middle().gridView_Colour = Colour{1, 0, 0};
    middle().gridView_Value = 0.8;
    // The neighbours on the two upper sides get a lower value, so that a step of 0.8 - 0.6 is left
    // to be shaded.
    view.tile(99, 100).gridView_Value = view.tile(100, 99).gridView_Value = 0.6;
    stats.gridView = true;
    view.setColours();

    const Handle<Image> topQuarter = middle().graphGraphic->child(1).as<Image>();
    EXPECT_DOUBLE_EQ(middle().graphGraphic->child(0).as<Image>()->fill.from.a, 0.4);
    EXPECT_EQ(topQuarter->position(), (Vec2{0, -12.5}));
    // The quarter's alpha is the difference to the neighbours, 0.2, while the base above uses half
    // of the tile's own value, 0.4.
    EXPECT_DOUBLE_EQ(topQuarter->fill.from.a, 0.2);
    EXPECT_EQ(middle().buildingImage->effect.parameters[0], 0.8);
    // A tile that is first drawn while the grid view is open has to be coloured as well.
    lookAt(30, 30);
    EXPECT_TRUE(view.tile(30, 30).landGraphic->effect);

    stats.gridView = false;
    view.removeColours();
    EXPECT_FALSE(middle().buildingImage->effect);
    EXPECT_FALSE(view.tile(30, 30).landGraphic->effect);
    EXPECT_EQ(layers.graphDisplayGroup->numChildren(), 0);
}

TEST_F(Tiles, AFireIsLitOnSightAndDiesDown) {
    put(140, 140, kindThat([](auto& spec) { return spec.size == 2; })).isOnFire = true;
    // A burning building out of sight costs no emitters: they are made only when the tile is
    // shown.
    EXPECT_TRUE(view.tile(140, 140).emitterGroup.empty());
    lookAt(140, 140);
    TileView& tile = view.tile(140, 140);
    ASSERT_EQ(tile.emitterGroup.size(), 8);

    // The tile may drop its list when the fire goes out, so a handle of the test's own is kept to
    // follow the last emitter.
    const Handle<Emitter> flames = tile.emitterGroup.back();
    city.buildings(140, 140).isOnFire = false;
    tile.putOutFire();
    // Starting the emitters again must not rekindle a fire that is dying down.
    view.startStopEmitters(true);
    EXPECT_FALSE(flames->isEmitting());
    // The emitter stops at once but stays until its last particles have faded, and only then is it
    // removed.
    wait(3600ms);
    EXPECT_FALSE(flames);
    EXPECT_EQ(tile.buildingImage->fill.from.r, 1);
}

TEST_F(Tiles, BurstsCoverTheFootprintAndGo) {
    put(100, 100, kindThat([](auto& spec) { return spec.size == 3; }));
    // The burst is started while the building still stands, since its footprint decides where the
    // pieces go: size 3 gives 3 * 3 = 9 nodes.
    middle().animate(Burst::Destroy);
    removeBuilding(city, 100, 100);
    wait(200ms);
    EXPECT_EQ(layers.display_buildingDisplayGroup->numChildren(), 9);
    wait(10s);
    EXPECT_EQ(layers.display_buildingDisplayGroup->numChildren(), 0);
}

TEST_F(Tiles, SmokeObeysTheDetailSetting) {
    const std::string works = kindThat([](auto& spec) { return !spec.emitter.empty(); });
    put(100, 100, works);
    EXPECT_TRUE(middle().emitter->isEmitting());
    stats.detail = Detail::Off;
    put(100, 100, works);
    // The building is placed anew after the setting changed, and neither that nor a refresh may
    // start its smoke.
    view.refreshEmitters();
    EXPECT_FALSE(middle().emitter->isEmitting());
}

}  // namespace
}  // namespace varnholt::test
