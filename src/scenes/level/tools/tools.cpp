/*
 * Turns the scene's requests into steps on one shared Workbench, which owns the tool in hand.
 * Starting a tool or a placement first cancels the current one, because `takeUp` expects the last
 * tool to have left. Cancelling is left to the tool itself, since it knows what has not been
 * confirmed.
 */
#include "scenes/level/tools/tools.h"

#include "city/model/city.h"
#include "core/gamestats.h"
#include "scenes/level/placing/placing.h"
#include "scenes/level/tools/dispatcher.h"
#include "scenes/level/tools/editing/bulldozer.h"
#include "scenes/level/tools/editing/groundtools.h"
#include "scenes/level/tools/editing/upgradetool.h"
#include "scenes/level/tools/editing/waytool.h"
#include "scenes/level/tools/marking.h"
#include "scenes/level/tools/workbench.h"

namespace varnholt {

// The order of the members matters: the dispatcher is built on the bench, and the scope, declared
// last, is destroyed first, while the bench its listener uses still exists.
struct Tools::Parts {
    Parts(LevelContext& level, ToolEvents& events)
        : bench(level, events), dispatcher(bench), scope(level.city.mapScope.scheduler()) {}

    Workbench bench;
    Dispatcher dispatcher;
    Scope scope;
};

Tools::Tools(LevelContext& level) : parts(std::make_unique<Parts>(level, events)) {
    parts->scope.listen(level.city.events.worldCleared, [this] { hideOverlays(); });
}

// Defined here because `Parts` is an incomplete type in the header, and unique_ptr needs the whole
// type to delete it.
Tools::~Tools() = default;

void Tools::startTool(UiMode mode) {
    abandonTool();
    Workbench& bench = parts->bench;
    switch (mode) {
    case UiMode::Road:
    case UiMode::Path:
        bench.takeUp<WayTool>(mode, mode == UiMode::Road ? Way::Road : Way::Path);
        break;
    case UiMode::RoadUpgrade:
    case UiMode::PathUpgrade:
        bench.takeUp<UpgradeTool>(mode, mode == UiMode::RoadUpgrade ? Way::Road : Way::Path);
        break;
    case UiMode::Water:
        bench.takeUp<WaterTool>(mode);
        break;
    case UiMode::Texture:
        bench.takeUp<TextureTool>(mode);
        break;
    case UiMode::Bulldoze:
        bench.takeUp<Bulldozer>(mode);
        break;
    // Other modes take up nothing, but the previous tool has been abandoned all the same.
    default:
        break;
    }
}

void Tools::startPlacingBuilding(std::string_view id, const Origin& origin,
                                 std::optional<Vec2> dragPoint) {
    abandonTool();
    City& city = parts->bench.level.city;
    varnholt::startPlacingBuilding(parts->bench, makeOrder(city, city.ids.intern(id), origin),
                                   {.dragPoint = dragPoint});
}

void Tools::deleteBuilding(GridPoint anchor) {
    hideOverlays();
    Workbench& bench = parts->bench;
    // The bounds are tested first, so the building lookup is not made for a tile off the map.
    if (isOnMap(anchor.x, anchor.y) && bench.level.city.buildings(anchor).hasBuilding())
        deleteSelectedBuildings(bench, {&anchor, 1});
    bench.leaveTool();
}

void Tools::cancelPlacement() {
    if (parts->bench.level.interaction.isPlacing())
        abandonTool();
}

void Tools::abandonTool() {
    if (Tool* tool = parts->bench.tool())
        tool->cancelTool();
}

void Tools::hideOverlays() {
    abandonTool();
    // Needed as well for when no tool is in hand, as a pop-up or highlights can be there without
    // one.
    parts->bench.hideOverlays();
}

void Tools::clearMoveCosts() {
    parts->bench.hideGrid();
}

void Tools::applyEyeTool(bool hidden, std::string showType) {
    hideOverlays();
    LevelContext& level = parts->bench.level;
    level.gameStats.buildingsHidden = hidden;
    level.gameStats.buildingsHidden_Show = std::move(showType);
    level.cityView.showEyeTool();
}

}  // namespace varnholt
