/*
 * Constructs the parts of the map scene, hands them a context through which they find one another,
 * and joins their events to each other's methods. Parts that do not call each other directly meet
 * in connectParts, where one's event becomes a call on another. Shared code reaches the scene
 * through the MapScene overrides, which pass the work on to a part or a free function.
 */
#include "scenes/level/level.h"

#include "core/gamestats.h"
#include "platform/platform.h"
#include "scenes/level/hud/eyebutton.h"
#include "scenes/level/lifecycle.h"
#include "scenes/level/minigames.h"
#include "scenes/level/screencapture.h"
#include "utils/ui/scenemanager.h"

namespace varnholt {

// Members are initialised in the order in which the class declares them, whatever the order here.
// The context comes first and binds references to parts that are not constructed yet; that is
// allowed as long as nobody uses them too early. Moving a member in the class therefore changes
// which parts its constructor may use.
Level::Level(const GameContext& game, Handle<Group> loadingScreen)
    // clang-format off
    : context{{game, city, cityView, ambientLife, mapSaver, *this},
              interaction,
              layers,
              camera,
              messageBar,
              hud,
              tools,
              tutorial,
              suggestions,
              adverts,
              visits,
              playStart,
              mainLoop,
              keys},
      scope(game.services.scheduler),
      city(game.gameStats, game.catalogue, game.goals, game.language, game.console,
           game.services.scheduler, game.services.random),
      mapSaver(city, game.savedFiles, game.recordStore, game.dataServer, game.services.scheduler),
      cityView(city, game.kit, game.scenes.sceneLayer()),
      layers(game.scenes.sceneLayer()),
      ambientLife(cityView, *layers.weatherDisplayGroup, game.sfx, game.services.clock),
      camera(context),
      messageBar(context),
      hud(context),
      tools(context),
      tutorial(context),
      suggestions(context),
      adverts(context),
      visits(context),
      mainLoop(context),
      overlayResults(context),
      keys(context),
      playStart(context, std::move(loadingScreen)) {
    // clang-format on
    connectParts();
    // Started after connectParts, so that the flyers' events already have listeners.
    ambientLife.startBonusFlyers();
}

// The members are destroyed only after this body has run, so overlays and scene nodes go while the
// parts they refer to still exist.
Level::~Level() {
    // These hold listeners that refer to the parts.
    context.scenes.dropOverlays();
    context.scenes.sceneLayer().clear();
    layers.meterDisplayGroup->remove();
}

void Level::connectParts() {
    scope.listen(context.platform.suspended, [this] { suspendPlay(context); });
    scope.listen(context.platform.resumed, [this] { resumePlay(context); });
    scope.listen(camera.touched, [this] { mainLoop.keepAwake(); });
    scope.listen(mapSaver.show_saveIcon,
                 [this](bool isOn) { hud.uiTopButtons->show_saveIcon(isOn); });
    scope.listen(tools.events.launchMiniGame,
                 [this](const std::string& building) { launchMiniGame(context, building); });
    scope.listen(city.events.cityAdvisorWarning,
                 [this](bool isOn) { hud.uiBottomButtons->show_cityAdvisorWarning(isOn); });
    scope.listen(tools.events.showTutorialStep, [this] { tutorial.showTutorialStep(); });
    scope.listen(tools.events.playRewardedAdvert, [this] { adverts.playForLand(); });
    // An account chosen in the tutorial takes the same path as a result handed to overlayResults
    // from elsewhere, so both are handled in one place.
    scope.listen(tutorial.accountChosen,
                 [this](const result::Connect& choice) { overlayResults.dispatch(choice); });

    AmbientEvents& ambient = ambientLife.events;
    scope.listen(ambient.goldPaid,
                 [this](int gold) { animateResourcesIcon(Currency::Gold, gold); });
    scope.listen(ambient.message, [this](const std::string& text) { addMessage(text, 1s); });
    scope.listen(ambient.resetTouch, [this] { camera.resetTouch(); });
}

void Level::addMessage(const std::string& text, Millis time) {
    messageBar.addMessage(text, time);
}

void Level::animateResourcesIcon(Currency kind, double count) {
    hud.animateResourcesIcon(kind, count);
}

Handle<Image> Level::setScreenCapture() {
    // The namespace is needed: inside the class the bare name finds this method, which takes no
    // argument, and hides the free function.
    return varnholt::setScreenCapture(context);
}

void Level::removeScreenCapture() {
    varnholt::removeScreenCapture(context);
}

void Level::setEyeTool() {
    hud.uiBottomButtons->eyeButton->setEyeTool();
}

}  // namespace varnholt
