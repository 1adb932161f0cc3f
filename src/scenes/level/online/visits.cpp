#include "scenes/level/online/visits.h"

#include "city/model/city.h"
#include "city/model/fires.h"
#include "city/model/mapsaver.h"
#include "city/view/cityview.h"
#include "core/gamestats.h"
#include "core/server/dataserver.h"
#include "platform/services/services.h"
#include "scenes/level/camera.h"
#include "scenes/level/hud/eyebutton.h"
#include "scenes/level/hud/hud.h"
#include "scenes/level/levelcontext.h"
#include "scenes/level/online/citybanner.h"
#include "scenes/level/online/visitbar.h"
#include "scenes/level/ownmap.h"
#include "scenes/level/playstart.h"
#include "scenes/level/screencapture.h"
#include "scenes/level/screenlayers.h"
#include "scenes/level/tools/tools.h"
#include "utils/ui/dialog.h"
#include "utils/ui/scenemanager.h"
#include "vehicles/ambientlife.h"

#include <nlohmann/json.hpp>

namespace varnholt {

namespace {

// Both let the banner come up before the heavy frames.
constexpr Millis downloadDelay = 300ms;
constexpr Millis homeDelay = 1s;

}  // namespace

Visits::Visits(LevelContext& level) : level(level), scope(level.services.scheduler) {
    scope.listen(level.scenes.overlayBegan, [this](const std::string&) {
        if (visitBar)
            visitBar->fadeTo(0, 100ms);
    });
    scope.listen(level.scenes.overlayEnded, [this](const std::string&, const OverlayResult&) {
        if (visitBar && !this->level.scenes.isOverlay())
            visitBar->fadeTo(1);
    });
}

void Visits::visitCity(const CityRow& city) {
    if (banner)
        return;
    if (level.gameStats.myMap) {
        // A save that is under way ends with the map, and so would its upload.
        level.mapSaver.saveMapNow(level.gameStats.saving);
        ownMap = SavedMap::of(level.city);
    }
    level.gameStats.myMap = false;
    hideCity(city);
    scope.after(downloadDelay, [this, city] { getMap(city); });
}

void Visits::getMap(const CityRow& city) {
    level.dataServer.fetchMap(city.deviceID, scope.guard([this, city](const HttpAnswer& answer) {
        const auto map = answer.isError ? std::nullopt : SavedMap::fromJson(parseJson(answer.text));
        if (!map)
            return finish({});
        level.gameStats.loaded = false;
        ++level.gameStats.citiesVisited;
        level.dataServer.visitMap(city.deviceID);
        buildMap(level.city, *map);
        level.city.reCalculateStatsFull([this, city] { finish({city}); });
    }));
}

void Visits::finish(const result::Map& answer) {
    if (level.scenes.isOverlay())
        level.scenes.hideOverlay(answer);
    else
        arrive(answer);
}

void Visits::arrive(const result::Map& answer) {
    level.gameStats.canRecalculate = false;
    if (!answer.city) {
        goHome();
        const ui::Kit& kit = level.kit;
        ui::msgbox(kit, scope,
                   {.title = kit.translate("error"),
                    .message = kit.translate("this city could not be loaded.")});
        return;
    }
    visitBar.remove();
    visitBar =
        level.layers.uiDisplayGroup->add<VisitBar>(level, *answer.city, [this] { goHome(); });
    startFiresInCityBeingVisited(level.city);
    level.playStart.playGameNow();
}

void Visits::goHome() {
    // Out of `visitBar`, which the screens fade back in, while it fades out under the banner.
    Handle<VisitBar> leaving = std::exchange(visitBar, {});
    if (leaving)
        leaving->fadeTo(0, 100ms);
    const GameStats& stats = level.gameStats;
    hideCity({.name = stats.cityName,
              .level = static_cast<double>(stats.level),
              .residential = stats.residential,
              .likes = stats.myLikes});
    scope.after(homeDelay, [this, leaving]() mutable {
        leaving.remove();
        getMyMap(level, std::exchange(ownMap, std::nullopt));
    });
}

void Visits::hideCity(const CityRow& next) {
    level.gameStats.canOnFrame = false;
    level.camera.isListening = false;
    level.camera.resetTouch();
    level.tools.hideOverlays();
    // As the banner comes up.
    level.hud.fadeBars(0, 100ms, 150ms);

    // After a failed download the map is hidden already.
    if (banner)
        banner->to({.time = 150ms, .alpha = 0, .removeAtEnd = true});
    else
        setScreenCapture(level);
    banner = addCityBanner(level.kit, next);

    level.hud.uiBottomButtons->eyeButton->switchOff();
    level.ambientLife.disableAllAnimations();
    level.cityView.releaseCaches();
}

void Visits::showCity() {
    removeScreenCapture(level);
    if (banner)
        std::exchange(banner, nullptr)->to({.time = 150ms, .alpha = 0, .removeAtEnd = true});
}

}  // namespace varnholt
