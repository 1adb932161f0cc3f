/*
 * Checks the rules for whatever moves in the city: paths through a tile, how many walkers, horses
 * and boats a city yields, how ships turn and how birds cross the map. The route tests question a
 * RouteModel alone, while the horse, boat and shore tests first lay tiles and, for water, call
 * rebuildWater before they ask. Where chance plays a part, a test either repeats the draw 200
 * times or checks only how many came out. Each test builds its own objects, so their order doesn't
 * matter.
 */
#include "city/model/editing.h"
#include "support/testcity.h"
#include "vehicles/bird.h"
#include "vehicles/routes.h"
#include "vehicles/shipcourse.h"
#include "vehicles/spawns.h"

#include <gtest/gtest.h>

#include <set>

namespace varnholt::test {
namespace {

TEST(Routes, EveryRouteLeadsFromItsEntryToItsExitFacingTheWayItGoes) {
    for (const Traffic traffic : {Traffic::Walkers, Traffic::Horses, Traffic::Boats}) {
        const RouteModel model(traffic);
        // Cell {100, 100} serves as the origin, so the centre of its neighbour is the vector of
        // one step in that direction. Half a step forward is the edge where a route leaves, half a
        // step back the edge where it enters, so one point number means opposite edges for entry
        // and exit.
        const auto edge = [](int point, double side) {
            return Vec2{0, 22.5} + centreOf(stepped({100, 100}, directionOfExit(point))) * side;
        };
        for (int code = 1; code <= 16; ++code) {
            for (const int entry : model.entryPointsOf(code)) {
                for (const Route* route : model.routesOf(code, entry)) {
                    const std::vector<RoutePoint>& path = route->path;
                    EXPECT_LT((path.front().place - edge(entry, -0.5)).length(), 2) << code;
                    EXPECT_LT((path.back().place - edge(route->exitPoint, 0.5)).length(), 2)
                        << code;
                    for (std::size_t i = 1; i < path.size(); ++i) {
                        const Vec2 step = path[i].place - path[i - 1].place;
                        const Vec2 facing = centreOf(stepped({100, 100}, path[i].direction));
                        // The dot product keeps each step within about 41 degrees of the direction
                        // stored with its end point, as the cosine must reach 0.75. Two equal
                        // points pass, since both sides are then zero.
                        ASSERT_GE(step.x * facing.x + step.y * facing.y,
                                  0.75 * step.length() * facing.length());
                    }
                }
            }
        }
    }
}

TEST(Routes, AreCutByTheSpeedOfTheirTraffic) {
    EXPECT_EQ(RouteModel(Traffic::Walkers).route(13).path.size(), 319);
    const RouteModel horses(Traffic::Horses);
    const std::vector<RoutePoint>& stop = horses.route(17).path;
    // Of these 653 points, the 301 in the middle term are the ones where the horse stands, counted
    // below by their cleared animated flag.
    EXPECT_EQ(stop.size(), 104 + 301 + 248);
    EXPECT_EQ(std::ranges::count(stop, false, &RoutePoint::animated), 301);
}

TEST(Routes, AStraightRoadOffersHorsesThePlainWayAStopAndASwerve) {
    const RouteModel horses(Traffic::Horses);
    // Code, entry point, the three routes, and the swerve's point in the tile's box.
    const std::array<std::tuple<int, int, std::array<int, 3>, Vec2>, 4> cases{
        {{13, 1, {13, 17, 21}, {56, 28}},
         {14, 2, {14, 18, 22}, {43, 28}},
         {13, 3, {15, 19, 23}, {43, 22}},
         {14, 4, {16, 20, 24}, {56, 22}}}};
    for (const auto& [code, entry, numbers, swervePoint] : cases) {
        const auto offered = horses.routesOf(code, entry);
        ASSERT_EQ(offered.size(), 3U) << code << " " << entry;
        // Compares addresses, so routesOf must hand out the model's own routes, in this order, and
        // not copies.
        for (std::size_t i = 0; i < numbers.size(); ++i)
            EXPECT_EQ(offered[i], &horses.route(numbers[i])) << code << " " << entry;
        const std::vector<RoutePoint>& swerve = offered[2]->path;
        // The table measures x from the left of the box and a path measures it from the middle, so
        // {56, 28} becomes {6, 28}.
        const Vec2 point = swervePoint - Vec2{50, 0};
        EXPECT_TRUE(std::ranges::any_of(
            swerve, [&](const RoutePoint& at) { return (at.place - point).length() < 0.01; }));
        EXPECT_TRUE(std::ranges::all_of(swerve, &RoutePoint::animated));
    }
    EXPECT_EQ(RouteModel(Traffic::Walkers).routesOf(13, 1).size(), 1U);
}

TEST(Spawns, LargerTownsHaveBusierStreets) {
    // The pairs sit on both sides of the steps in the rate: from 199 to 200 tiles the walkers rise
    // from 132 to 142, from 1499 to 1500 by 73.
    for (const auto& [tiles, walkers] :
         {std::pair{150, 100}, {199, 132}, {200, 142}, {1499, 1427}, {1500, 1500}, {6000, 5000}})
        EXPECT_EQ(walkerCount(tiles), walkers);
}

TEST(Spawns, HorsesNeedSixStraightRoadsAndBoatsWater) {
    TestCity game;
    // Seven tiles in a row give no horse and the eighth gives one: the two ends don't count as
    // straight, which leaves five and then six.
    for (int x = 10; x < 17; ++x)
        addRoad(game.city, x, 10);
    EXPECT_EQ(spawnHorses(game.city, false, game.random).size(), 0);
    addRoad(game.city, 17, 10);
    EXPECT_EQ(spawnHorses(game.city, false, game.random).size(), 1);

    game.put(50, 50, "c42");
    EXPECT_TRUE(spawnBoats(game.city, false, game.random).empty());
    for (const auto [x, y] : TileArea{51, 45, 55, 55})
        addWater(game.city, x, y);
    game.city.rebuildWater();
    EXPECT_EQ(spawnBoats(game.city, false, game.random).size(), 4);
    EXPECT_EQ(spawnBoats(game.city, true, game.random).size(), 2);
}

TEST(ShipCourse, AvoidsShoresAheadAndOtherShips) {
    TestCity game;
    for (const auto [x, y] : TileArea{10, 10, 20, 20})
        addWater(game.city, x, y);
    game.city.rebuildWater();
    EXPECT_EQ(getExits(game.city, {15, 15}, {}).count(), 8);

    // Each cell has one more water tile ahead and land beyond it, yet that heading is closed: a
    // ship keeps a tile away from the shore.
    const std::pair<GridPoint, int> facingShore[]{
        {{11, 15}, 1}, {{15, 11}, 3}, {{19, 15}, 5}, {{15, 19}, 7}};
    for (const auto& [cell, heading] : facingShore) {
        const Exits exits = getExits(game.city, cell, {});
        EXPECT_FALSE(exits[heading]);
        EXPECT_EQ(exits.count(), 7);
    }

    const GridPoint ships[]{{14, 15}, {15, 14}};
    // The rightmost character is bit 0, which is no heading. Headings 1 and 3 lead to the two
    // ships, and 2, the diagonal between them, is closed as well.
    EXPECT_EQ(getExits(game.city, {15, 15}, ships), Exits("111110000"));
}

TEST(ShipCourse, TakesTheSmallestOpenTurn) {
    Random random;
    const auto headingsFrom = [&](const char* exits) {
        std::set<int> headings;
        // With 200 draws, a heading that chance can pick is all but certain to turn up.
        for (int i = 0; i < 200; ++i)
            headings.insert(getNewDirection(Exits(exits), 1, random));
        return headings;
    };
    EXPECT_EQ(headingsFrom("111111110"), (std::set{8, 1, 2}));
    // Open are 3, 4 and 7. From heading 1, both 3 and 7 are two steps away, as headings wrap from
    // 1 to 8, while 4 is three away and loses.
    EXPECT_EQ(headingsFrom("010011000"), (std::set{7, 3}));
    EXPECT_EQ(headingsFrom("000100010"), (std::set{1}));
    // With no way open the ship turns right round, from 1 to 5.
    EXPECT_EQ(headingsFrom("000000000"), (std::set{5}));
}

TEST(Birds, CrossTheMapAndBendTowardsItsMiddle) {
    Random random;
    for (int flight = 0; flight < 200; ++flight) {
        const FlightPlan plan = planFlight(random);
        const GridPoint forward = stepOf(plan.legs[0].heading);
        const GridPoint end = plan.legs.back().end;
        const GridPoint way{end.x - plan.start.x, end.y - plan.start.y};
        EXPECT_GE(way.x * forward.x + way.y * forward.y, 190);
        if (plan.legs.size() > 1) {
            // The coordinate across the flight decides the bend: a bird flying along x from y = 40
            // must end at a greater y, one from y = 160 at a smaller.
            const int along = forward.x != 0 ? plan.start.y : plan.start.x;
            EXPECT_EQ((forward.x != 0 ? way.y : way.x) > 0, along < 100);
            EXPECT_EQ(plan.legs[1].time, 2 * plan.legs[0].time);
        }
    }
}

}  // namespace
}  // namespace varnholt::test
