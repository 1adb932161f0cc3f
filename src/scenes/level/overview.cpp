/*
 * Covers the map with a still while the city map overlay is up, and restores the scene afterwards.
 * The way out hides layers and stops animations behind the still, and the way back reverses this.
 * A layer that is switched off in one function therefore needs its counterpart in the other.
 */
#include "scenes/level/overview.h"

#include "city/view/cityview.h"
#include "core/gamestats.h"
#include "scenes/level/hud/hud.h"
#include "scenes/level/levelcontext.h"
#include "scenes/level/openoverlay.h"
#include "scenes/level/screencapture.h"
#include "scenes/level/screenlayers.h"
#include "utils/ui/kit.h"
#include "utils/ui/panels.h"
#include "vehicles/ambientlife.h"

namespace varnholt {

namespace {

void coverMap(LevelContext& level) {
    Group& layer = *level.layers.screenCaptureDisplayGroup;
    layer.clear();
    ui::createScreenLock(layer, 1);
    setScreenCapture(level);

    const Screen screen = level.kit.screen();
    // The band sits 100 units above the bottom edge, and eight content widths make it long enough
    // for very wide screens.
    const auto band = layer.addGroup({screen.centre().x, screen._originY + screen._h - 100});
    band->addRect({}, {8 * contentWidth, 40}, _uiColour3.withAlpha(0.75));
    level.kit.addLabel(*band, {}, level.kit.translate("loading, please wait..."), 20, _uiColour1,
                       {.width = 800, .font = labelFont});
}

}  // namespace

void onCityMapButtonPress(LevelContext& level) {
    if (level.gameStats.firstLoad)
        return;
    level.hud.prepareHudAction();
    // The still has to be taken before the layers are hidden below, or it would show a map without
    // them.
    coverMap(level);

    const MapLayers& map = level.cityView.layers;
    map.landNormalMap->isVisible = false;
    map.cloudDisplayGroup->isVisible = false;
    level.layers.weatherDisplayGroup->alpha = 0;
    level.ambientLife.disableAllAnimations();
    level.hud.fadeBars(0, 100ms);
    openOverlay(level, request::CityMap{});
}

void returnFromCityMap(LevelContext& level, const result::CityMap& answer) {
    CityView& view = level.cityView;
    if (level.gameStats.myMap)
        level.hud.fadeBars(1);

    // The button handler changes neither zoom nor water. They are set here because the overlay
    // works on the world group itself.
    view.setZoom(defaultZoom);
    view.layers.waterNormalMap->isVisible = true;
    view.layers.landNormalMap->isVisible = true;
    view.layers.cloudDisplayGroup->isVisible = true;
    removeScreenCapture(level);
    // The weather layer was made transparent in any weather, so it returns only if it is raining
    // now.
    if (level.gameStats.raining)
        level.layers.weatherDisplayGroup->alpha = 1;
    if (answer.tile)
        view.centreOn(answer.tile->x, answer.tile->y);
    view.fullRenderEnd();
    level.ambientLife.enableAllAnimations();
}

}  // namespace varnholt
