/*
 * Plays a headless game on a flat map and checks what the level does with taps, keys, passing time
 * and the answers of pop-ups. Script lines go to the driver, which gathers their failures for
 * TearDown; other things are set or read through level and stats, which refer to that same running
 * game. The tests of the columns compare pictures instead: parts of the HUD are captured one at a
 * time, turned into a flag for each pixel and laid over each other.
 */
#include "city/model/city.h"
#include "city/view/cityview.h"
#include "core/gamestats.h"
#include "platform/display/bitmap.h"
#include "platform/display/picture.h"
#include "platform/platform.h"
#include "scenes/level/camera.h"
#include "scenes/level/hud/badge.h"
#include "scenes/level/hud/bottombar.h"
#include "scenes/level/hud/hud.h"
#include "scenes/level/hud/messagebar.h"
#include "scenes/level/levelcontext.h"
#include "scenes/level/screenlayers.h"
#include "support/driver/driver.h"
#include "support/folders.h"
#include "utils/ui/overlay.h"
#include "utils/ui/scenemanager.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace varnholt::test {
namespace {

struct BlankOverlay : Overlay {
    explicit BlankOverlay(CityContext& game) : Overlay(game, "blank") {
        // Gives the pop-up a capture of the screen behind it, which closing has to clear away
        // again.
        game.mapScene.setScreenCapture();
    }
};

struct OnTheMap : testing::Test {
    static LevelContext& start(Driver& driver) {
        driver.run("start flat 3");
        return driver.level();
    }
    void play(const std::vector<std::string>& lines) {
        for (const std::string& line : lines)
            driver.run(line);
    }
    void answer(OverlayResult result) {
        level.scenes.showOverlay<BlankOverlay>(level);
        level.scenes.hideOverlay(std::move(result));
    }
    long screenshots() const {
        // With the error code, a folder that is missing or cannot be read gives the end iterator
        // and so a count of 0, not an exception.
        std::error_code none;
        return std::distance(std::filesystem::directory_iterator(home.path() / "pictures", none),
                             {});
    }
    void TearDown() override { EXPECT_THAT(driver.failures(), testing::IsEmpty()); }

    // The order of these members matters: the driver needs the folder, level needs the driver and
    // runs the start script, and stats needs level. The references are bound once; a later start
    // does not bind them anew.
    TempFolder home;
    Driver driver{headlessOptions(home.path())};
    LevelContext& level = start(driver);
    GameStats& stats = level.gameStats;
};

TEST_F(OnTheMap, TheClockTicksAndAFrameOfNoTimeHasAFrameRate) {
    const double before = stats.gameTime;
    driver.wait(10s);
    EXPECT_NEAR(stats.gameTime - before, 10, 1);
    EXPECT_EQ(stats.avgFPS, 30);
    level.services.scheduler.advance(0ms);
    EXPECT_EQ(stats.avgFPS, 1000);
}

TEST_F(OnTheMap, IncomeIsCollectedButNotWhileAToolIsInHand) {
    play({"put 100 100 c1"});
    Building& shop = level.city.buildings(100, 100);
    // Moves the last yield back by one full period, so the shop has income to collect at once.
    shop.timeLastYield -= shop.spec().timeToYield;
    stats.incomeMulitplier = 1;

    level.interaction.uiMode = UiMode::Heatmap;
    driver.wait(20s);
    EXPECT_EQ(stats.totalValueCollectFromCommercial, 0);
    level.interaction.uiMode = UiMode::None;
    play({"await record.totalValueCollectFromCommercial > 0", "wait 14000"});
    EXPECT_GT(stats.lastThirtyDays.income.day(1), shop.spec().yield);
}

TEST_F(OnTheMap, TheTradeIsSettledEveryFiveMinutes) {
    driver.wait(2s);
    stats.trade.power.buying = 10;
    // 2 s and 290 s make 292, just short of the 300 s at which trade is settled.
    driver.wait(290s);
    EXPECT_EQ(stats.trade.power.totalPurchased, 0);
    stats.trade.power.buying = 10;
    play({"until resources purchased: $30"});
    EXPECT_EQ(stats.trade.power.totalPurchased, 10);
}

TEST_F(OnTheMap, ATradeThatTheMoneyFallsShortOfIsStillSettledOnce) {
    play({"run steps/street", "wait 2000"});
    stats.trade.power.selling = 5;
    stats.trade.water.buying = 2;
    stats.trade.food.buying = 1000;
    driver.wait(290s);
    // Set only now, so that nothing earned in the 290 s before can pay for the food.
    stats.setMoney(20);
    driver.wait(10s);
    EXPECT_EQ(stats.trade.food.buying, 0);
    // A second settlement would have made these two totals 10 and 4.
    EXPECT_EQ(stats.trade.power.totalSold, 5);
    EXPECT_EQ(stats.trade.water.totalPurchased, 2);
    EXPECT_EQ(stats.trade.water.buying, 2);
}

TEST_F(OnTheMap, AWarningOnTheMessageBarLeadsToTheFirstBuildingThatHasIt) {
    play({"put 60 70 r1", "put 80 20 r1", "recalculate", "look 100 100 1.5"});
    level.messageBar.addMessage("smile", 5s, HappinessIcon{});
    play({"press smile", "expect camera.x == 100"});
    level.messageBar.addMessage("roads", 5s, Warning::Road);
    // Unlike the smile, which left the camera alone, a road warning moves it to the house placed
    // first and takes the zoom from 1.5 back to 0.9.
    play({"hides smile", "press roads", "hides roads", "expect camera.x == 60",
          "expect camera.y == 70", "expect camera.zoom == 0.9"});
}

TEST_F(OnTheMap, UnderAnOverlayTheCameraRestsAndEscapeBringsTheMapBack) {
    level.scenes.showOverlay<BlankOverlay>(level);
    level.hud.fadeBars(0);
    // Neither the drag, the wheel nor the arrow key may move the camera. Escape then closes the
    // overlay and must not ask about quitting as well.
    play({"wait 300", "drag 700 270 300 270", "wheel 480 270 3", "key up 200",
          "expect camera.x == 100", "expect camera.zoom == 0.9", "key escape",
          "expect overlay == \"\"", "hides quit your game?"});
    EXPECT_EQ(level.cityView.layers.masterDisplayGroup->alpha, 1);
    EXPECT_EQ(level.layers.screenCaptureDisplayGroup->numChildren(), 0U);
    // The bars come back by a fade, and the HUD cannot be used until it is over.
    EXPECT_FALSE(level.hud.canUseHud());
    driver.wait(300ms);
    EXPECT_TRUE(level.hud.canUseHud());
    EXPECT_EQ(level.hud.uiBottomButtons->alpha, 1);
}

TEST_F(OnTheMap, AButtonThatIsHeldWhileSomethingCoversItDoesNothing) {
    play({"down 0 231 505"});
    level.scenes.showOverlay<BlankOverlay>(level);
    play({"up 0 231 505", "expect uiMode != heatmap", "key escape", "wait 300"});

    play({"down 0 40 502", "set xp 1000000", "until CONGRATULATIONS", "up 0 40 502"});
    EXPECT_FALSE(level.scenes.isOverlay());
}

TEST_F(OnTheMap, AnUnknownBuildingInAnAnswerPlacesNothingAndBringsTheBarsBack) {
    for (const OverlayResult& result :
         {OverlayResult(result::AddFromWarehouse{.building = "x9"}),
          OverlayResult(result::BuildingFromNotification{.building = "x9"})}) {
        // Hidden at once, so that the alpha of 1 below has to come from handling the answer.
        level.hud.fadeBars(0, 0ms);
        answer(result);
        play({"wait 300", "expect uiMode == \"\""});
        EXPECT_EQ(level.hud.uiBottomButtons->alpha, 1);
    }
}

TEST_F(OnTheMap, AHardResetStartsPlayOnANewIslandAtLevelOne) {
    play({"put 100 100 r1", "icon eye"});
    answer(result::Reset{.mode = result::Reset::Mode::Hard});
    play({"until calculating", "key escape", "hides quit your game?", "start", "wait 500",
          "shows 1", "hides configuring dynamic landscape...", "expect record.resetCount == 1"});
    EXPECT_FALSE(stats.buildingsHidden);
    // The tile is still empty after a restart, so the old island does not come back from a saved
    // game.
    play({"restart", "start", "expect tile.100.100.building == \"\""});
}

TEST_F(OnTheMap, TheEnhancedEyeToolStepsThroughItsCategories) {
    stats.enhancedEyeTool = true;
    level.mapScene.setEyeTool();
    play({"icon eye-with-categories", "wait 200", "shows all", "icon eye-with-categories"});
    EXPECT_EQ(stats.buildingsHidden_Show, "residential");
    play({"press residential", "wait 200", "hides residential"});
    // A full round takes ten taps: buildings are hidden after the first and shown again after the
    // tenth. The check comes before the tap, hence false for tap 1 and true for 2 to 10.
    for (int tap = 1; tap <= 10; ++tap) {
        EXPECT_EQ(stats.buildingsHidden, tap > 1);
        driver.run("icon eye-with-categories");
    }
    EXPECT_FALSE(stats.buildingsHidden);
}

TEST_F(OnTheMap, OnlyLeavingWaitsForPlayAndAScreenshotIsAnnouncedOnlyWhenItWasWritten) {
    stats.canOnFrame = false;
    // With canOnFrame off, Escape does not ask its question, but the space key still takes a
    // screenshot.
    play({"key escape", "wait 300", "hides @Quit your game?", "key space"});
    EXPECT_EQ(screenshots(), 1);
    EXPECT_FALSE(stats.canOnFrame);

    stats.canOnFrame = true;
    play({"wait 1000", "icon more", "icon screenshot", "until screenshot saved", "wait 5000"});
    EXPECT_EQ(screenshots(), 2);

    // A plain file of the same name makes the writing fail, so the announcement must stay away.
    std::filesystem::remove_all(home.path() / "pictures");
    ASSERT_TRUE(replaceFile(home.path() / "pictures", "a file in the folder's place"));
    play({"icon more", "icon screenshot", "wait 500", "hides screenshot saved"});
}

TEST_F(OnTheMap, ADesktopThatOpensNoPageIsToldOfOnceARun) {
    Signal<>& cannotOpen = level.services.device.cannotOpen;
    // Two signals in a row must give one pop-up, and the third, after it was closed, must give
    // none.
    cannotOpen.emit();
    cannotOpen.emit();
    play({"wait 300", "shows no web browser or mail program", "press CLOSE", "wait 300",
          "hides no web browser or mail program"});
    cannotOpen.emit();
    play({"wait 300", "hides no web browser or mail program"});
}

TEST_F(OnTheMap, WhereItIsOfferedADoubleTapZoomsInAndOut) {
    // The double tap is off at first, so these two do nothing. The wait keeps them from pairing
    // with the next ones.
    play({"tap 480 243", "tap 480 243", "expect camera.zoom == 0.9", "wait 500"});
    level.camera.zoomsOnDoubleTap = true;
    const Group& clouds = *level.cityView.layers.cloudDisplayGroup;
    play({"tap 480 243", "tap 480 243", "expect camera.zoom == 2"});
    EXPECT_EQ(clouds.alpha, 0);
    // Taps 400 ms apart are no pair; the third follows the second at once, makes one with it and
    // zooms out.
    play({"tap 480 243", "wait 400", "tap 480 243", "expect camera.zoom == 2", "tap 480 243",
          "expect camera.zoom == 0.45"});
    EXPECT_EQ(clouds.alpha, 1);
}

TEST_F(OnTheMap, TheNewBuildingsBadgeStaysAsItIsAtLevelOneAndInTheTutorial) {
    BottomBar& bar = *level.hud.uiBottomButtons;
    const Vec2 build = bar.button(Icon::Build)->localToContent({});
    const Badge* badge = nullptr;
    const std::function<void(Node&)> search = [&](Node& node) {
        if (const auto* found = dynamic_cast<const Badge*>(&node);
            found && (!badge || (found->localToContent({}) - build).length() <
                                    (badge->localToContent({}) - build).length()))
            badge = found;
        if (const Group* group = node.asGroup())
            for (const Handle<Node>& child : group->children())
                search(*child);
    };
    search(bar);
    ASSERT_TRUE(badge);

    bar.updateNewBuildingsBadge();
    const int shown = badge->count();
    ASSERT_GT(shown, 0);
    // The count must not move at level 1, nor at level 4 while firstLoad is set.
    for (const auto& [grade, isTutorial] : {std::pair{1, false}, {4, true}}) {
        stats.level = grade;
        stats.firstLoad = isTutorial;
        bar.updateNewBuildingsBadge();
        EXPECT_EQ(badge->count(), shown) << grade;
        EXPECT_TRUE(badge->isShown()) << grade;
    }
}

/// Where it draws anything at all, each pixel of the window.
std::vector<bool> inkedPixels(Display& display, Node& node) {
    // The node is captured on a transparent ground, so an alpha above 0 marks what was drawn. The
    // flags run row by row: in a window 960 wide, pixel (3, 2) is number 2 * 960 + 3 = 1923.
    const Bitmap pixels = display.captureOnScreen(node, Colour{0, 0, 0, 0})->pixels();
    std::vector<bool> inked(static_cast<std::size_t>(pixels.width() * pixels.height()));
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            inked[static_cast<std::size_t>(y * pixels.width() + x)] = pixels.at(x, y).a > 0;
    return inked;
}

TEST_F(OnTheMap, AnOpenColumnKeepsClearOfTheTopBarOnEveryShapeOfWindow) {
    const std::vector<std::pair<int, int>> windows{
        {960, 540}, {1024, 768}, {1280, 720}, {1920, 1080}, {2400, 1080}};
    for (const auto& [width, height] : windows) {
        driver.run(fmt::format("resize {} {}", width, height));
        const std::vector<bool> topBar = inkedPixels(level.display, *level.hud.uiTopButtons);
        for (const auto& [name, top] :
             {std::pair{"tools", Icon::Road}, std::pair{"more", Icon::Notifications}}) {
            // The tap on the map closes the column left open by the round before.
            play({"tap 480 270", fmt::format("icon {}", name)});
            Group& column = *level.hud.uiBottomButtons->button(top)->parent();
            ASSERT_EQ(column.alpha, 1) << name;
            // The screen that it dims is not the column.
            const Handle<Node> dimmer = column.children().front();
            dimmer->isVisible = false;
            const std::vector<bool> drawn = inkedPixels(level.display, column);
            dimmer->isVisible = true;

            // Not even the soft edges of the two may meet, nor lie side by side.
            int touching = 0;
            // Looks at the pixel and its eight neighbours in the top bar, so touching counts
            // meeting pairs, not pixels. The outermost rows and columns are left out to keep the
            // neighbours inside the picture.
            for (int y = 1; y + 1 < height; ++y)
                for (int x = 1; x + 1 < width; ++x)
                    if (drawn[static_cast<std::size_t>(y * width + x)])
                        for (int dy = -1; dy <= 1; ++dy)
                            for (int dx = -1; dx <= 1; ++dx)
                                touching +=
                                    topBar[static_cast<std::size_t>((y + dy) * width + x + dx)];
            EXPECT_EQ(touching, 0) << name << " at " << width << "x" << height;
        }
    }
}

/// What it shows of itself, with its groups: a capture draws it even where it is hidden.
std::vector<bool> shownPixels(Display& display, Node& node) {
    // One hidden or fully transparent group on the way up hides the node too. The result is then
    // all false but of full size, so it can still be compared pixel by pixel.
    for (const Node* link = &node; link; link = link->parent())
        if (!link->isVisible || link->alpha <= 0)
            return std::vector<bool>(inkedPixels(display, node).size());
    return inkedPixels(display, node);
}

TEST_F(OnTheMap, TheOpenToolsColumnHidesTheSuggestionsBesideIt) {
    // The strip lies at the back of the bottom bar.
    const Handle<Node> strip = level.hud.uiBottomButtons->children().front();
    for (const auto& [width, height] : {std::pair{960, 540}, {1024, 768}, {2400, 1080}}) {
        play({fmt::format("resize {} {}", width, height), "wait 3000"});
        // Without this, a strip that is not drawn at all would pass the check below.
        ASSERT_THAT(shownPixels(level.display, *strip), testing::Contains(true));

        play({"icon tools"});
        Group& column = *level.hud.uiBottomButtons->button(Icon::Road)->parent();
        const Handle<Node> dimmer = column.children().front();
        dimmer->isVisible = false;
        const std::vector<bool> drawn = inkedPixels(level.display, column);
        dimmer->isVisible = true;
        const std::vector<bool> suggestions = shownPixels(level.display, *strip);
        long both = 0;
        for (std::size_t pixel = 0; pixel < drawn.size(); ++pixel)
            both += drawn[pixel] && suggestions[pixel];
        EXPECT_EQ(both, 0) << width << "x" << height;

        play({"tap 480 270"});
        EXPECT_THAT(shownPixels(level.display, *strip), testing::Contains(true));
    }
}

}  // namespace
}  // namespace varnholt::test
