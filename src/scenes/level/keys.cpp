/*
 * Turns key events into zooming, screenshots, going back and quitting. Zoom starts when a key goes
 * down, while the other actions wait for its release and need it in the held set. Going back
 * closes the open overlay, or asks about quitting when there is none.
 */
#include "scenes/level/keys.h"

#include "core/gamestats.h"
#include "core/settings.h"
#include "platform/display/display.h"
#include "platform/services/services.h"
#include "scenes/level/camera.h"
#include "scenes/level/levelcontext.h"
#include "scenes/level/lifecycle.h"
#include "scenes/level/screenshot.h"
#include "scenes/level/tools/tools.h"
#include "utils/sfx.h"
#include "utils/ui/dialog.h"
#include "utils/ui/panels.h"
#include "utils/ui/scenemanager.h"

namespace varnholt {

Keys::Keys(LevelContext& level) : level(level), scope(level.services.scheduler) {
    scope.listen(level.display.input().keyed, [this](const KeyEvent& event) { onKeyEvent(event); });
}

void Keys::onKeyEvent(const KeyEvent& event) {
    const std::string& key = event.keyName;
    if (event.isDown) {
        if (!isListening)
            return;
        held.insert(key);
        if (key == "up" || key == "down")
            level.camera.holdZoomKey(key == "up" ? 1 : -1);
        return;
    }

    // Comes before the checks below, so that zooming stops even if isListening was switched off
    // while the key was down.
    level.camera.holdZoomKey(0);
    // The key is erased first, whether or not the scene is listening, so none released in the
    // meantime stays behind in the set.
    if (held.erase(key) == 0 || !isListening)
        return;
    if (key == "space")
        takeScreenshot(level);
    // Loading and the scene's own pop-ups must not be interrupted.
    else if ((key == "escape" || key == "back") && level.gameStats.canOnFrame)
        goBack();
}

void Keys::goBack() {
    SceneManager& scenes = level.scenes;
    if (!scenes.isOverlay())
        return askToQuit();

    // The result tells the receiver what was closed: the city map has its own, and otherwise it
    // depends on whether the own city or another one is shown.
    if (scenes.activeScene() == "citymap")
        scenes.hideOverlay(result::CityMap{});
    else if (level.gameStats.myMap)
        scenes.hideOverlay(result::None{});
    else
        scenes.hideOverlay(result::LeaderboardClosed{});
    level.mapScene.removeScreenCapture();
    level.tools.clearMoveCosts();
}

void Keys::askToQuit() {
    if (level.kit.hasDialog())
        return;
    ui::yesNoBox(level.kit, scope,
                 {.title = gameTitle,
                  .message = level.kit.translate("Quit your game?"),
                  .onAnswer = [this](ui::YesNoAnswer answer) {
                      if (!answer.isYes)
                          return;
                      // From here on no key may act, or a second press could interfere with the
                      // save that is under way.
                      isListening = false;
                      ui::createScreenLock(level.display.stage(), 0);
                      level.sfx.stopMusic();
                      saveAndClose(level);
                  }});
}

}  // namespace varnholt
