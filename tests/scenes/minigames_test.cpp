/*
 * Plays mini games inside a running level and checks what they leave behind: a city in full view
 * again, and a single score sent to the server. The first test ends a game both during and after
 * the change of scene; the second plays two rounds against a local server and reads the requests
 * it received.
 */
#include "city/view/cityview.h"
#include "core/gamestats.h"
#include "scenes/level/levelcontext.h"
#include "scenes/level/minigames.h"
#include "scenes/level/openoverlay.h"
#include "scenes/level/screenlayers.h"
#include "support/driver/driver.h"
#include "support/folders.h"
#include "support/loopbackserver.h"
#include "utils/ui/scenemanager.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace varnholt::test {
namespace {

TEST(MiniGames, TheCityComesBackHoweverSoonTheGameEnds) {
    const TempFolder home;
    Driver driver(headlessOptions(home.path()));
    driver.run("start flat");
    LevelContext& level = driver.level();
    const Group& world = *level.cityView.layers.masterDisplayGroup;
    const Group& popups = *level.layers.popupDisplayGroup;

    // After 200 ms the city is still fully visible, after 1000 ms it is hidden. Ending the game
    // must lead to the same state from both.
    for (const Millis played : {200ms, 1000ms}) {
        // Set again in both rounds, because starting the game stops the rain.
        level.gameStats.raining = true;
        openOverlay(level, request::CityWarehouse{});
        level.scenes.hideOverlay(result::PlayMiniGame{"d00"});
        driver.wait(played);
        EXPECT_EQ(level.scenes.activeScene(), "minigame.chess");
        EXPECT_FALSE(level.gameStats.raining);
        EXPECT_EQ(world.alpha, played < 500ms ? 1 : 0);
        EXPECT_EQ(popups.alpha, world.alpha);

        level.scenes.hideOverlay(result::EndMiniGame{});
        driver.wait(1s);
        EXPECT_EQ(world.alpha, 1);
        EXPECT_EQ(popups.alpha, 1);
        EXPECT_EQ(level.layers.uiDisplayGroup->alpha, 1);
        EXPECT_EQ(level.layers.screenCaptureDisplayGroup->numChildren(), 0U);
    }
    EXPECT_THAT(driver.failures(), testing::IsEmpty());
}

TEST(MiniGames, OnlyANewBestScoreIsSent) {
    // Answers 404 to everything; the requests are recorded all the same, and that is all the test
    // needs.
    const LoopbackServer server([](const auto&) { return LoopbackServer::Reply{.status = 404}; });
    const TempFolder home;
    RunOptions options = headlessOptions(home.path());
    options.services.server = server.url();
    Driver driver(options);
    driver.run("start flat");
    launchMiniGame(driver.level(), "d0");
    // Only the first round swaps jewels; the second runs out untouched and cannot beat it. Waiting
    // for 1:00 makes sure that the clock of the new round is running, so the next GAME OVER is not
    // the old one.
    for (const char* line : {"wait 500", "swap-jewels 2", "until GAME OVER", "wait 300",
                             "press PLAY", "until 1:00", "until GAME OVER", "wait 300"})
        driver.run(line);

    std::vector<std::string> sent;
    for (const auto& request : server.requests())
        if (request.target.find("setscore.php") != std::string::npos)
            sent.push_back(request.target);
    // One element means that the second round sent nothing. The score is formatted without
    // decimals, as in the address.
    EXPECT_THAT(sent, testing::ElementsAre(testing::EndsWith(
                          fmt::format("score={:.0f}", driver.level().gameStats.score))));
}

}  // namespace
}  // namespace varnholt::test
