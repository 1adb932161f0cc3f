/*
 * Checks the geometry of the grid, the picture index that joins a tile to its neighbours, and the
 * queries built on both. Small pictures are drawn on the map and the result for a single tile is
 * compared with a known number. Indices stored on a tile serve for drawing, while tileStats()
 * holds the codes for traffic, which are refreshed by finishMap(). The later tests ask about the
 * surroundings of a footprint and about the way a ship leaves its dock.
 */
#include "city/model/editing.h"
#include "city/model/joins.h"
#include "city/model/queries.h"
#include "support/smallcity.h"

#include <gmock/gmock.h>

#include <set>

namespace varnholt::test {
namespace {

TEST(Geometry, ScreenAndGridAgreeAtAnyZoom) {
    EXPECT_EQ(gridToScreenXY(100, 100), (Vec2{0, 0}));
    EXPECT_EQ(gridToScreenXY(1, 1), (Vec2{0, -4950}));
    // A step in x or y moves 50 across and 25 down, with (100, 100) at the origin: x is (200 - 1)
    // * 50 = 9950 and y is (200 + 1 - 200) * 25 = 25.
    EXPECT_EQ(gridToScreenXY(200, 1), (Vec2{9950, 25}));

    const Vec2 world{-321, 77};
    for (const double zoom : {0.45, 1.0, 2.5})
        for (const GridPoint at : {GridPoint{1, 1}, {200, 37}, {100, 100}, {0, 201}, {-4, 12}})
            for (const Vec2 inside : {Vec2{}, {48, 0}, {-48, 0}, {0, 24}, {0, -24}}) {
                // The offsets stay just inside the tile's corners, which lie 50 to the side and 25
                // up or down. Points outside the map must convert as well, without being clamped.
                const Vec2 point = gridToScreenXY(at.x, at.y) + inside;
                const Vec2 shown{point.x * zoom, point.y * zoom * _yScaleOffset};
                EXPECT_EQ(screenXYToGrid(world + shown, world, zoom), at);
            }
}

TEST(Geometry, DepthGoesByRowThenFromLeftToRight) {
    // Both tiles have x + y = 30 and share a row, so the higher x decides. On the next line the
    // row sum 201 beats 200 in spite of the much lower x.
    EXPECT_GT(getTileDepth(11, 19), getTileDepth(10, 20));
    EXPECT_GT(getTileDepth(1, 200), getTileDepth(199, 1));
    EXPECT_EQ(getTileDepth(50, 50, 3), getTileDepth(50, 50) - 50);
}

TEST(Joins, TheMiddleTileOfAPicture) {
    using enum JoinKind;
    // Each kind has its own numbering: a lone road gives 50, a lone water tile 15. Water also
    // looks at its diagonals, so the same four sides can give 41 or 47.
    const struct {
        Picture picture;
        JoinKind kind;
        int expected;
    } cases[] = {{{"...", ".R.", "..."}, Road, 50},    {{".R.", ".R.", ".R."}, Road, 6},
                 {{"...", "RRR", "..."}, Road, 5},     {{".R.", "RRR", ".R."}, Road, 46},
                 {{"...", ".RR", ".R."}, Road, 16},    {{"...", ".RR", ".RR"}, Road, 7},
                 {{"RRR", "RRR", "RRR"}, Road, 41},    {{"...", "RRR", ".R."}, Road, 37},
                 {{".P.", ".R.", "..."}, Road, 50},    {{"...", ".P.", ".P."}, Path, 11},
                 {{"...", "RPR", "..."}, Path, 50},    {{"...", ".~.", "..."}, Water, 15},
                 {{"~~~", "~~~", "~~~"}, Water, 41},   {{".~~", "~~~", "~~."}, Water, 47},
                 {{"~~~", "~.~", "~~~"}, Water, 0},    {{"...", ".P.", "..."}, People, 15},
                 {{".P.", "PPP", ".P."}, People, 16},  {{".P.", "RPR", "..."}, People, 1},
                 {{".R.", "PRR", "..."}, Horses, 6},   {{"~H~", "H.~", "~~~"}, Animals, 0},
                 {{"~t~", "H.w", "~.~"}, Animals, 13}, {{"~~~", "~~~", "~~~"}, Boats, 15},
                 {{"...", ".~.", "..."}, Boats, 0},    {{".~.", ".~~", ".~."}, Boats, 9}};

    SmallCity game;
    int x = 10;
    for (const auto& [picture, kind, expected] : cases) {
        game.draw(picture, {x, 10});
        EXPECT_EQ(getJoiningTiles(game.city, x + 1, 11, kind), expected)
            << testing::PrintToString(picture);
        // Pictures are three wide, so two empty columns keep each one from joining the next.
        x += 5;
    }
    EXPECT_EQ(getJoiningTiles(game.city, 0, 7, Water), 0);
    EXPECT_EQ(getJoiningTiles(game.city, 12, 201, Road), 0);
}

TEST(Joins, WaterUsesEachOfItsPictures) {
    SmallCity game;
    std::set<int> indices;
    // The nine bits of shape stand for the nine tiles of a 3 by 3 block, so every arrangement is
    // tried, including those with land in the middle.
    for (int shape = 0; shape < 512; ++shape) {
        int bit = 0;
        for (const GridPoint at : around(11, 11, 1))
            game.city.buildings(at).isWater = (shape >> bit++ & 1) != 0;
        indices.insert(getJoiningTiles(game.city, 11, 11, JoinKind::Water));
    }
    // 0 for land, and 1 to 48 without 32, which is plain ground.
    EXPECT_EQ(indices.size(), 48u);
    EXPECT_EQ(*indices.rbegin(), 48);
    EXPECT_FALSE(indices.contains(32));
}

TEST(Joins, ARoadJoinsOnlyAPathThatOpensTowardsIt) {
    SmallCity game({"...", ".R.", "..."});
    game.tile(11, 10).isPath = true;
    // Index 11 is what a path gets when its only neighbour is below, so it opens towards the road.
    // With index 7 the road stays unjoined.
    game.tile(11, 10).indexPath = 11;
    EXPECT_EQ(getJoiningTiles(game.city, 11, 11, JoinKind::Road), 13);
    game.tile(11, 10).indexPath = 7;
    EXPECT_EQ(getJoiningTiles(game.city, 11, 11, JoinKind::Road), joinsNothing);
}

TEST(Joins, ABridgeIsEnteredOnlyAtItsEnds) {
    SmallCity game({".R", ".~", "R~", ".~", ".."});
    // The drawn road is taken away and laid again after the bridge, so that its join is worked out
    // with the bridge already beside it.
    game.tile(10, 12).isRoad = false;
    addRoad(game.city, 11, 11);
    addRoad(game.city, 10, 12);
    game.city.finishMap();

    EXPECT_EQ(game.tile(10, 12).indexRoad, joinsNothing);
    EXPECT_EQ(game.city.tileStats(10, 12).roadTile, 15);
    EXPECT_EQ(game.city.tileStats(11, 10).roadTile, 3);
    for (int y = 11; y <= 13; ++y)
        EXPECT_EQ(game.city.tileStats(11, y).pathTile, 13);
    EXPECT_EQ(game.city.tileStats(11, 14).roadTile, 1);
}

TEST(Queries, RoadsAndWaterAroundAFootprint) {
    SmallCity game({"P....", ".....", ".....", "....~", "RRR.."});
    // The footprint covers 11 to 12 each way, and the path at (10, 10) touches it at a corner.
    // With size 1 the same path is too far away.
    EXPECT_TRUE(isNextToRoad(game.city, 12, 12, 2));
    EXPECT_FALSE(isNextToRoad(game.city, 12, 12, 1));
    EXPECT_TRUE(isNextToWater(game.city, 13, 12, 1));
    EXPECT_FALSE(isNextToWater(game.city, 12, 12, 3));
    // Two roads must follow each other on one side. The middle tile has one on either side, which
    // does not count.
    EXPECT_TRUE(hasTwoRoadsInLine(game.city, 10, 14));
    EXPECT_FALSE(hasTwoRoadsInLine(game.city, 11, 14));

    // The ring around the map is neither a shore nor dry land.
    EXPECT_FALSE(isNextToWater(game.city, 1, 1, 1));
    game.tile(1, 1).isWater = true;
    // All but one tile of this footprint lies off the map. Those are passed over, and the water at
    // (1, 1) decides.
    EXPECT_TRUE(isOnWater(game.city, 1, 1, 6));
}

TEST(Queries, ARandomWayIsFoundOnlyWhereThereIsOne) {
    SmallCity game;
    EXPECT_FALSE(getRandomRoadPathTile(game.city, game.random));
    game.draw(Picture(20, std::string(20, 'P')));
    EXPECT_TRUE(game.city.buildings(getRandomRoadPathTile(game.city, game.random).value()).isPath);
}

TEST(Queries, AShipLiesInItsDockAndLeavesByTheFirstFreeExit) {
    const struct {
        const char* dock;
        bool isMirrored;
        GridPoint berth;
        int direction;
        GridPoint firstExit;
        int otherDirection;
    } cases[] = {{"i38", false, {0, 0}, 7, {0, 1}, 5},     {"i38", true, {0, 0}, 5, {1, 0}, 7},
                 {"i39", false, {-1, -1}, 3, {-1, -2}, 1}, {"i39", true, {-1, -1}, 1, {-2, -1}, 3},
                 {"i40", false, {0, -1}, 5, {1, -1}, 3},   {"i40", true, {-1, 0}, 7, {-1, 1}, 1},
                 {"i41", false, {-1, 0}, 1, {-2, 0}, 7},   {"i41", true, {0, -1}, 3, {0, -2}, 5}};

    SmallCity game;
    for (const auto& dock : cases) {
        SCOPED_TRACE(testing::Message() << dock.dock << " " << dock.isMirrored);
        game.put(14, 14, dock.dock).mirrorBuilding = dock.isMirrored;
        // Fills the surroundings with water again, since the previous dock had its first exit
        // turned into land.
        game.draw(Picture(8, "~~~~~~~~"));
        const GridPoint berth{14 + dock.berth.x, 14 + dock.berth.y};
        for (const GridPoint at : footprint(14, 14, 2))
            EXPECT_EQ(game.city.tileStats(at).canShipBeHere, at == berth);

        const ShipSpawn spawn = getShipSpawnOrientation(game.city, 14, 14).value();
        EXPECT_EQ((GridPoint{spawn.x, spawn.y}), berth);
        EXPECT_EQ(spawn.direction, dock.direction);
        // Direction 1 leads to lower x, 3 to lower y, 5 to higher x and 7 to higher y. For the
        // first dock the exit at (0, 1) is closed, so 7 gives way to 5.
        game.draw({"."}, {14 + dock.firstExit.x, 14 + dock.firstExit.y});
        EXPECT_EQ(getShipSpawnOrientation(game.city, 14, 14).value().direction,
                  dock.otherDirection);
    }
    // Closes the second exit of the last dock, whose first one is still land, so the ship has no
    // way out.
    game.draw({"."}, {15, 13});
    EXPECT_FALSE(getShipSpawnOrientation(game.city, 14, 14));
    // This tile belongs to the dock but is not its base tile, so it gives no berth.
    EXPECT_FALSE(getShipSpawnOrientation(game.city, 13, 13));
}

}  // namespace
}  // namespace varnholt::test
