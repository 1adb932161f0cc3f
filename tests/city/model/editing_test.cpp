/*
 * Edits small maps through the calls behind the building tools and compares the result with
 * pictures, tile fields and events. Pictures are drawn from tile (10, 10), so their column and row
 * are offsets from there. Roads, paths and water are toggled by tapping, and a tap beside water
 * may lay a whole bridge. UndoCache listens to the city's cache event and keeps the tiles as they
 * were, which some results depend on: without it a lifted road would not give its tree back.
 */
#include "city/model/editing.h"
#include "city/model/joins.h"
#include "support/smallcity.h"

#include <gmock/gmock.h>

#include <map>

namespace varnholt::test {
namespace {

/// Works as the tools' cache does, which puts a tree back when its tile is edited a second time.
struct UndoCache {
    explicit UndoCache(SmallCity& game) : city(game.city), scope(game.scheduler) {
        scope.listen(city.events.addMoveToCache, [this](int x, int y, bool) {
            // Only the first state of a tile is kept. The event must therefore come before the
            // tile is changed, or undo() would bring back the edited tile.
            const auto [entry, isNew] = first.try_emplace({x, y}, city.buildings(x, y));
            if (!isNew && entry->second.building.isTree())
                city.buildings(x, y) = entry->second;
        });
    }
    void undo() {
        for (const auto& [at, tile] : first)
            city.buildings(at.first, at.second) = tile;
    }

    City& city;
    std::map<std::pair<int, int>, Building> first;
    // Declared last, so the listener is removed before the map it writes to is destroyed.
    Scope scope;
};

// Turns roads and road bridges into paths and path bridges, so that one table serves both kinds of
// way.
Picture asPaths(Picture picture) {
    for (std::string& row : picture)
        for (char& symbol : row)
            symbol = symbol == 'R' ? 'P' : symbol == '=' ? '-' : symbol;
    return picture;
}

TEST(Ways, TapsChangeThePictureAndCanBeUndone) {
    // Taps are offsets in the picture. In "R~~~t." a tap on the first water tile bridges all three
    // and puts the landing on the tree. In the last case the second bridge would meet the first
    // one, so its tap fills just the one tile.
    const struct {
        const char* what;
        Picture before;
        std::vector<GridPoint> taps;
        Picture after;
    } cases[] = {
        {"lay and lift", {"R.t"}, {{0, 0}, {1, 0}, {2, 0}}, {".RR"}},
        {"a tree comes back", {"t"}, {{0, 0}, {0, 0}}, {"t"}},
        {"and goes again", {"t"}, {{0, 0}, {0, 0}, {0, 0}}, {"R"}},
        {"bridge to the right", {"R~~~t."}, {{1, 0}}, {"R===R."}},
        {"bridge to the left", {"..~~R"}, {{3, 0}}, {".R==R"}},
        {"bridge upwards", {".", "~", "~", "R"}, {{0, 2}}, {"R", "=", "=", "R"}},
        {"one tile is filled", {"R~."}, {{1, 0}}, {"RR."}},
        {"no road, no bridge", {".~~."}, {{1, 0}}, {".R~."}},
        {"two roads, no bridge", {"R~~.", ".R.."}, {{1, 0}}, {"RR~.", ".R.."}},
        {"a house at the landing", {"R~~H"}, {{1, 0}}, {"R==H"}},
        {"a bridge goes whole, with its lone landing", {"RR~~~."}, {{2, 0}, {3, 0}}, {"RR~~~."}},
        {"the landing's tree comes back", {"RR~~t"}, {{2, 0}, {3, 0}}, {"RR~~t"}},
        {"a bridge stops at another",
         {"...R.", "~~~~~", "R~~~~", "....."},
         {{3, 1}, {1, 2}},
         {"...R.", "~~~=~", "RR~=~", "...R."}}};

    for (const auto& [what, before, taps, after] : cases)
        for (const bool isPath : {false, true}) {
            SCOPED_TRACE(what);
            const Picture start = isPath ? asPaths(before) : before;
            SmallCity game(start);
            UndoCache cache(game);
            for (const GridPoint tap : taps)
                (isPath ? addPath : addRoad)(game.city, 10 + tap.x, 10 + tap.y);
            EXPECT_EQ(game.picture(), isPath ? asPaths(after) : after);
            // Undo must restore the landing and the far bridge tiles as well, which were changed
            // without being tapped.
            cache.undo();
            EXPECT_EQ(game.picture(), start);
        }
}

TEST(Ways, BridgePiecesAreNumberedByCoordinate) {
    SmallCity game({"..~~~~R"});
    // The bridge is built from right to left, from the road at x = 16 to a new landing at x = 11.
    // The length counts the four water tiles without the landing.
    const WayResult result = addRoad(game.city, 15, 10);
    EXPECT_TRUE(result.bridgeBuilt);
    EXPECT_EQ(result.length, 4);

    std::vector<std::pair<int, int>> pieces;
    for (int x = 11; x <= 16; ++x)
        pieces.emplace_back(game.tile(x, 10).indexRoad, game.tile(x, 10).indexBridge);
    // The end piece with the lower x has number 3 and the other end 1, although building began at
    // the higher x.
    EXPECT_EQ(pieces, (decltype(pieces){{14, 0}, {52, 3}, {52, 2}, {52, 2}, {52, 1}, {12, 0}}));
}

TEST(Ways, ARefusedBridgeSaysSoAndFillsItsTile) {
    SmallCity game({"R~~~~~~~."});
    game.draw({"R", "~", "~", "~"}, {30, 197});
    // Locks x = 16 to 20 and y = 6 to 10, and with it the far shore at x = 18. The second bridge
    // has no far shore at all, as its water runs to the edge of the map.
    game.lockArea(4, 2);
    Scope scope(game.scheduler);
    std::vector<GridPoint> refusals;
    scope.listen(game.city.events.bridgeRefused, [&](int x, int y) { refusals.push_back({x, y}); });

    addRoad(game.city, 11, 10);
    addRoad(game.city, 30, 198);
    EXPECT_EQ(refusals, (std::vector<GridPoint>{{11, 10}, {30, 198}}));
    EXPECT_EQ(game.picture(), Picture{"RR~~~~~~."});
    EXPECT_FALSE(game.tile(30, 198).isWater);
}

// The view records what the city asks to have drawn. It is declared before the city, so it
// outlives the city that keeps a pointer to it.
TEST(Ways, EveryChangedTileIsRedrawnAndEveryJoinIsCurrent) {
    struct View : MapListener {
        void drawBackground(const Building& tile) override { shown(tile.gridX, tile.gridY) = tile; }
        Grid<Building> shown;
    } view;
    SmallCity game({"........", "..~~~...", "..~~~...", "..~~~...", "........", "........"});
    // Starting from a full copy means that a later difference is a tile that was changed but not
    // redrawn.
    view.shown = game.city.buildings;
    game.city.setListener(&view);

    for (int tap = 0; tap < 400; ++tap) {
        const int x = game.random.between(10, 17);
        const int y = game.random.between(10, 15);
        // A tile that has a way is tapped with its own kind, and an empty one takes turns between
        // path and road.
        const bool isPath = game.tile(x, y).hasWay() ? game.tile(x, y).isPath : tap % 2 == 0;
        (isPath ? addPath : addRoad)(game.city, x, y);

        // Covers 7 to 19 each way, more than the tapped area, because a change also alters the
        // joins of its neighbours.
        for (const GridPoint at : around(13, 13, 6)) {
            const Building& tile = game.city.buildings(at);
            ASSERT_TRUE(view.shown(at) == tile) << "tap " << tap;
            // Bridge tiles carry fixed pieces, not an index worked out from their neighbours.
            if (!tile.hasWay() || tile.isBridge())
                continue;
            const JoinKind kind = tile.isRoad ? JoinKind::Road : JoinKind::Path;
            ASSERT_EQ(tile.isRoad ? tile.indexRoad : tile.indexPath,
                      getJoiningTiles(game.city, at.x, at.y, kind))
                << "tap " << tap;
        }
    }
}

TEST(Ways, PropsAreSetSwappedAndTakenAway) {
    SmallCity game({"RP."});
    // Asking for the level that is already there removes it, so 2 and 2 again gives 0, while 2
    // followed by 3 swaps. The bare tile at x = 12 takes no level.
    for (const auto& [level, expected] : {std::pair{2, 2}, {2, 0}, {2, 2}, {3, 3}, {0, 0}}) {
        for (int x = 10; x <= 12; ++x)
            (x == 11 ? upgradePath : upgradeRoad)(game.city, x, 10, level);
        EXPECT_EQ(game.tile(10, 10).roadLevel, expected);
        EXPECT_EQ(game.tile(11, 10).roadLevel, expected);
        EXPECT_EQ(game.tile(12, 10).roadLevel, 0);
    }
}

TEST(Water, TogglesAndGivesATreeBack) {
    SmallCity game({"t~"});
    UndoCache cache(game);
    EXPECT_TRUE(addWater(game.city, 10, 10));
    EXPECT_FALSE(addWater(game.city, 11, 10));
    EXPECT_EQ(game.picture(), Picture{"~."});
    // This is the second edit of the tile, so the cache puts its tree back. The result tells
    // whether the tile is water now.
    EXPECT_FALSE(addWater(game.city, 10, 10));
    EXPECT_EQ(game.picture(), Picture{"t."});
}

TEST(Buildings, AMoveTakesItsClocksAndItsBoundsAlong) {
    SmallCity game({"R"});
    Building& shop = game.put(30, 30, "c1", 4);
    shop.timeLastYield = 500;
    shop.timeLastXP = 600;
    // The destination comes first and the source second. Afterwards the reference shop names the
    // emptied source tile.
    moveBuildingFrom(game.city, 11, 11, 30, 30);

    const Building& moved = game.tile(11, 11);
    EXPECT_EQ(moved.building, "c1");
    EXPECT_EQ(moved.upgrade, 4);
    EXPECT_EQ(moved.timeLastYield, 500);
    EXPECT_EQ(moved.timeLastXP, 600);
    // The road at (10, 10) touches the new site only at a corner, which is enough.
    EXPECT_TRUE(moved.hasRoad);
    EXPECT_TRUE(game.tile(30, 30) == emptyTile(30, 30));

    EXPECT_EQ(game.put(100, 100, "r3").contentBounds(), (Box{-150, -225, 300, 250}));

    // The shore is the new site's: a move there works at once, and a move away does not.
    game.draw({"~"}, {40, 40});
    game.put(60, 60, "c50");
    moveBuildingFrom(game.city, 41, 41, 60, 60);
    EXPECT_TRUE(game.tile(41, 41).isOnShore);
    EXPECT_EQ(game.tile(41, 41).warning(), Warning::None);
    moveBuildingFrom(game.city, 60, 60, 41, 41);
    EXPECT_EQ(game.tile(60, 60).warning(), Warning::FreshWater);
}

}  // namespace
}  // namespace varnholt::test
