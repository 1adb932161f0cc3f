/*
 * Opens the build menu from a building card, for an advert and in the tutorial, by calling the
 * game's functions where a script has no line for it. The fixture starts a flat city of level 5; a
 * test sets up the state directly and then drives the screen with script lines. Failed lines are
 * collected by the driver and checked when the fixture is destroyed.
 */
#include "core/gamestats.h"
#include "scenes/level/levelcontext.h"
#include "scenes/level/openoverlay.h"
#include "scenes/shared/buildingdetail.h"
#include "support/driver/driver.h"
#include "support/folders.h"
#include "utils/ui/scenemanager.h"

#include <gmock/gmock.h>

namespace varnholt::test {
namespace {

/// The ways into the build menu that a script cannot take on its own.
struct MenuOpening : testing::Test {
    MenuOpening() { driver.run("start flat 5"); }
    ~MenuOpening() override { EXPECT_THAT(driver.failures(), testing::IsEmpty()); }

    void play(std::initializer_list<const char*> lines) {
        for (const char* line : lines) {
            // Waits before the line, not after it, so an overlay opened just before has time to
            // appear, and a test can act right after its last line.
            driver.wait(300ms);
            driver.run(line);
        }
    }

    TempFolder home;
    Driver driver{headlessOptions(home.path())};
};

TEST_F(MenuOpening, ShowMeFindsATreeWhateverWasRemembered) {
    LevelContext& level = driver.level();
    level.gameStats.buildingMenu = {.lastSearch = "house", .hideLocked = true};
    openOverlay(level, request::CityWarehouse{});
    const auto screen = level.display.stage().addGroup();

    showBuildingDetail(level, *screen, "t1");
    play({"shows $2,800", "tap 300 270", "hides SHOW ME"});

    showBuildingDetail(level, *screen, "t1");
    play({"press SHOW ME"});
    // The card's parent goes before any time has passed since the press, so the way to the menu
    // must not depend on it.
    screen->remove();
    play({"expect overlay == addbuilding", "shows trees", "press BUILD", "icon tick",
          "expect tile.100.100.building == t1"});
}

TEST_F(MenuOpening, AnAdvertUnlocksAndLeavesNothingOfTheMenu) {
    LevelContext& level = driver.level();
    level.gameStats._gameOnline = true;
    level.gameStats.buildingMenu.lastSearch = "stock";
    // Declared before the scope, because the listener writes to it by reference.
    OverlayResult answer;
    Scope scope(level.display.scheduler());
    scope.listen(level.scenes.overlayEnded,
                 [&](const std::string&, const OverlayResult& given) { answer = given; });

    // The blanks around the name must be gone in the answer and in the record.
    openOverlay(level, request::AddBuilding{.building = " g13 "});
    play({"press UNLOCK", "press free"});
    EXPECT_EQ(std::get<result::ShowVideoAd>(answer).building, "g13");
    EXPECT_FALSE(level.scenes.isOverlay());
    EXPECT_THAT(level.gameStats.savedRecord, testing::HasSubstr("g13|"));
    EXPECT_EQ(level.gameStats.totalGoldSpentOnUnlocking, 0);
}

TEST_F(MenuOpening, TheTutorialOffersOneCategoryAndNoDragging) {
    LevelContext& level = driver.level();
    level.gameStats.firstLoad = true;
    // At this step the menu has neither a close button nor a chevron, and the upward drag must
    // leave it open.
    level.gameStats.tutorialStep = 6;
    openOverlay(level, request::AddBuilding{});
    play({"shows build a business", "hides-image close", "hides-image chevrondown",
          "drag 70 440 70 300", "expect overlay == addbuilding", "shows BUILD"});
}

}  // namespace
}  // namespace varnholt::test
