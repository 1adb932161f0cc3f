/*
 * Takes the game from a covered screen into play. At start-up it polls until the record has
 * arrived, checks its version and asks for the own map, while a bar follows the loading steps.
 * `playGameNow` then branches on `loadingImage`: with one, `uncover` fades it out and brings up
 * the interface; without one, `changeCity` shows the other city. Both paths meet in `zoomIn`, and
 * `handOver` gives control back when the zoom ends.
 */
#include "scenes/level/playstart.h"

#include "city/model/city.h"
#include "city/model/goals.h"
#include "city/view/cityview.h"
#include "core/console.h"
#include "core/gamestats.h"
#include "core/server/dataserver.h"
#include "platform/display/display.h"
#include "platform/display/transition.h"
#include "platform/services/services.h"
#include "scenes/addbuilding/addbuilding.h"
#include "scenes/level/camera.h"
#include "scenes/level/guide/tutorial.h"
#include "scenes/level/hud/hud.h"
#include "scenes/level/levelcontext.h"
#include "scenes/level/loop/mainloop.h"
#include "scenes/level/notices.h"
#include "scenes/level/online/visits.h"
#include "scenes/level/ownmap.h"
#include "scenes/level/screenlayers.h"
#include "scenes/level/tools/tools.h"
#include "utils/admanager.h"
#include "utils/sfx.h"
#include "utils/ui/bars.h"
#include "utils/ui/loadingscreen.h"
#include "vehicles/ambientlife.h"

#include <fmt/core.h>

namespace varnholt {

namespace {

constexpr double openingZoom = 0.6;
constexpr Millis openingTime = 750ms;
constexpr Millis incomeDelay = 2500ms;
constexpr double gridLinesAlpha = 0.25;

void tallyGoals(City& city) {
    recalculateAchievements(city);
    recalculateChallenges(city);
}

}  // namespace

PlayStart::PlayStart(LevelContext& level, Handle<Group> loadingScreen)
    : loadingImage(std::move(loadingScreen)), level(level), scope(level.services.scheduler) {
    scope.listen(level.city.events.loadingProgress, [this](int step) { showProgress(step); });
    scope.listen(level.city.events.worldCleared, [this] { loadingBar.remove(); });
    scope.after(0ms, [this] { waitForRecord(); });
}

// Asks again every 250 ms. Nothing below the check may run before the record is there, as the
// version check reads it.
void PlayStart::waitForRecord() {
    if (!level.gameStats.gotData) {
        scope.after(250ms, [this] { waitForRecord(); });
        return;
    }
    // Only now is it known which build wrote the record: the server's copy may have replaced it.
    checkDataVersion(level);
    level.dataServer.getMyStats(
        scope.guard([this](int count) { level.hud.uiTopButtons->show_NewVisits(count); }));
    getMyMap(level);
}

// `loadingImage` may be another kind of cover, or none; the cast then yields nothing and the text
// is dropped.
void PlayStart::setLoadingText(std::string text) const {
    if (const auto screen = loadingImage.as<ui::LoadingScreen>())
        screen->setLoadingText(std::move(text));
}

// Step 0 starts a new bar, even over one left from an earlier run. A later step makes one too if
// none exists, so a run joined midway still shows. The last step, `fullRunSteps`, fades the bar
// out and lets it remove itself.
void PlayStart::showProgress(int step) {
    const Screen screen = level.kit.screen();
    if (step == 0 || !loadingBar) {
        loadingBar.remove();
        loadingBar = ui::newLoadingBar(level.display.stage(), _uiColour3, _uiColour1,
                                       {screen._w, 10}, 0, Recalculation::fullRunSteps);
        loadingBar->setPosition({screen._originX, screen._originY + screen._h - 30});
        loadingBar->alpha = 0;
        loadingBar->to({.time = 500ms, .alpha = 1});
    }
    loadingBar->setValue(step);
    if (step == Recalculation::fullRunSteps)
        loadingBar->to({.time = 500ms, .alpha = 0, .removeAtEnd = true});
}

void PlayStart::playGameNow() {
    GameStats& gameStats = level.gameStats;
    level.tools.cancelPlacement();
    level.camera.lookAt({_maxTilesX / 2, _maxTilesY / 2}, openingZoom);
    if (loadingImage)
        uncover();
    else
        changeCity();

    level.city.rebuildTransportation();
    level.cityView.preRender(true);
    for (const std::string& line : level.cityView.images.debug())
        level.console.print(line);
    // Starts the average at the nominal rate, whatever it held before.
    gameStats.avgFPS = framesPerSecond;
    level.ambientLife.enableAllAnimations();
    gameStats.canOnFrame = true;
    level.cityView.layers.gridDisplayGroup->alpha = gameStats.gridTool ? gridLinesAlpha : 0;
    zoomIn();
}

void PlayStart::uncover() {
    GameStats& gameStats = level.gameStats;
    level.display.background = Colour::grey(gameStats.isNight ? 0.1 : 0.2);
    // The exchange empties `loadingImage` while the picture is still fading, so the next
    // `playGameNow` takes the `changeCity` branch unless a new cover has been set by then.
    std::exchange(loadingImage, nullptr)->to({.time = 150ms, .alpha = 0, .removeAtEnd = true});
    level.sfx.startMusic();

    gameStats.canRecalculate = true;
    gameStats.loaded = true;
    tallyGoals(level.city);

    level.hud.showRecord();
    level.layers.uiDisplayGroup->to({.time = openingTime, .alpha = 1});
    if (gameStats.firstLoad)
        level.city.mapScope.after(1s, [this] { level.tutorial.showTutorialStep(); });
    else
        level.hud.fadeBars(1, 250ms);
    level.mainLoop.checkForRain();
    level.ambientLife.addClouds();
    level.console.print(fmt::format("Time = {:.0f} ms", scope.now().count()));
}

void PlayStart::changeCity() {
    GameStats& gameStats = level.gameStats;
    // Recalculation is allowed on the own map and stays off during a visit.
    gameStats.canRecalculate = gameStats.myMap;
    if (gameStats.myMap)
        level.hud.fadeBars(1, 500ms);
    // `loaded` turns true only after `showCity`, 100 ms from now, and the goals are tallied last.
    level.city.mapScope.after(100ms, [this] {
        level.visits.showCity();
        level.gameStats.loaded = true;
        tallyGoals(level.city);
    });
}

void PlayStart::zoomIn() {
    const Handle<Group> world = level.cityView.layers.masterDisplayGroup;
    // The camera stops listening until `handOver`, so that it does not work against the zoom.
    // Older transitions are cancelled next, as they would act on the same group as the two started
    // below.
    level.camera.isListening = false;
    world->cancelTransitions();
    world->alpha = 0;
    world->to({.time = 150ms, .alpha = 1});
    world->to({.time = openingTime,
               .xScale = defaultZoom,
               .yScale = defaultZoom * _yScaleOffset,
               .easing = easing::inSine});
    level.city.mapScope.after(openingTime, [this] { handOver(); });
}

void PlayStart::handOver() {
    level.camera.isListening = true;
    level.cityView.refreshEmitters();
    level.ambientLife.enableAnimals();
    // Income can be collected about 3.25 s after the zoom began: 750 ms of zoom and 2500 ms of
    // delay.
    level.city.mapScope.after(incomeDelay, [this] { level.gameStats.canCollectIncome = true; });
    if (!level.gameStats.firstLoad)
        level.adManager.init();
    // The build menu is the screen that players open most; decoding its pictures would hold up the
    // first frames of its fade.
    if (level.gameStats.myMap && !level.gameStats.firstLoad)
        expectBuildMenu(level);
}

}  // namespace varnholt
