/*
 * Runs the steps around a tool's life and the jobs that tools share. Entering clears the screen
 * and the undo cache, sets the mode and fades the bars out; leaving undoes this and parks the tool
 * until the late update. Sounds, saves, tutorial steps and repeated recalculations are delayed
 * tasks tied to the bench's scope.
 */
#include "scenes/level/tools/workbench.h"

#include "city/model/city.h"
#include "city/model/mapsaver.h"
#include "core/gamestats.h"
#include "platform/display/display.h"
#include "scenes/level/camera.h"
#include "scenes/level/hud/hud.h"
#include "scenes/level/screenlayers.h"
#include "scenes/level/tools/toolbar.h"
#include "utils/sfx.h"
#include "utils/ui/kit.h"

namespace varnholt {

Workbench::Workbench(LevelContext& level, ToolEvents& events)
    : level(level), events(events), undo(level.city, level.display.scheduler()),
      scope(level.display.scheduler()) {
    // Tools that have left are destroyed here and not in `leaveTool`, which may have been called
    // from one of their own handlers.
    scope.onLateUpdate([this] { retired.clear(); });
    scope.listen(level.city.events.bridgeRefused, [this](int x, int y) {
        animateText({x, y}, this->level.kit.translate("can't build a bridge here"));
    });
    // A line or a block is heard once, however many tiles it has.
    scope.listen(level.city.events.placed, [this] {
        if (!placingSound.isRunning())
            placingSound = scope.after(1ms, [&sfx = this->level.sfx] { sfx.play(sfx.place); });
    });
}

// The bar and the pop-up hang in display groups of the level, so they are removed by hand.
Workbench::~Workbench() {
    bar.remove();
    popup.remove();
}

void Workbench::enter(UiMode mode) {
    hideOverlays();
    undo.clear();
    // Must be set before the tool is constructed, as `addToolBar` reads the mode from here.
    level.interaction.uiMode = mode;
    level.hud.fadeBars(0);
}

void Workbench::leaveTool() {
    // From here on `tool()` is null. Without a tool in hand, as after `deleteBuilding`, this
    // stores a null pointer, which is harmless to clear.
    retired.push_back(std::move(inHand));
    level.interaction.uiMode = UiMode::None;
    level.interaction.touchHasSelection = false;
    level.mapSaver.startOver();
    undo.clear();
    hideOverlays();
    hideGrid();
    if (level.gameStats.buildingAlpha != 1)
        level.cityView.setBuildingTransparency(1);
    level.hud.fadeBars(1);
}

ToolBar& Workbench::addToolBar() {
    bar = level.layers.uiDisplayGroup->add<ToolBar>(level, level.interaction.uiMode);
    level.hud.uiBottomButtons->fadeTo(0, 0ms);
    return *bar;
}

void Workbench::removePopup() {
    if (popup)
        popup->restoreMap();
    popup.remove();
}

void Workbench::hideOverlays() {
    level.camera.resetTouch();
    bar.remove();
    removePopup();

    const MapLayers& layers = level.cityView.layers;
    level.cityView.highlights.clear();
    layers.overlayDisplayGroup->clear();
    layers.advancedModeDisplayGroup->clear();
    layers.graphDisplayGroup->alpha = 0;
}

void Workbench::showGrid(double alpha) {
    // This holds for `hideGrid` too, which is a call with alpha 0.
    if (level.gameStats.gridTool)
        return;
    // Otherwise a show and a hide within 150 ms would both pull at the same alpha.
    gridFade.cancel();
    gridFade = level.cityView.layers.gridDisplayGroup->to(
        {.time = 150ms, .alpha = alpha, .easing = easing::outQuad});
}

void Workbench::animateText(GridPoint at, std::string text, Millis delay) {
    level.cityView.animateText(at.x, at.y, std::move(text), delay);
}

void Workbench::reCalculateStats() {
    // Several edits during one run thus leave a single retry, which looks again every 100 ms until
    // the run is over.
    nextRecalculation.cancel();
    if (level.city.recalculation.isRunning())
        nextRecalculation =
            scope.own(level.city.mapScope.after(100ms, [this] { reCalculateStats(); }));
    else
        level.city.reCalculateStats();
}

void Workbench::saveMapAfter(Millis delay) {
    scope.after(delay, [this] { level.mapSaver.saveMap(true); });
}

void Workbench::showTutorialStepAfter(Millis delay) {
    // Tested now, not when the delay is over.
    if (level.gameStats.firstLoad)
        scope.after(delay, [this] { events.showTutorialStep.emit(); });
}

}  // namespace varnholt
