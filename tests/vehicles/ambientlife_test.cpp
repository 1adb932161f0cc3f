/*
 * Runs everything that moves about the city by itself, from walkers, carts, boats and birds to
 * clouds, flyers, rain and a seasonal present. The tests lay roads or water, start one kind of
 * life and advance frames until something is seen or a time limit passes. Much of the movement is
 * random, so most checks hold for any course it may take: ranges, counts, layers and the tile
 * under a sprite. Several tests end by counting timers and children, since life that has been
 * turned off must leave nothing behind.
 */
#include "city/model/editing.h"
#include "city/model/queries.h"
#include "platform/display/emitter.h"
#include "platform/display/image.h"
#include "support/viewstage.h"
#include "vehicles/ambientlife.h"
#include "vehicles/bird.h"
#include "vehicles/mover.h"
#include "vehicles/trafficmanager.h"

#include <gmock/gmock.h>

namespace varnholt::test {
namespace {

struct Life : testing::Test, ViewStage {
    // Has to come before life, which is handed this group when it is built.
    Handle<Group> sky = root.addGroup();
    AmbientLife life{view, *sky, game.sfx, game.services.clock};
    int goldShown = 0;

    Life() {
        // Sums up the gold that the events report, to be compared with what the player really
        // receives.
        scope.listen(life.events.goldPaid, [this](int gold) { goldShown += gold; });
    }

    // Searches two layers, because a ship changes layers on its way, and tells ships from other
    // images by the name of their picture.
    std::vector<Handle<Image>> ships() const {
        std::vector<Handle<Image>> found;
        for (const auto& layer : {layers.boatDisplayGroup, layers.display_buildingDisplayGroup})
            for (const Handle<Node>& child : layer->children())
                if (const auto image = child.as<Image>();
                    image && image->picture->name().starts_with("ship"))
                    found.push_back(image);
        return found;
    }
    GridPoint tileUnder(Vec2 point) const { return view.screenXYToGrid(onScreen(point)); }
    template <class Test>
    bool waitUntil(Test holds, Millis limit) {
        // Tests before each frame, so no time passes if the condition holds already.
        for (; limit > 0ms && !holds(); limit -= frameTime)
            wait(frameTime);
        // Asked once more, so a condition that comes true in the last frame still counts.
        return holds();
    }
    void buildPort() {
        flood({97, 97, 101, 101});
        put(99, 101, "i38");
        // The view must know the new water and port before boats are started.
        rebuild();
        life.enableBoats();
    }
};

TEST_F(Life, TheMoverEndsOnItsTargetsNewestFirstAndCanPause) {
    Mover mover(display.scheduler());
    const Handle<Group> first = root.addGroup();
    const Handle<Group> second = root.addGroup();
    std::string order;
    mover.add(first, {30, 60}, 990ms, nullptr, [&] { order += "first"; });
    mover.add(second, {1, 1}, 990ms, nullptr, [&] {
        order += "second ";
        mover.add(second, {9, 9}, 1s, nullptr, [&] { order += "cancelled"; });
    });
    // Half of the 990ms passes before the pause and the rest after it, so the 2 seconds in between
    // must not move anything: first stays near 30, half of its 60.
    wait(500ms);
    mover.pause();
    wait(2s);
    EXPECT_NEAR(first->y, 30, 0.5);
    mover.resume();
    wait(500ms);
    // The move that was added from within the callback is cancelled before it has shifted
    // anything, so second stays at (1, 1) and "cancelled" is never written.
    mover.cancel(second);
    wait(2s);
    EXPECT_EQ(first->position(), (Vec2{30, 60}));
    EXPECT_EQ(second->position(), (Vec2{1, 1}));
    // Both moves end in the same update, and the one added later reports first.
    EXPECT_EQ(order, "second first");
}

TEST_F(Life, ABirdRestsForItsNextFlightFromTheMomentThatItsLastOneEnds) {
    Mover mover(display.scheduler());
    Random random(3);
    const Handle<Group> layer = root.addGroup();
    const Bird bird(*layer, mover, random);
    const Handle<Sprite> sprite = layer->child(0).as<Sprite>();
    // A flight ends far from where the next one starts: the bird is put there as it fades.
    bool hasJumped = false;
    for (Millis left = 30min; left > 0ms && !hasJumped; left -= frameTime) {
        const Vec2 before = sprite->position();
        wait(frameTime);
        // More than 500 points in one frame is taken for the bird being put at a new start, not
        // for flight.
        hasJumped = (sprite->position() - before).length() > 500;
    }
    ASSERT_TRUE(hasJumped);
    // The bird is still more than half visible when it is put there, so the next flight begins
    // before the last one has faded out.
    EXPECT_GT(sprite->alpha, 0.5);
}

TEST_F(Life, AgentsAreDealtIntoGroupsAndLeaveRoadsThatAreGone) {
    layRoad({90, 100, 110, 100});
    layPath({90, 50, 110, 50});
    SpawnList cells(10, {100, 100});
    // Nothing is laid at this cell, so it yields no agent. The ten others are dealt in turn to
    // four groups, which makes 3, 3, 2 and 2.
    cells.insert(cells.begin() + 3, {5, 5});
    const TrafficManager people(walkerTraffic, view, cells);
    EXPECT_THAT(people.traffic(), testing::ElementsAre(testing::SizeIs(3), testing::SizeIs(3),
                                                       testing::SizeIs(2), testing::SizeIs(2)));
    wait(4 * frameTime);
    // In the layer in the order in which they were made, not in that of their groups.
    std::vector<double> order;
    for (const Handle<Node>& walker : layers.peopleDisplayGroup->children())
        order.push_back(walker->z);
    EXPECT_THAT(order, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));

    for (int x = 90; x <= 110; ++x)
        addRoad(city, x, 100);
    rebuild();
    wait(30s);
    // The walkers have left this layer but still exist, and each must stand on row 50, where the
    // path is.
    EXPECT_EQ(layers.peopleDisplayGroup->numChildren(), 0);
    for (const auto& group : people.traffic())
        for (const auto& walker : group)
            EXPECT_EQ(tileUnder(walker->position).y, 50);
}

TEST_F(Life, CartsStopOnlyBesideBuildings) {
    layRoad({96, 100, 104, 100});
    const TrafficManager horses(horseTraffic, view, SpawnList(20, {100, 100}));
    // A horse stands while its current point on the route is not animated. Only the first group is
    // searched.
    const auto oneStands = [&] {
        return std::ranges::any_of(horses.traffic()[0],
                                   [](auto& horse) { return !horse->routePoint().animated; });
    };
    for (int x = 96; x <= 104; ++x)
        put(x, 99, "t1");
    // Buildings of the kind t1 along the road give no reason to stop, even over a whole minute; r1
    // on the other side does.
    EXPECT_FALSE(waitUntil(oneStands, 1min));
    for (int x = 96; x <= 104; ++x)
        put(x, 101, "r1");
    EXPECT_TRUE(waitUntil(oneStands, 1min));
}

TEST_F(Life, ACartRunsOnForEighteenPointsWhenItsHorseTurns) {
    layRoad({99, 100, 101, 100});
    // From the update in which the horse turns about at an end of the road to the one in which its
    // cart shows the new way: the cart's places in between.
    std::vector<std::size_t> turns;
    // Whether a horse gets a cart and when it turns is left to chance, so up to five horses are
    // tried until turns have been seen.
    for (int tries = 0; tries < 5 && turns.empty(); ++tries) {
        const TrafficManager horses(horseTraffic, view, {{100, 100}});
        const Agent& horse = *horses.traffic().at(0).at(0);
        int facing = 0;
        std::string turning;
        std::vector<Vec2> places;
        for (int frame = 0; frame < 60 * framesPerSecond; ++frame) {
            wait(frameTime);
            if (layers.horseDisplayGroup->numChildren() == 0)
                continue;
            const auto pair = layers.horseDisplayGroup->child(0).as<Group>();
            // This horse has no cart, so the next try starts with a new one.
            if (pair->numChildren() < 2)
                break;
            // Horse and cart swap places in the group, by their depth.
            const auto isCart = [](const Handle<Node>& child) {
                return child.as<Image>()->picture->name().starts_with("cart");
            };
            const auto shown = pair->child(isCart(pair->child(0)) ? 0 : 1).as<Image>();
            // Yields the direction of the frame before; 0 means that there was none yet, so the
            // first frame never counts as a turn.
            const int was = std::exchange(facing, horse.routePoint().direction);
            if (was != 0 && was != facing) {
                // Keeps the cart's old picture. Until that changes, the horse has turned but the
                // cart has not.
                turning = shown->picture->name();
                places = {shown->position()};
            } else if (!turning.empty() && shown->picture->name() != turning) {
                // The cart shows its new picture, so the count is complete and the next turn can
                // be watched for.
                turns.push_back(places.size());
                turning.clear();
            } else if (!turning.empty() && places.back() != shown->position()) {
                // Only a changed position counts, so frames in which the cart stays put do not add
                // to the 18.
                places.push_back(shown->position());
            }
        }
    }
    // Guards the loop below, which would pass without checking anything if no turn had been seen.
    ASSERT_GE(turns.size(), 2U);
    for (const std::size_t points : turns)
        EXPECT_EQ(points, 18U);
}

TEST_F(Life, BoatsPassUnderBridges) {
    flood({99, 97, 101, 103});
    layRoad({97, 100, 103, 100});
    // The bridge may have put images into this layer already, so the boat is found by a difference
    // of one.
    const std::size_t props = layers.display_buildingDisplayGroup->numChildren();
    const TrafficManager boats(boatTraffic, view, {{100, 98}});
    const Agent& boat = *boats.traffic()[0][0];
    ASSERT_TRUE(waitUntil([&] { return boat.tile.y == 100; }, 10min));
    // On the bridge's row the boat is in the lower layer, so that the bridge covers it.
    EXPECT_EQ(layers.boatDisplayGroup->numChildren(), 1);
    // Three tiles from the bridge is either end of the water, row 97 or 103. There the boat has
    // moved to the layer of the buildings.
    ASSERT_TRUE(waitUntil([&] { return std::abs(boat.tile.y - 100) == 3; }, 10min));
    EXPECT_EQ(layers.display_buildingDisplayGroup->numChildren(), props + 1);
}

TEST_F(Life, TheDetailSettingGovernsTheCountsAndAClearedWorldIsEmpty) {
    layRoad({94, 100, 106, 100});
    // The setting, then the number of walkers and of birds that it allows.
    const std::tuple<Detail, int, int> cases[]{
        {Detail::Off, 0, 0}, {Detail::Reduced, 4, 50}, {Detail::Full, 8, 100}};
    for (const auto& [detail, walkers, birds] : cases) {
        stats.detail = detail;
        // Life is taken away and started again for each setting, so the counts do not add up from
        // one case to the next.
        life.disableAllAnimations();
        life.enableAllAnimations();
        life.enablePeople();
        wait(300ms);
        EXPECT_EQ(layers.peopleDisplayGroup->numChildren(), walkers);
        EXPECT_EQ(layers.birdDisplayGroup->numChildren(), birds);
    }
    city.clearWorld();
    wait(1s);
    EXPECT_EQ(layers.peopleDisplayGroup->numChildren(), 0);
    // Clearing the city must also end the timers of its life, not just remove the sprites.
    EXPECT_EQ(display.scheduler().timerCount(), 0);
}

TEST_F(Life, AShipStaysOnTheWaterAndPaysWhenItDocks) {
    buildPort();
    ASSERT_EQ(ships().size(), 1);
    const Handle<Image> ship = ships()[0];
    const std::int64_t before = stats.getMoney();
    stats.level = 25;
    // Stops at whichever comes first, leaving the water or being paid. A ship that went ashore
    // would end the wait with the money unchanged and fail the check below.
    ASSERT_TRUE(waitUntil(
        [&] {
            // The ship's tile is looked up 26 points below its position.
            const GridPoint at = tileUnder(ship->position() + Vec2{0, 26});
            return !city.buildings(at).isWater || stats.getMoney() != before;
        },
        60min));
    EXPECT_EQ(stats.getMoney(), before + 500);
    EXPECT_EQ(tileUnder(ship->position() + Vec2{0, 26}), getBerth(city, 99, 101));
}

TEST_F(Life, ADockNeverHasTwoShips) {
    buildPort();
    put(103, 100, "c42");
    // Reports both buildings as placed, which must not send a second ship.
    life.buildingPlaced(103, 100);
    life.buildingPlaced(99, 101);
    EXPECT_EQ(ships().size(), 1);

    // The port moves and boats are enabled again while a ship is out; it must not be doubled.
    moveBuildingFrom(city, 99, 98, 99, 101);
    rebuild();
    life.enableBoats();
    EXPECT_EQ(ships().size(), 1);
}

TEST_F(Life, AShipTakesItsTimersWithIt) {
    flood({99, 94, 101, 104});
    layRoad({97, 100, 103, 100});
    put(100, 96, "i38");
    rebuild();
    life.enableBoats();
    const Handle<Image> ship = ships().at(0);
    // First waits until the ship has gone to the lower layer for the bridge, then until a timer is
    // running, so that there is something to clean up.
    ASSERT_TRUE(waitUntil([&] { return ship->parent() == layers.boatDisplayGroup.get(); }, 30min));
    ASSERT_TRUE(waitUntil([&] { return display.scheduler().timerCount() > 0; }, 30min));
    life.disableBoats();
    wait(frameTime);
    EXPECT_EQ(display.scheduler().timerCount(), 0);
}

TEST_F(Life, CloudsFollowTheFrameRateTheZoomAndTheSetting) {
    Group& clouds = *layers.cloudDisplayGroup;
    // Too slow for clouds: at 14 none are added, at 30 they are.
    stats.avgFPS = 14;
    life.addClouds();
    EXPECT_FALSE(stats.hasClouds);

    stats.avgFPS = 30;
    life.addClouds();
    // The second call must not double them; ten are expected.
    life.addClouds();
    view.setZoom(1.25);
    wait(1min);
    EXPECT_EQ(clouds.numChildren(), 10);
    // Zoomed in to 1.25, the whole layer is half transparent.
    EXPECT_EQ(clouds.alpha, 0.5);

    life.removeClouds();
    // Gives the clouds time to go, as removal need not empty the layer at once.
    wait(7min);
    EXPECT_EQ(clouds.numChildren(), 0);
}

TEST_F(Life, AFlyerPaysOnceACrossingAndRestsUnseenUntilTheNext) {
    Group& layer = *layers.dragonDisplayGroup;
    const std::int64_t before = stats.getGold();
    stats.avgFPS = 30;
    life.startBonusFlyers();
    wait(5min - 1s);
    // No flyer is made during the first five minutes.
    EXPECT_EQ(layer.numChildren(), 0);

    for (int second = 0; second < 11 * 60; second += 10) {
        wait(10s);
        for (const Handle<Node>& child : layer.children()) {
            // Flyers are groups; other nodes in the layer are passed over.
            if (!child->asGroup())
                continue;
            Group& world = *layers.masterDisplayGroup;
            const Vec2 middle = kit.screen().centre();
            // Shifts the world by the distance between the flyer and the middle of the screen, so
            // that the tap hits it wherever it is. A flyer is tapped again every 10 seconds of its
            // crossing, but may pay only once.
            world.setPosition(world.position() + middle - onScreen(child->position()));
            tap(middle);
        }
    }
    EXPECT_EQ(stats.collectFromCloud, 1);
    // The dragon's gold is random, so it is held to a range and then used to check the total: 1
    // from the cloud plus the dragon's share.
    EXPECT_THAT(stats.collectFromDragon, testing::AllOf(testing::Ge(2), testing::Le(5)));
    EXPECT_EQ(stats.getGold() - before, 1 + stats.collectFromDragon);
    EXPECT_EQ(goldShown, stats.getGold() - before);
    const auto flyers = [&] {
        std::vector<Group*> found;
        for (const Handle<Node>& child : layer.children())
            if (Group* flyer = child->asGroup())
                found.push_back(flyer);
        return found;
    };
    // Both flyers are kept after their crossing, with alpha 0, and are used again rather than made
    // anew.
    ASSERT_EQ(flyers().size(), 2u);
    for (const Group* flyer : flyers())
        EXPECT_EQ(flyer->alpha, 0);

    // The same two cross again. The dragon's shadow keeps the look that it was made with.
    stats.avgFPS = 10;
    wait(30min);
    EXPECT_EQ(flyers().size(), 2u);
    for (Group* flyer : flyers()) {
        for (const Handle<Node>& part : flyer->children()) {
            if (const auto* sprite = dynamic_cast<const Sprite*>(&*part)) {
                EXPECT_FALSE(sprite->isBlurred);
            }
        }
    }
}

TEST_F(Life, AShowerLastsAMinuteOrGoesAtOnceWhenTurnedOffAndLeavesNothing) {
    // Repeated so that anything a shower left behind, or a chance difference between showers,
    // would show.
    for (int shower = 0; shower < 8; ++shower) {
        life.startRain();
        wait(59s);
        EXPECT_TRUE(stats.raining);
        // The water's normal map is hidden while it rains and must come back afterwards.
        EXPECT_EQ(layers.waterNormalMap->alpha, 0);
        wait(3s);
        EXPECT_FALSE(stats.raining);
        EXPECT_EQ(layers.waterNormalMap->alpha, 1);
        EXPECT_EQ(sky->numChildren(), 0);
    }

    life.startRain();
    wait(10s);
    // Turned off by hand, the rain goes without a fade: everything is checked before another frame
    // passes.
    life.stopRain();
    EXPECT_EQ(sky->alpha, 0);
    EXPECT_EQ(sky->numChildren(), 0);
    EXPECT_FALSE(stats.raining);
    EXPECT_EQ(layers.waterNormalMap->alpha, 1);
}

// The first second of the season, on the same scale as gameTime.
constexpr double christmas = 1'766'620'800;

TEST_F(Life, ThePresentComesOnlyInSeasonOnALoadedMapAndGoesWithIt) {
    // Starts from a cleared city, so the layer's children are the presents alone. The second call
    // must not place another one.
    const auto isPlacedAt = [&](double time) {
        city.clearWorld();
        stats.gameTime = time;
        life.checkSeasonalPresent();
        life.checkSeasonalPresent();
        return layers.display_buildingDisplayGroup->numChildren();
    };
    // Long enough ago that the limit of one present a day does not interfere.
    stats.timeLastPresentBonus = 0;
    EXPECT_EQ(isPlacedAt(christmas - 1), 0);
    EXPECT_EQ(isPlacedAt(christmas), 1);
    // The season lasts twelve days; the checks lie one second before and after its end.
    EXPECT_EQ(isPlacedAt(christmas + 12 * secondsPerDay - 1), 1);
    EXPECT_EQ(isPlacedAt(christmas + 12 * secondsPerDay + 1), 0);
    stats.loaded = false;
    EXPECT_EQ(isPlacedAt(christmas), 0);
}

TEST_F(Life, ThePresentPaysOnceADay) {
    Group& layer = *layers.display_buildingDisplayGroup;
    const std::int64_t before = stats.getGold();
    stats.timeLastPresentBonus = 0;
    stats.gameTime = christmas;
    life.checkSeasonalPresent();
    // The layer holds nothing else, so its first child is the present.
    const GridPoint at = tileUnder(layer.child(0)->position());
    lookAt(at.x, at.y);
    wait(600ms);
    tap(kit.screen().centre());
    // A second tap on the same present must not pay again.
    tap(kit.screen().centre());
    EXPECT_THAT(goldShown, testing::AllOf(testing::Ge(5), testing::Le(20)));
    EXPECT_EQ(stats.getGold(), before + goldShown);
    EXPECT_EQ(stats.bonusPresentsCollected, 1);

    wait(600ms);
    // Collected on this day already, so no new present comes until more than a day has passed.
    life.checkSeasonalPresent();
    EXPECT_EQ(layer.numChildren(), 0);
    stats.gameTime += secondsPerDay + 1;
    life.checkSeasonalPresent();
    EXPECT_EQ(layer.numChildren(), 1);
}

}  // namespace
}  // namespace varnholt::test
