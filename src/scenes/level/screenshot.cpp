#include "scenes/level/screenshot.h"

#include "city/model/city.h"
#include "city/view/cityview.h"
#include "core/gamestats.h"
#include "platform/display/bitmap.h"
#include "platform/display/display.h"
#include "platform/display/picture.h"
#include "platform/display/text.h"
#include "platform/services/services.h"
#include "scenes/level/levelcontext.h"
#include "scenes/level/screenlayers.h"
#include "utils/ui/kit.h"

namespace varnholt {

namespace {

Handle<Group> addWatermark(const LevelContext& level) {
    const ui::Kit& kit = level.kit;
    const Screen screen = kit.screen();
    const auto mark = level.display.stage().addGroup({screen._originX, screen._originY});
    const auto addPlate = [&](Vec2 centre, Vec2 size) {
        const auto plate = mark->addGroup(centre);
        plate->addRect({}, size, _uiColour3.withAlpha(0.75), 18);
        return plate;
    };

    kit.addLabel(*addPlate({50, 30}, {60, 36}), {}, std::to_string(level.gameStats.level), 18,
                 _uiColour1, {.width = 50});
    kit.addLabel(*addPlate({screen._centreX, 30}, {500, 36}), {}, level.gameStats.cityName, 18,
                 _uiColour1, {.width = 400});

    const Device& device = level.services.device;
    const auto title = addPlate({screen._w - 140, screen._h - 53}, {240, 84});
    const auto upper = kit.addLabel(*title, {0, -17}, "VARNHOLT", 30, _uiColour1,
                                    {.width = 116, .font = _monserratLight});
    upper->xScale = 1.85;
    upper->yScale = 0.6;
    kit.addLabel(*title, {0, 15}, device._isAndroid || device._isSim ? " V E V E RE " : "V E Z O",
                 34, _uiColour1, {.width = 140, .font = _monserratBlack})
        ->xScale = 1.6;
    return mark;
}

std::vector<Handle<Node>> findPadlocks(const LevelContext& level) {
    std::vector<Handle<Node>> padlocks;
    for (const GridPoint tile : level.cityView.visibleTiles())
        if (const auto picture = level.cityView.tile(tile).buildingGraphic;
            picture && picture->isVisible && level.city.buildings(tile).building.isPadlock())
            padlocks.emplace_back(picture);
    return padlocks;
}

}  // namespace

bool takeScreenshot(LevelContext& level) {
    level.cityView.layers.messageDisplayGroup->clear();
    level.cityView.preRender(false);
    std::vector<Handle<Node>> leftOut = findPadlocks(level);
    leftOut.emplace_back(level.layers.uiDisplayGroup);
    leftOut.emplace_back(level.layers.meterDisplayGroup);

    for (const auto& object : leftOut)
        object->isVisible = false;
    Handle<Group> watermark = level._debug ? nullptr : addWatermark(level);
    const PicturePtr picture = level.display.captureScreen();
    watermark.remove();
    for (const auto& object : leftOut)
        object->isVisible = true;

    const Clock& clock = level.services.clock;
    return picture->pixels().savePng(level.services.files.newPicturePath(
        clock.format("varnholt-%Y%m%d-%H%M%S", clock.epochSeconds())));
}

}  // namespace varnholt
