/*
 * Readies the map scene for an overlay and carries out the answer with which it closes. The
 * constructor subscribes to two signals of the scene manager; the closing one resets display and
 * touch state and then sends the answer through dispatch, which picks the actOn overload for its
 * payload. A direct call of dispatch skips that reset. An answer may open the next overlay itself,
 * so the tutorial is considered only after the answer has been acted on.
 */
#include "scenes/level/overlayresults.h"

#include "city/model/city.h"
#include "city/model/goals.h"
#include "city/view/cityview.h"
#include "core/gamestats.h"
#include "core/record/recordstore.h"
#include "platform/services/services.h"
#include "scenes/buildinginfo/finishupgrade.h"
#include "scenes/level/camera.h"
#include "scenes/level/guide/tutorial.h"
#include "scenes/level/hud/hud.h"
#include "scenes/level/levelcontext.h"
#include "scenes/level/minigames.h"
#include "scenes/level/newcity.h"
#include "scenes/level/online/accountsync.h"
#include "scenes/level/online/visits.h"
#include "scenes/level/openoverlay.h"
#include "scenes/level/overview.h"
#include "scenes/level/rewards/adverts.h"
#include "scenes/level/screencapture.h"
#include "scenes/level/tools/tools.h"
#include "utils/ui/scenemanager.h"

namespace varnholt {

namespace {

constexpr Millis hudRest = 250ms;
constexpr double moneyPerFlyingCoin = 1000;

/// The finger that closed the overlay may still be dragging a building out of it.
bool continuesOnMap(const OverlayResult& answer) {
    // Both answers carry a drag point at which the placement takes over, so overlayEnded must not
    // block touches for them.
    return std::holds_alternative<result::BuildingDrag>(answer) ||
           std::holds_alternative<result::AddFromWarehouse>(answer);
}

}  // namespace

OverlayResults::OverlayResults(LevelContext& level)
    : level(level), scope(level.services.scheduler) {
    scope.listen(level.scenes.overlayBegan,
                 [this](const std::string& name) { overlayBegan(name); });
    scope.listen(level.scenes.overlayEnded,
                 [this](const std::string&, const OverlayResult& answer) { overlayEnded(answer); });
}

void OverlayResults::overlayBegan(const std::string& name) {
    // These two lay their own bars where the scene's are, whoever opens them.
    if (name == "addbuilding" || name == "citywarehouse")
        level.hud.fadeBars(0);
    // From here on the steps apply to every overlay, so that no tutorial step, tool overlay, move
    // cost or half-finished camera touch lives on beneath it.
    level.tutorial.stepAside();
    level.tools.hideOverlays();
    level.tools.clearMoveCosts();
    level.camera.resetTouch();
}

// Touch and hud are locked before the answer is acted on, because acting on it may start a tool or
// open another overlay. The tutorial check depends on that outcome and has to stay last.
void OverlayResults::overlayEnded(const OverlayResult& answer) {
    level.cityView.layers.masterDisplayGroup->alpha = 1;
    if (!continuesOnMap(answer)) {
        // The block lasts about a millisecond, enough to keep the touch that closed the overlay
        // from counting as a touch on the map.
        level.interaction.touchMode = TouchMode::No;
        scope.after(1ms, [this] { level.interaction.touchMode = TouchMode::None; });
    }
    level.hud.isReady = false;
    // Another close within the rest period starts the wait again. With closes at 0 ms and 100 ms
    // the hud is ready at 350 ms, and the achievements are recalculated once.
    settling.cancel();
    settling = scope.after(hudRest, [this] {
        level.hud.isReady = true;
        recalculateAchievements(level.city);
    });
    dispatch(answer);
    // GetMoney, for example, asks for the trading overlay, and Building begins a placement. A
    // tutorial step must not appear over either.
    if (!level.scenes.isOverlay() && !level.interaction.hasTool())
        level.tutorial.showTutorialStep();
}

void OverlayResults::dispatch(const OverlayResult& answer) {
    // The lambda is generic, so overload resolution selects the handler. An alternative added to
    // OverlayResult needs its own actOn before this compiles.
    std::visit([this](const auto& payload) { actOn(payload); }, answer);
}

// With myMap false the bars stay as they are, so callers need not ask whose city is on the screen.
void OverlayResults::showBars() {
    if (level.gameStats.myMap)
        level.hud.fadeBars(1);
}

void OverlayResults::backToMap() {
    removeScreenCapture(level);
    showBars();
}

// Closing without a choice also gives up a pending placement, which CloseWarehouse and
// CloseBuilding leave alone.
void OverlayResults::actOn(const result::None&) {
    level.tools.clearMoveCosts();
    level.tools.cancelPlacement();
    backToMap();
}

void OverlayResults::actOn(const result::CloseWarehouse&) {
    backToMap();
}

void OverlayResults::actOn(const result::CloseBuilding&) {
    backToMap();
}

void OverlayResults::actOn(const result::PlayMiniGame& answer) {
    backToMap();
    launchMiniGame(level, answer.building);
}

void OverlayResults::actOn(const result::EndMiniGame&) {
    restoreAfterMiniGame(level);
}

void OverlayResults::actOn(const result::GetMoney&) {
    exchange(request::BuyIap::BuyWhat::Exchange);
}

void OverlayResults::actOn(const result::GetGold&) {
    exchange(request::BuyIap::BuyWhat::ExchangeGold);
}

/// The still goes once the trading overlay has begun to cover it.
void OverlayResults::exchange(request::BuyIap::BuyWhat side) {
    showBars();
    openOverlay(level, request::BuyIap{side});
    scope.after(50ms, [this] { removeScreenCapture(level); });
}

// AddBuilding covers the map again at once and lays its own bars, so neither the still nor the
// scene's bars are touched here.
void OverlayResults::actOn(const result::Fixit& answer) {
    openOverlay(level, request::AddBuilding{.fixit = answer.resource});
}

void OverlayResults::actOn(const result::CityMap& answer) {
    returnFromCityMap(level, answer);
}

void OverlayResults::actOn(const result::Map& answer) {
    level.visits.arrive(answer);
}

void OverlayResults::actOn(const result::LeaderboardClosed&) {
    backToMap();
}

void OverlayResults::actOn(const result::Connect& answer) {
    startAccountSync(level, answer);
}

void OverlayResults::actOn(const result::ShowVideoAd& answer) {
    backToMap();
    if (answer.building)
        level.adverts.playForBuilding(*answer.building);
    else
        level.adverts.playForGold();
}

void OverlayResults::actOn(const result::Reset& answer) {
    startNewCity(level, answer);
}

void OverlayResults::actOn(const result::Upgrade& answer) {
    finishUpgrade(level, answer);
}

void OverlayResults::actOn(const result::Delete& answer) {
    level.tools.deleteBuilding({answer.tile.x, answer.tile.y});
}

// Placing begins right away, so only the still goes; the bars are not faded in as they are by
// backToMap.
void OverlayResults::actOn(const result::Building& answer) {
    removeScreenCapture(level);
    level.tools.startPlacingBuilding(answer.building);
}

// The empty braces leave the origin at its default, so that the drag point can follow as the next
// argument.
void OverlayResults::actOn(const result::BuildingDrag& answer) {
    removeScreenCapture(level);
    level.tools.startPlacingBuilding(answer.building, {}, answer.dragPoint);
}

// The index tells which warehouse entry is meant. That entry is removed when the building is
// built, not here, so a cancelled placement leaves it stored.
void OverlayResults::actOn(const result::AddFromWarehouse& answer) {
    removeScreenCapture(level);
    level.tools.startPlacingBuilding(
        answer.building, origin::Stored{.upgrade = answer.upgrade, .index = answer.index},
        answer.dragPoint);
}

// The notification's id travels along as the origin and is noted as collected only when the
// building is built.
void OverlayResults::actOn(const result::BuildingFromNotification& answer) {
    level.tools.startPlacingBuilding(answer.building, origin::Reward{answer.notificationID});
}

void OverlayResults::actOn(const result::Exchange& answer) {
    showBars();
    const auto amount = static_cast<double>(answer.amount);
    // Money is scaled down for the animation and gold is not: 25,000 money is passed as 25, and 25
    // gold also as 25.
    level.hud.animateResourcesIcon(
        answer.received, answer.received == Currency::Money ? amount / moneyPerFlyingCoin : amount);
    level.recordStore.saveData();
}

}  // namespace varnholt
