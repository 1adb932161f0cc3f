/*
 * Builds the ghost and its buttons for both placing and moving, and runs the two ways out. The
 * tick hands the ghost's site to the subclass's `confirm`, and `leave` closes the tool from there;
 * the cross goes through `cancelTool`, which leaves the tool and then lets `onCancel` tidy up.
 * Both ways schedule the tutorial step again, after the constructor had the tutorial step aside.
 */
#include "scenes/level/placing/ghosttool.h"

#include "city/model/city.h"
#include "core/gamestats.h"
#include "platform/display/display.h"
#include "scenes/level/guide/tutorial.h"
#include "scenes/level/hud/hud.h"
#include "scenes/level/tools/workbench.h"
#include "utils/sfx.h"

namespace varnholt {

GhostTool::GhostTool(Workbench& bench, const Placement& placement, const Site& site)
    : Tool(bench), uiMoveObject(bench.addPopup<Ghost>(placement, site)),
      size(placement.building.size()) {
    bench.showGrid();
    level.tutorial.stepAside();
}

void GhostTool::addMoveOverlay(Action onStore) {
    Ghost& ghost = *uiMoveObject;
    // An arc under the ghost, clear of its footprint.
    const double inner = onStore ? 34 : 0;
    // Two layouts come out of this. Without the warehouse, mirror, tick and cross stand at -66, 0
    // and 66; with it, mirror, tick, cross and warehouse stand at -100, -34, 34 and 100.
    const double outer = inner + 66;
    constexpr double high = 30;
    constexpr double low = 50;

    ghost.addButton(Icon::Mirror, {-outer, high}, [this] {
        uiMoveObject->mirror();
        level.sfx.play(level.sfx.place);
    });
    // The tick stays in place on a refused site, but a tap on it then does nothing.
    ghost.setYesButton(ghost.addButton(Icon::Tick, {-inner, low}, [this] {
        if (uiMoveObject->isValid())
            confirm(uiMoveObject->site());
    }));
    ghost.addButton(Icon::Cross, onStore ? Vec2{inner, low} : Vec2{outer, high},
                    [this] { cancelTool(); });
    if (onStore)
        ghost.addButton(Icon::Warehouse, {outer, high}, std::move(onStore));
}

void GhostTool::showService(const Occupant& building, GridPoint except, bool animate) {
    const CityService service = building.spec().cityService;
    if (service == CityService::None)
        return;
    highlightSameService(level, service, except, false);
    addAreaOfEffect(level, *uiMoveObject, {}, building, animate);
}

void GhostTool::recentre() const {
    const GridPoint at = uiMoveObject->site().at;
    level.cityView.centreOn(at.x, at.y, size * _tileH / 2);
}

void GhostTool::leave() {
    bench.leaveTool();
    // The tutorial's next step brings back the buttons that it allows.
    if (level.gameStats.firstLoad)
        level.hud.uiBottomButtons->fadeTo(0, 0ms);
    bench.showTutorialStepAfter(500ms);
    // Captures the heads-up display and not `this`, so the callback does not need the tool half a
    // second later.
    level.city.mapScope.after(
        500ms, [&hud = level.hud] { hud.uiBottomButtons->updateNewBuildingsBadge(); });
}

void GhostTool::cancelTool() {
    bench.leaveTool();
    onCancel();
    bench.showTutorialStepAfter(1ms);
}

}  // namespace varnholt
