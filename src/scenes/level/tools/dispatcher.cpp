/*
 * Routes touches on the map, on buildings and on the eye tool to whatever should answer them. A
 * tool on the bench comes first; if the interaction has some other tool, the touch is passed on.
 * With no tool at all, touches open bubbles, overlays and land offers, start a move or put out
 * fires. Handlers that use up a touch on the map or a building also reset the camera's touch.
 */
#include "scenes/level/tools/dispatcher.h"

#include "city/model/city.h"
#include "city/model/land.h"
#include "core/gamestats.h"
#include "core/numbers.h"
#include "scenes/level/camera.h"
#include "scenes/level/openoverlay.h"
#include "scenes/level/placing/placing.h"
#include "scenes/level/tools/popups/infobubble.h"
#include "scenes/level/tools/popups/landoffer.h"
#include "scenes/level/tools/workbench.h"
#include "scenes/shared/wording.h"
#include "utils/sfx.h"

namespace varnholt {

namespace {

constexpr double moneyPerFire = 10'000;
/// Every so many fires of a day pay one gold instead.
constexpr int firesPerGold = 5;

}  // namespace

Dispatcher::Dispatcher(Workbench& bench) : bench(bench), level(bench.level) {
    CityView& view = level.cityView;
    view.layers.masterDisplayGroup->onTouch(
        [this](const TouchEvent& event) { return onMapTouch(event); });
    view.buildingOnTouch = [this](GridPoint anchor, const TouchEvent& event) {
        return buildingOnTouch(anchor, event);
    };
    view.eyeToolOnTouch = [this](GridPoint anchor, const TouchEvent& event) {
        return eyeToolOnTouch(anchor, event);
    };
}

// The handlers hold this object's address, so they must be gone before it is.
Dispatcher::~Dispatcher() {
    level.cityView.layers.masterDisplayGroup->onTouch(nullptr);
    level.cityView.buildingOnTouch = nullptr;
    level.cityView.eyeToolOnTouch = nullptr;
}

bool Dispatcher::onMapTouch(const TouchEvent& event) {
    const GridPoint at = level.cityView.screenXYToGrid(event.position());
    if (level.interaction.touchMode != TouchMode::None || !isTap(event) || !isOnMap(at.x, at.y))
        return false;

    if (Tool* tool = bench.tool()) {
        tool->onMapTap(at);
        level.camera.resetTouch();
        return true;
    }
    if (level.interaction.hasTool())
        return false;
    // Overlays close first, so that the overlay found below can only be a land offer just made.
    bench.hideOverlays();
    offerLand(at);
    // Passed on, it may yet be half of a double tap.
    return static_cast<bool>(bench.uiOverlay());
}

void Dispatcher::offerLand(GridPoint at) {
    const GameStats& stats = level.gameStats;
    const GridPoint area = landAreaOf(at.x, at.y);
    // Land is offered only on the player's own map, outside the first load and where the area is
    // still locked. Otherwise nothing opens, and onMapTouch lets the tap through.
    if (stats.myMap && !stats.firstLoad && !stats.unlockedAreas.isUnlocked(area.x, area.y))
        bench.addPopup<LandOffer>(area);
}

bool Dispatcher::buildingOnTouch(GridPoint anchor, const TouchEvent& event) {
    const Building& tile = level.city.buildings(anchor);
    // The picture of a demolished building lingers for a moment.
    if (level.interaction.touchMode != TouchMode::None || !tile.hasBuilding())
        return false;
    if (Tool* tool = bench.tool())
        return tool->onBuildingTouch(anchor, event);
    if (level.interaction.hasTool())
        return false;

    const bool isOwn = level.gameStats.myMap;
    // The order matters. Fires and moves start on the press itself, before the test for a tap.
    // What is neither a press of that kind nor a tap is passed on, so that the camera can pan from
    // a building. A tap on a building already selected is used up without effect.
    if (event.phase == TouchPhase::Began && !isOwn && tile.isOnFire) {
        putOutFire(anchor);
    } else if (event.phase == TouchPhase::Began && isOwn && isSelected(anchor)) {
        startMovingBuilding(bench, anchor);
    } else if (!isTap(event)) {
        return false;
    } else if (!isSelected(anchor)) {
        bench.hideOverlays();
        bench.addPopup<InfoBubble>(anchor);
    }
    level.camera.resetTouch();
    return true;
}

bool Dispatcher::eyeToolOnTouch(GridPoint anchor, const TouchEvent& event) {
    if (level.interaction.touchMode != TouchMode::None || level.interaction.hasTool() ||
        !isTap(event))
        return false;
    bench.hideOverlays();
    openOverlay(level, request::BuildingInfo{anchor.x, anchor.y});
    return true;
}

bool Dispatcher::isSelected(GridPoint anchor) const {
    // Empty when no overlay is open or when it is of another kind.
    const auto bubble = bench.uiOverlay().as<InfoBubble>();
    return bubble && bubble->anchor == anchor;
}

void Dispatcher::putOutFire(GridPoint anchor) {
    level.city.buildings(anchor).isOnFire = false;
    level.cityView.tile(anchor).putOutFire();
    level.sfx.play(level.sfx.extinguish);

    GameStats& stats = level.gameStats;
    ++stats.otherCityFires;
    // The count goes up before the test: the first four fires of a day pay 10,000 each, the fifth
    // pays one gold.
    const bool paysGold = floorTo(++stats.otherCityFires_Today) % firesPerGold == 0;
    if (paysGold)
        stats.addGold(1);
    else
        stats.addMoney(moneyPerFire);
    bench.animateText({anchor.x - 1, anchor.y - 1},
                      paysGold ? goldText(level.language, 1) : moneyText(moneyPerFire));
    level.sfx.play(level.sfx.collect);
}

}  // namespace varnholt
