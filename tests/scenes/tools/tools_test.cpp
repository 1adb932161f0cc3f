// The tools in the running game, for what no script can reach through the screens.

#include "city/model/city.h"
#include "city/model/mapsaver.h"
#include "city/model/savedmap.h"
#include "city/view/cityview.h"
#include "core/constants.h"
#include "core/gamestats.h"
#include "platform/display/display.h"
#include "platform/display/text.h"
#include "scenes/level/hud/hud.h"
#include "scenes/level/hud/messagebar.h"
#include "scenes/level/levelcontext.h"
#include "scenes/level/screenlayers.h"
#include "scenes/level/tools/tools.h"
#include "support/driver/driver.h"
#include "support/folders.h"

#include <gmock/gmock.h>

namespace varnholt::test {
namespace {

struct MapTools : testing::Test {
    MapTools() { play({"start flat 60", "look 100 100"}); }
    void TearDown() override { EXPECT_THAT(driver.failures(), testing::IsEmpty()); }

    void play(std::initializer_list<const char*> lines) {
        for (const char* line : lines)
            driver.run(line);
    }
    LevelContext& level() { return driver.level(); }
    GameStats& stats() { return level().gameStats; }
    void place(std::string_view id, const Origin& origin = {}, std::optional<Vec2> dragPoint = {}) {
        level().tools.startPlacingBuilding(id, origin, dragPoint);
        driver.step();
    }

    TempFolder home;
    Driver driver{headlessOptions(home.path())};
};

TEST_F(MapTools, RapidBuildSavesWheneverNoRepeatFollows) {
    stats().rapidBuild = true;
    stats().setGold(500);
    place("i29");
    play({"icon tick", "expect uiMode == \"\"", "await saved.100.100.building == i29"});

    play({"look 110 110"});
    place("r1");
    play({"icon tick", "expect uiMode == building", "icon tick", "icon cross",
          "await saved.111.110.building == r1", "expect saved.112.110.building == \"\""});

    // The chain ends on a copy that cannot be paid, and is saved two seconds later.
    play({"look 120 120", "set money 13000"});
    place("r1");
    play({"icon tick", "expect uiMode == \"\"", "wait 2800",
          "expect saved.120.120.building == \"\"", "await saved.120.120.building == r1"});
}

TEST_F(MapTools, ASaveHoldsNoGhostAndLosesNoBuildingThatIsBeingMoved) {
    place("r1");
    level().mapSaver.saveMapNow();
    play({"expect saved.100.100.building == \"\"", "icon tick", "tap-tile 100 100",
          "down-tile 100 100", "move-tile 103 100"});
    level().mapSaver.saveMapNow();
    play({"expect saved.100.100.building == r1", "expect saved.103.100.building == \"\""});
}

TEST_F(MapTools, ASaveUnderWayDoesNotMissABuildingThatMovesBehindIt) {
    play({"put 100 100 r1", "tap-tile 100 100", "tap-tile 100 100", "tap-tile 20 100"});
    level().mapSaver.saveMap();
    play({"wait 300", "icon tick"});
    driver.waitUntil([&] { return loadSavedMap(level().savedFiles).has_value(); }, "the save");
    play({"expect saved.20.100.building == r1"});
}

TEST_F(MapTools, AnAdvertUnlocksLandOnceAndForNothing) {
    stats().unlockedAreas.setUnlocked(20, 20, false);
    level().city.rebuildIsTileLocked();
    stats()._gameOnline = true;
    const GameStats before = stats();
    play({"tap-tile 98 98", "icon advert", "tap-tile 98 98", "hides expand into this area?",
          "await tile.98.98.isLocked == false"});
    EXPECT_EQ(stats().citySize, before.citySize + 1);
    EXPECT_EQ(stats().adsShownToUnlockLand, 1);
    EXPECT_GE(stats().getMoney(), before.getMoney());
}

/// The first shown text in the tree that begins with `start`.
const Text* findTextStarting(const Node& node, std::string_view start) {
    if (!node.isVisible || node.alpha <= 0)
        return nullptr;
    if (const auto* text = dynamic_cast<const Text*>(&node))
        return text->text().starts_with(start) ? text : nullptr;
    if (const Group* group = const_cast<Node&>(node).asGroup())
        for (const Handle<Node>& child : group->children())
            if (const Text* found = findTextStarting(*child, start))
                return found;
    return nullptr;
}

/// Whether `upper` is drawn after `lower`, and so covers it.
bool isDrawnAbove(const Node& upper, const Node& lower) {
    const auto lineOf = [](const Node& node) {
        std::vector<const Node*> line{&node};
        while (line.back()->parent())
            line.push_back(line.back()->parent());
        return std::vector(line.rbegin(), line.rend());
    };
    const std::vector<const Node*> up = lineOf(upper);
    const std::vector<const Node*> low = lineOf(lower);
    std::size_t shared = 0;
    while (shared < up.size() && shared < low.size() && up[shared] == low[shared])
        ++shared;
    if (shared == 0 || shared == up.size() || shared == low.size())
        return false;
    const std::vector<Handle<Node>> siblings =
        const_cast<Node*>(up[shared - 1])->asGroup()->children();
    const auto slotOf = [&siblings](const Node* child) {
        return std::ranges::find_if(siblings,
                                    [child](const Handle<Node>& node) { return &*node == child; }) -
               siblings.begin();
    };
    return slotOf(up[shared]) > slotOf(low[shared]);
}

TEST_F(MapTools, AToolsHelpCoversTheRewardThatCameJustBefore) {
    level().messageBar.addMessage("a reward came", 6s);
    level().hud.animateResourcesIcon(Currency::Money, 10);
    play({"icon tools", "wait 300", "icon road", "wait 300", "pick info", "wait 300"});
    const Text* help = findTextStarting(level().display.stage(), "tap on the grid where");
    ASSERT_NE(help, nullptr);
    // The message bar and the flying coins, and the fireworks.
    EXPECT_TRUE(isDrawnAbove(*help, *level().layers.uiDisplayGroup));
    EXPECT_TRUE(isDrawnAbove(*help, *level().layers.popupDisplayGroup));
}

TEST_F(MapTools, AToolsHelpKeepsItsPlaceByTheWindowsCornerWhenTheWindowChanges) {
    play({"icon tools", "wait 300", "icon road", "wait 300", "pick info", "wait 300"});
    const auto fromCorner = [&] {
        const Text* help = findTextStarting(level().display.stage(), "tap on the grid where");
        const Box window = driver.display().viewport().visible();
        return help ? help->localToContent({}) - Vec2{window.x, window.bottom()} : Vec2{1e9, 1e9};
    };
    const Vec2 before = fromCorner();
    for (const char* shape : {"resize 2400 1080", "resize 1024 768"}) {
        play({shape, "wait 100"});
        EXPECT_NEAR(fromCorner().x, before.x, 0.5) << shape;
        EXPECT_NEAR(fromCorner().y, before.y, 0.5) << shape;
    }
}

TEST_F(MapTools, ThePriceStandsRightOfTheBarsMiddleWithItsCaptionAboveAndLeftOfIt) {
    place("r1");
    for (const char* shape : {"resize 960 540", "resize 1920 810", "resize 1024 768"}) {
        play({shape, "wait 100"});
        const Text* caption = findTextStarting(level().display.stage(), "cost");
        ASSERT_NE(caption, nullptr);
        const Text* price = nullptr;
        for (const Handle<Node>& sibling : caption->parent()->children())
            if (const auto* text = dynamic_cast<const Text*>(&*sibling);
                text && text->text().starts_with("$"))
                price = text;
        ASSERT_NE(price, nullptr);
        const Box window = driver.display().viewport().visible();
        const Vec2 middle{window.x + window.width / 2, window.bottom() - _iconSize / 2};
        const auto leftMiddle = [&](const Text& text) {
            const Box box = text.contentBounds();
            return Vec2{box.x, box.y + box.height / 2} - middle;
        };
        const double wider = (window.width - 960) / 2;
        EXPECT_NEAR(leftMiddle(*caption).x, 55 + wider, 0.5) << shape;
        EXPECT_NEAR(leftMiddle(*caption).y, -15, 0.5) << shape;
        EXPECT_NEAR(leftMiddle(*price).x, 110 + wider, 0.5) << shape;
        EXPECT_NEAR(leftMiddle(*price).y, 4, 0.5) << shape;
    }
}

TEST_F(MapTools, TheGhostFadesEachNeighbourByItsNearestRingButNotTheOneUnderItsAnchor) {
    stats().buildingAlpha = 0.5;
    play({"put 102 100 r1", "put 105 100 r1", "put 107 100 r1"});
    const auto alphas = [&] {
        std::vector<double> seen;
        for (const int x : {102, 105, 107})
            seen.push_back(level().cityView.tile(x, 100).buildingGraphic->alpha);
        return seen;
    };
    place("r1");
    play({"tap-tile 100 100"});
    // Two rings away, five (raised above the transparency that it had) and seven.
    EXPECT_THAT(alphas(), testing::ElementsAre(0.4, testing::DoubleEq(5.0 / 6), 0.5));
    play({"down-tile 100 100", "move-tile 102 100"});
    EXPECT_THAT(alphas(), testing::ElementsAre(0.5, 0.5, testing::DoubleEq(5.0 / 6)));
    play({"move-tile 100 120", "up-tile 100 120"});
    EXPECT_THAT(alphas(), testing::ElementsAre(0.5, 0.5, 0.5));
}

TEST_F(MapTools, UnderTheEyeToolANewBuildingIsAFootprintThatOpensItsScreen) {
    level().tools.applyEyeTool(true, "");
    place("r1");
    play({"icon tick", "wait 300", "shows-image eyetoolgrid1", "tap-tile 100 100",
          "expect overlay == buildinginfo"});
}

TEST_F(MapTools, AGhostDraggedInBeyondTheCornerStaysOnTheMapAndLetsGoOfTheCamera) {
    play({"look 1 1"});
    place("g13", origin::Reward{7}, Vec2{480, 100});
    EXPECT_FALSE(level().interaction.touchHasSelection) << "the finger was lifted already";
    play({"icon tick", "expect tile.3.3.building == g13"});
}

TEST_F(MapTools, WhatCannotBePlacedBringsTheBarsBack) {
    for (const char* id : {"nothing-like-it", "padlock", "", "i38"}) {
        level().hud.fadeBars(0, 0ms);
        place(id, origin::Reward{7});
        driver.wait(200ms);
        EXPECT_FALSE(level().interaction.hasTool()) << id;
        EXPECT_EQ(level().hud.uiBottomButtons->alpha, 1) << id;
    }
    play({"shows must be placed on water"});
    EXPECT_EQ(stats().notificationsCollected, "");
}

TEST_F(MapTools, AMoveThatIsGivenUpLeavesEveryBuildingAsItLooked) {
    play({"put 100 100 r1", "put 102 100 r18", "tap-tile 100 100", "down-tile 100 100",
          "move-tile 102 101", "move-tile 102 100", "suspend", "resume"});
    EXPECT_EQ(level().cityView.tile(100, 100).buildingGraphic->alpha, 1);
    EXPECT_EQ(level().cityView.tile(102, 100).buildingGraphic->alpha, 1);
    EXPECT_FALSE(level().interaction.touchHasSelection);
}

TEST_F(MapTools, EveryFifthFireOfAVisitPaysGold) {
    play({"put 100 100 r1"});
    stats().myMap = false;
    stats().otherCityFires_Today = 3;
    const Purse before = stats();
    for (int fire = 0; fire < 2; ++fire) {
        level().city.buildings(100, 100).isOnFire = true;
        play({"tap-tile 100 100", "expect tile.100.100.isOnFire == false"});
    }
    EXPECT_EQ(stats().getMoney(), before.getMoney() + 10'000);
    EXPECT_EQ(stats().getGold(), before.getGold() + 1);

    play({"tap-tile 100 100", "tap-tile 100 100", "wait 200", "shows simple house",
          "hides-image images/icons.png#5", "expect uiMode == \"\""});
}

}  // namespace
}  // namespace varnholt::test
