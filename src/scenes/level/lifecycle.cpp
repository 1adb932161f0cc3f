/*
 * Handles the window going away, coming back and the game ending. Before a save, both suspendPlay
 * and saveAndClose abandon the tool in hand, so that an unconfirmed change does not end up in the
 * saved city.
 */
#include "scenes/level/lifecycle.h"

#include "city/model/mapsaver.h"
#include "core/gamestats.h"
#include "core/server/dataserver.h"
#include "platform/platform.h"
#include "scenes/level/camera.h"
#include "scenes/level/levelcontext.h"
#include "scenes/level/loop/mainloop.h"
#include "scenes/level/tools/tools.h"
#include "utils/sfx.h"
#include "utils/ui/kit.h"
#include "vehicles/ambientlife.h"

namespace varnholt {

void suspendPlay(LevelContext& level) {
    // One by one, so that no failure keeps the city from being saved.
    Scheduler& scheduler = level.services.scheduler;
    scheduler.protect([&] { level.sfx.killAll(); });
    scheduler.protect([&] { level.tools.abandonTool(); });
    scheduler.protect([&] { level.dataServer.cancelRequest(); });
    // The release of a held key may never arrive once the window has lost the keyboard, and the
    // camera would go on zooming after the return.
    level.camera.holdZoomKey(0);
    if (level.gameStats.loaded)
        level.mapSaver.saveMapNow(true);
}

void resumePlay(LevelContext& level) {
    level.mapScene.sceneScope().after(50ms, [&level] { level.sfx.startMusic(); });
    if (level.dataServer.testConnection())
        level.dataServer.getTime();
    level.mainLoop.keepAwake();
    // The count is empty until the first return, which makes it 1.
    level.gameStats.resumeCount = level.gameStats.resumeCount.value_or(0) + 1;
}

void saveAndClose(LevelContext& level) {
    // Used at once when there is no own city to save, and otherwise copied into the delayed call,
    // which outlives this function.
    const Action quit = [&level] { level.platform.requestExit(); };
    if (!level.gameStats.loaded || !level.gameStats.myMap)
        return quit();

    level.mapScene.addMessage(
        level.kit.translate("saving your city to the internet. please wait..."), 5s);
    // The delay lets the message be drawn before the frame that encodes the whole map.
    level.mapScene.sceneScope().after(200ms, [&level, quit] {
        // A failure in here skips the rest of this block but not the save below, without which
        // quit would not be reached.
        level.services.scheduler.protect([&] {
            level.tools.abandonTool();
            level.ambientLife.disableAllAnimations();
        });
        level.mapSaver.saveMapNow(true, quit);
    });
}

}  // namespace varnholt
