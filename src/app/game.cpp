/*
 * Runs start-up as a chain of timed steps: the constructor shows the splash and queues the load, a
 * good load queues the loading screen, and that queues the level. A failed load ends the chain on
 * the splash. The handlers for failures and low memory listen from construction on, so they can
 * run before the record is read and test `hasRecord` before they use it.
 */
#include "app/game.h"

#include "app/options.h"
#include "app/splash.h"
#include "scenes/level/level.h"
#include "scenes/level/meters/meters.h"
#include "utils/ui/loadingscreen.h"

#include <fmt/core.h>

namespace varnholt {

namespace {

constexpr Millis loadDelay = 500ms;
constexpr Millis splashTime = 4s;
constexpr Millis debugSplashTime = 500ms;
constexpr Millis loadingScreenTime = 1500ms;

}  // namespace

Game::Game(Platform& platform, const RunOptions& options)
    : foundation(platform, options.console, options.debug),
      splash(platform.display.stage().add<Splash>(foundation.kit)), _profile(options.profile),
      scope(platform.services.scheduler) {
    scope.listen(platform.services.scheduler.failed,
                 [this](const std::string& text) { reportFailure(text); });
    scope.listen(platform.services.device.lowMemory, [this] { noteLowMemory(); });
    // The load waits 500 ms, which is as long as the splash takes to fade in.
    scope.after(loadDelay, [this] { loadData(); });
}

Game::~Game() = default;

LevelContext* Game::level() {
    return mapScene ? &mapScene->context : nullptr;
}

void Game::loadData() {
    hasRecord = foundation.load();
    if (hasRecord)
        scope.after(context()._debug ? debugSplashTime : splashTime,
                    [this] { showLoadingScreen(); });
    else
        splash->showFailure();
}

void Game::showLoadingScreen() {
    // This has to follow the load, since the rule depends on the `deviceID` in the game's stats.
    applyLoggingRule();
    loadingImage = context().display.stage().add<ui::LoadingScreen>(foundation.kit);
    // The fade starts after 500 ms and ends at 1 s, so the splash is gone before the level is
    // entered at 1.5 s.
    splash->to({.time = 500ms, .delay = 500ms, .alpha = 0, .removeAtEnd = true});
    scope.after(loadingScreenTime, [this] { enterLevel(); });
}

void Game::enterLevel() {
    const GameStats& gameStats = foundation.gameStats;
    const bool isOnline = gameStats._gameOnline && !gameStats._customerDebug;
    foundation.console.print(isOnline ? "playing online" : "playing offline");
    // The exchange hands the loading screen to the level and leaves the handle here empty.
    mapScene = std::make_unique<Level>(context(), std::exchange(loadingImage, nullptr));
    addDebugMeter(mapScene->context, _profile);
}

void Game::applyLoggingRule() {
    Console& console = foundation.console;
    const std::string& gameId = foundation.gameStats.deviceID;
    const bool staysOn = context()._debug || isDeveloperDevice(gameId);
    // The identifier is the player's only credential, so it stays out of ordinary logs.
    if (staysOn)
        console.print("deviceID = " + gameId);
    console.print(fmt::format("{} build = {}  {} running on {}",
                              context()._debug ? "debug" : "production", _buildNumber, _buildCode,
                              context().services.device.platformName()));
    // Silencing comes last, so that the build line above is printed on a player's device too.
    if (!staysOn)
        console.silence();
}

void Game::reportFailure(const std::string& text) {
    foundation.console.print(text);
    if (context()._debug)
        throw std::runtime_error(text);
    // The text is remembered first, so a failure that repeats without a break is sent once: A, A,
    // B, A sends three reports.
    if (std::exchange(lastFailure, text) != text && hasRecord)
        foundation.dataServer.logError(text);
}

void Game::noteLowMemory() {
    if (!hasRecord)
        return;
    GameStats& gameStats = foundation.gameStats;
    // A count that was never set is taken as 0, so the first warning makes it 1.
    gameStats.lowMemoryCount = gameStats.lowMemoryCount.value_or(0) + 1;
    foundation.console.print("low memory warning");
    gameStats.logMessage(foundation.kit.translate("Warning: low memory"), context().services.clock);
}

}  // namespace varnholt
