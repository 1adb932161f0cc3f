/*
 * Carries out presses on the bar's buttons, each behind its own test. The build and tool presses
 * ask canUseHud, add the limits of the tutorial, and call prepareHudAction only when they go
 * ahead. The warehouse, screenshot and help presses go through beginAction and stop if it returns
 * false. After that a press opens an overlay or a page, starts a tool or shows a message.
 */
#include "scenes/level/hud/actions.h"

#include "city/model/mapsaver.h"
#include "city/view/cityview.h"
#include "core/gamestats.h"
#include "core/server/dataserver.h"
#include "scenes/level/hud/hud.h"
#include "scenes/level/levelcontext.h"
#include "scenes/level/openoverlay.h"
#include "scenes/level/screenshot.h"
#include "scenes/level/tools/tools.h"
#include "scenes/shared/tutorialsteps.h"
#include "utils/ui/dialog.h"
#include "utils/warehouse.h"

namespace varnholt {

void onBuildButtonPress(LevelContext& level) {
    const GameStats& gameStats = level.gameStats;
    // During the tutorial the menu opens only at a build step; afterwards the step no longer
    // matters.
    const bool isAllowed = !gameStats.firstLoad || tutorial::isBuildStep(gameStats.tutorialStep);
    if (!isAllowed || !level.hud.canUseHud() || gameStats.gridView)
        return;
    level.hud.prepareHudAction();
    openOverlay(level, request::AddBuilding{});
}

bool canUseTools(const LevelContext& level) {
    const GameStats& gameStats = level.gameStats;
    return level.hud.canUseHud() &&
           (!gameStats.firstLoad || gameStats.tutorialStep == tutorial::roadStep);
}

void onToolButtonPress(LevelContext& level, UiMode tool) {
    // The column shows all the tools during the road step, so a press on one that is not taught
    // there has to be turned away here.
    if (!canUseTools(level) || (level.gameStats.firstLoad && !isTaughtByTutorial(tool)))
        return;
    level.hud.prepareHudAction();
    level.hud.uiBottomButtons->closeColumns();
    level.tools.startTool(tool);
}

void onWarehouseButtonPress(LevelContext& level) {
    if (!level.hud.beginAction())
        return;
    // The overlay opens from warehouseLevel on; below it the press gives only the explanation.
    if (level.gameStats.level >= warehouseLevel)
        return openOverlay(level, request::CityWarehouse{});
    const ui::Kit& kit = level.kit;
    ui::msgbox(
        kit, level.mapScene.sceneScope(),
        {.title = kit.translate("warehouse"),
         .message = kit.translate("your warehouse is unlocked when you have reached level 10")});
}

void onScreenshotButtonPress(LevelContext& level) {
    // The order matters: the picture is taken only if the action may begin, and the message below
    // appears only if taking it succeeded.
    if (!level.hud.beginAction() || !takeScreenshot(level))
        return;
    const auto [x, y] = level.cityView.screenXYToGrid(level.kit.screen().centre());
    level.cityView.animateText(x, y, level.kit.translate("screenshot saved"), 250ms);
}

void onNewPlayerGuidebuttOnPress(LevelContext& level) {
    if (level.hud.beginAction())
        level.dataServer.openPage(WebPage::Help);
}

void onLeaderboardButtonPress(LevelContext& level) {
    if (level.gameStats.firstLoad)
        return;
    // Saves before the connection is tested, so the map is saved even when the leaderboard cannot
    // be shown.
    level.mapSaver.saveMap(true);
    if (level.dataServer.testConnection())
        return openOverlay(level, request::CityLeaderboard{});
    const ui::Kit& kit = level.kit;
    ui::msgbox(kit, level.mapScene.sceneScope(),
               {.title = kit.translate("no connection"),
                .message = kit.translate(
                    "you must be connected to the internet to view the leaderboards")});
}

}  // namespace varnholt
