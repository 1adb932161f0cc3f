#include "scenes/level/online/accountsync.h"

#include "city/model/city.h"
#include "city/model/mapsaver.h"
#include "city/model/savedmap.h"
#include "city/view/cityview.h"
#include "core/gamestats.h"
#include "core/record/recordstore.h"
#include "core/server/dataserver.h"
#include "platform/display/display.h"
#include "scenes/level/hud/eyebutton.h"
#include "scenes/level/hud/hud.h"
#include "scenes/level/levelcontext.h"
#include "scenes/level/playstart.h"
#include "utils/sfx.h"
#include "utils/ui/dialog.h"
#include "utils/ui/panels.h"
#include "vehicles/ambientlife.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace varnholt {

namespace {

Handle<Group> addSyncBar(const ui::Kit& kit, Provider provider) {
    const auto bar = kit.display.stage().addGroup(kit.screen().centre());
    ui::createScreenLock(*bar, 0.25);
    bar->addRect({}, {8 * contentWidth, 40}, _uiColour3.withAlpha(0.75));
    kit.addLabel(*bar, {},
                 provider == Provider::Google ? kit.translate("syncing with google, please wait...")
                                              : kit.translate("syncing with apple, please wait..."),
                 18, _uiColour1, {.width = 800});
    bar->isHitTestable = true;
    bar->alpha = 0;
    bar->to({.time = 250ms, .alpha = 1});
    return bar;
}

void keepOwnCity(LevelContext& level, std::string reason) {
    level.playStart.playGameNow();
    ui::msgbox(level.kit, level.mapScene.sceneScope(),
               {.title = level.kit.translate("error"), .message = std::move(reason)});
}

/// The settings come with the record. The start of play switches on what they ask for.
void stopWhatIsSwitchedOff(LevelContext& level) {
    if (!level.gameStats.music)
        level.sfx.stopMusic();
    if (!level.gameStats.weather)
        level.ambientLife.removeClouds();
}

void takeOver(LevelContext& level, const result::Connect& choice, const std::string& record,
              const SavedMap& map) {
    GameStats& gameStats = level.gameStats;
    // The city may have been uploaded before it was linked, and would then unlink itself.
    const std::string account = gameStats.accountId(choice.provider);
    gameStats.loaded = false;
    level.recordStore.takeOver(choice.gameId, record);
    gameStats.accountId(choice.provider) = account;
    stopWhatIsSwitchedOff(level);

    buildMap(level.city, map);
    level.mapSaver.saveMapNow();
    level.city.reCalculateStatsFull([&level, choice] {
        level.mapSaver.saveMap(true);
        level.dataServer.logEvent(
            fmt::format("synced with {} to {}", toText(choice.provider), choice.gameId));
        level.playStart.playGameNow();
    });
}

void syncToExistingMap(LevelContext& level, const result::Connect& choice,
                       const std::optional<LinkedCity>& city) {
    const ui::Kit& kit = level.kit;
    const auto map = city ? SavedMap::fromJson(parseJson(city->map)) : std::nullopt;
    if (!map)
        return keepOwnCity(level, kit.translate("this city could not be loaded."));
    // Saving would drop whatever a newer build has added to the record.
    if (asNumber(member(parseJson(city->record), "currentVersion")) > buildVersion)
        return keepOwnCity(level, kit.translate("this version is not the latest version."));
    takeOver(level, choice, city->record, *map);
}

}  // namespace

void startAccountSync(LevelContext& level, const result::Connect& choice) {
    level.hud.uiBottomButtons->eyeButton->switchOff();
    level.playStart.loadingImage = addSyncBar(level.kit, choice.provider);
    level.gameStats.canOnFrame = false;
    level.gameStats.canCollectIncome = false;
    level.ambientLife.disableAllAnimations();
    level.hud.fadeBars(0);
    level.cityView.layers.masterDisplayGroup->to({.time = 500ms, .alpha = 0});

    level.dataServer.fetchLinkedCity(
        choice.gameId, choice.provider,
        level.mapScene.sceneScope().guard([&level, choice](const std::optional<LinkedCity>& city) {
            syncToExistingMap(level, choice, city);
        }));
}

}  // namespace varnholt
