#include "city/model/editing.h"
#include "scenes/level/tools/rules/clearing.h"
#include "scenes/level/tools/rules/ground.h"
#include "scenes/level/tools/rules/undocache.h"
#include "scenes/level/tools/rules/ways.h"
#include "support/smallcity.h"

#include <gmock/gmock.h>

namespace varnholt::test {
namespace {

using testing::ElementsAre;

/// Pictures start at (10, 10).
struct Edits : SmallCity {
    using SmallCity::SmallCity;
    UndoCache undo{city, scheduler};

    std::vector<Building> snapshot() const {
        return {city.buildings.begin(), city.buildings.end()};
    }
};

/// The numbers of the guide's arm towards higher x; those on water are negative.
std::vector<int> rightArm(const Edits& game, Way way = Way::Road) {
    std::vector<int> counts;
    for (const GuideStep& step : findGuide(game.city, way, SmallCity::origin))
        if (step.direction == Side::Right)
            counts.push_back(step.isWater ? -step.count : step.count);
    return counts;
}

TEST(Guide, GoesAsFarAsAWayCouldBeLaid) {
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"R.tRPH", {1, 2, 3, 4}},
        {"R.~~~.H", {1, -1, -2, -3, 5}},
        {"R.~~H", {1}},
    };
    for (const auto& [row, counts] : cases)
        EXPECT_EQ(rightArm(Edits({row})), counts) << row;

    Edits game({"R"});
    game.lockArea(4, 2);
    EXPECT_THAT(rightArm(game), ElementsAre(1, 2, 3, 4, 5));
}

TEST(Guide, ALineBridgesWaterAndLeavesWhatIsThere) {
    Edits game({"R.Rt~~~..."});
    layLine(game.city, Way::Road, {10, 10}, {18, 10});
    EXPECT_THAT(game.picture(), ElementsAre("RRRR===RR."));
    EXPECT_EQ(game.undo.countAdded(), 7);
}

TEST(Ways, AreRefusedUnderBuildingsAndOnTheOtherKindOfBridge) {
    Edits game({"HR~~.", "P~~.."});
    ASSERT_TRUE(toggleWay(game.city, Way::Road, {12, 10}));
    ASSERT_TRUE(toggleWay(game.city, Way::Path, {11, 11}));
    const auto before = game.snapshot();
    EXPECT_FALSE(toggleWay(game.city, Way::Road, {10, 10}));
    EXPECT_FALSE(toggleWay(game.city, Way::Path, {10, 10}));
    EXPECT_FALSE(toggleWay(game.city, Way::Path, {12, 10}));
    EXPECT_FALSE(toggleWay(game.city, Way::Road, {11, 11}));
    EXPECT_TRUE(game.snapshot() == before);
}

TEST(Undo, ATreeComesBackWithTheSecondTapAndASuppliedHouseStaysSupplied) {
    Edits game({"tH"});
    toggleWay(game.city, Way::Road, {10, 10});
    toggleWay(game.city, Way::Road, {10, 10});
    EXPECT_THAT(game.picture(), ElementsAre("tH"));
    EXPECT_EQ(game.undo.countAdded(), 1);

    toggleTexture(game.city, game.undo, {11, 10}, 3);
    game.tile(11, 10).rt_residential = 77;
    game.undo.redrawFromCache();
    EXPECT_EQ(game.tile(11, 10).groundType, 0);
    EXPECT_EQ(game.tile(11, 10).rt_residential, 77);
    EXPECT_TRUE(game.undo.uiMoves().empty());
}

TEST(Undo, PutsBackEveryTileAndJoinAfterAnyRunOfTaps) {
    const Picture start{"..t..~~..t", ".RRRR~~.P.", ".R.t.~~.P.", ".RPP.~~tP.", "..H..~~..."};
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Edits game(start);
        addRoad(game.city, 15, 11);
        game.settle();
        game.undo.clear();
        const auto before = game.snapshot();

        Random dice(seed);
        for (int tap = 0; tap < 30; ++tap) {
            const GridPoint at{dice.between(10, 19), dice.between(10, 14)};
            if (seed % 3 == 0)
                toggleWater(game.city, at);
            else
                toggleWay(game.city, seed % 3 == 1 ? Way::Road : Way::Path, at);
        }
        game.undo.redrawFromCache();
        EXPECT_TRUE(game.snapshot() == before) << "seed " << seed;
    }
}

TEST(Water, ABlockFollowsItsFirstTapAndSparesWhatIsBuilt) {
    Edits game({"..t.", ".RH."});
    ASSERT_TRUE(toggleWater(game.city, {10, 10}));
    ASSERT_TRUE(editWaterBlock(game.city, {10, 10}, {13, 11}));
    EXPECT_THAT(game.picture(), ElementsAre("~~t~", "~RH~"));
    EXPECT_FALSE(toggleWater(game.city, {11, 11}));

    ASSERT_TRUE(editWaterBlock(game.city, {11, 11}, {10, 10}));
    EXPECT_THAT(game.picture(), ElementsAre("..t~", ".RH~")) << "without a direction it drains";
}

TEST(Blocks, HaveLimitsAndLeaveLockedLandAlone) {
    Edits game;
    game.stats.addingWater = true;
    EXPECT_FALSE(editWaterBlock(game.city, {50, 50}, {75, 69}));
    EXPECT_FALSE(paintBlock(game.city, game.undo, {1, 1}, {46, 46}, 2));
    EXPECT_TRUE(game.undo.uiMoves().empty());

    EXPECT_TRUE(editWaterBlock(game.city, {50, 50}, {74, 69}));
    EXPECT_TRUE(paintBlock(game.city, game.undo, {1, 100}, {200, 100}, 2));
    game.undo.clear();
    game.lockArea(2, 2);
    EXPECT_TRUE(paintBlock(game.city, game.undo, {1, 1}, {45, 45}, 2));
    EXPECT_EQ(game.undo.countAdded(), 45 * 45 - 25 - 1);
}

TEST(Texture, ASecondTapGivesTheEarlierGroundBack) {
    Edits game;
    game.tile(10, 10).groundType = 4;
    toggleTexture(game.city, game.undo, {10, 10}, 0);
    EXPECT_EQ(game.tile(10, 10).groundType, 0);
    toggleTexture(game.city, game.undo, {10, 10}, 0);
    EXPECT_EQ(game.tile(10, 10).groundType, 4);

    toggleTexture(game.city, game.undo, {11, 10}, 0);
    EXPECT_EQ(game.undo.uiMoves().size(), 1U) << "plain ground on plain ground is no change";
}

TEST(Props, ABlockTogglesAndUpgradeAllFillsOnlyTheGaps) {
    Edits game({"RRR~~.P"});
    addRoad(game.city, 13, 10);
    game.tile(11, 10).roadLevel = 5;
    const auto levels = [&] {
        std::vector<int> found;
        for (int x = 10; x <= 16; ++x)
            found.push_back(game.tile(x, 10).roadLevel);
        return found;
    };

    upgradeWays(game.city, Way::Road, {10, 10, 13, 10}, 5, {10, 10});
    EXPECT_THAT(levels(), ElementsAre(0, 0, 5, 0, 0, 0, 0));
    upgradeAllWays(game.city, Way::Road, 7);
    EXPECT_THAT(levels(), ElementsAre(7, 7, 5, 0, 0, 7, 0));
    EXPECT_FALSE(hasWayWithoutProps(game.city, Way::Road));
    EXPECT_TRUE(hasWayWithoutProps(game.city, Way::Path));
}

TEST(Bulldozer, TakesWholeBridgesAndTheStumpsThatItLeaves) {
    Edits game({"RRR~~~..", "..tH...."});
    addRoad(game.city, 13, 10);
    const TileArea area{12, 10, 13, 11};
    const std::vector<GridPoint> tiles = tilesToBulldoze(game.city, area);
    EXPECT_EQ(tiles.size(), 6U);
    bulldoze(game.city, tiles, area);
    EXPECT_THAT(game.picture(), ElementsAre("RR.~~~..", "...H...."));
}

}  // namespace
}  // namespace varnholt::test
