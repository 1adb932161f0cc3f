/*
 * Starts a rewarded advert and hands out its reward when the ad manager calls back. The purpose is
 * written to the record before the advert plays, and `onAdvertFinished` reads and clears it: gold
 * is paid, the build menu opens on a building, or, for land, nothing more happens here.
 */
#include "scenes/level/rewards/adverts.h"

#include "core/gamestats.h"
#include "core/record/recordstore.h"
#include "platform/services/services.h"
#include "scenes/level/hud/freegoldbutton.h"
#include "scenes/level/hud/hud.h"
#include "scenes/level/hud/messagebar.h"
#include "scenes/level/levelcontext.h"
#include "scenes/level/openoverlay.h"
#include "utils/admanager.h"
#include "utils/ui/kit.h"

namespace varnholt {

Adverts::Adverts(LevelContext& level) : level(level), scope(level.services.scheduler) {
    level.adManager.setCallback([this] { onAdvertFinished(); });
}

Adverts::~Adverts() {
    // The callback holds `this`, so it must not outlive the object.
    level.adManager.setCallback(nullptr);
}

void Adverts::playForGold() {
    playRewardedAdvert(true, {});
}

void Adverts::playForLand() {
    playRewardedAdvert(false, {});
}

void Adverts::playForBuilding(std::string building) {
    playRewardedAdvert(false, std::move(building));
}

void Adverts::playRewardedAdvert(bool paysGold, std::optional<std::string> building) {
    GameStats& gameStats = level.gameStats;
    gameStats.doNotAwardGoldForTheAd = !paysGold;
    gameStats.unlockBuilding = std::move(building);
    level.hud.uiBottomButtons->freeGoldButton->withdraw();

    // The simulator counts as reachable even while the game is offline.
    const bool isReachable = gameStats._gameOnline || level.services.device._isSim;
    if (isReachable && level.adManager.isAdAvailable())
        level.adManager.play();
    else
        level.adManager.unavailable.emit();
}

/// The delays let the game's screen come back from the advert first.
void Adverts::onAdvertFinished() {
    GameStats& gameStats = level.gameStats;
    // Reading resets the flag to false, the value that pays gold. The building's name is taken out
    // in the same way, so it opens the menu once.
    if (!std::exchange(gameStats.doNotAwardGoldForTheAd, false)) {
        scope.after(1s, [this] { payGold(); });
    } else if (const auto building = std::exchange(gameStats.unlockBuilding, std::nullopt)) {
        // The player is checked when the delay ends, not now: one who is busy by then gets no
        // menu, and the request is gone.
        scope.after(500ms, [this, building] {
            if (level.isPlayerFree())
                openOverlay(level, request::AddBuilding{.building = building});
        });
    }
}

void Adverts::payGold() {
    level.gameStats.addGold(1);
    ++level.gameStats.rewardGold;
    level.hud.animateResourcesIcon(Currency::Gold, 1);
    level.messageBar.addMessage(level.kit.translate("you have been credited <> gold", 1), 500ms);
    level.recordStore.saveData();
}

}  // namespace varnholt
