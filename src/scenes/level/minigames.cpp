#include "scenes/level/minigames.h"

#include "city/model/goals.h"
#include "city/view/cityview.h"
#include "core/gamestats.h"
#include "scenes/level/keys.h"
#include "scenes/level/levelcontext.h"
#include "scenes/level/openoverlay.h"
#include "scenes/level/screencapture.h"
#include "scenes/level/screenlayers.h"
#include "scenes/level/tools/tools.h"
#include "utils/sfx.h"
#include "utils/ui/look.h"
#include "utils/ui/scenemanager.h"
#include "vehicles/ambientlife.h"

namespace varnholt {

namespace {

constexpr Millis coverTime = 500ms;
constexpr Millis uncoverTime = 150ms;

/// What need not be drawn while the still covers it. The pop-ups' layer lies above the still, and
/// the fireworks of a reward would go on through the game's half-transparent frame.
std::array<Handle<Group>, 4> coveredLayers(const LevelContext& level) {
    return {level.cityView.layers.masterDisplayGroup, level.layers.uiDisplayGroup,
            level.layers.weatherDisplayGroup, level.layers.popupDisplayGroup};
}

void coverCity(LevelContext& level) {
    const Handle<Image> still = setScreenCapture(level);
    still->effect = effects::colourise();
    still->alpha = 0;
    level.cityView.layers.masterDisplayGroup->alpha = 1;
    still->to({.time = coverTime, .alpha = 1, .onComplete = [&level] {
                   for (const auto& layer : coveredLayers(level))
                       layer->alpha = 0;
               }});
}

/// Only the still fades: a half-transparent map shows the seams between its tiles.
void uncoverCity(LevelContext& level) {
    for (const auto& layer : coveredLayers(level))
        layer->alpha = 1;
    for (const auto& still : level.layers.screenCaptureDisplayGroup->children()) {
        still->cancelTransitions();
        still->to({.time = uncoverTime, .alpha = 0, .removeAtEnd = true});
    }
}

}  // namespace

void launchMiniGame(LevelContext& level, std::string_view building) {
    if (level.scenes.isOverlay())
        return;
    Sfx& sfx = level.sfx;
    sfx.stopMusic();
    sfx.stopSounds();
    if (std::exchange(level.gameStats.raining, false))
        sfx.stopRain();
    sfx.startMiniGame();

    level.tools.hideOverlays();
    level.ambientLife.disableAllAnimations();
    level.keys.isListening = false;
    coverCity(level);
    if (building == "d0")
        openOverlay(level, request::MatchThree{});
    else
        openOverlay(level, request::Chess{});
}

void restoreAfterMiniGame(LevelContext& level) {
    level.sfx.stopMiniGame();
    level.sfx.startMusic();
    uncoverCity(level);
    level.ambientLife.enableAllAnimations();
    level.keys.isListening = true;
    recalculateAchievements(level.city);
}

}  // namespace varnholt
