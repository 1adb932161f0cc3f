/*
 * Shows one message at a time in a band near the bottom of the screen, with an icon beside the
 * text, and logs it. `addMessage` replaces the current bar with a fresh group, which fades and
 * removes itself after the given time. A warning also makes the band a link: a touch leads through
 * `showFirstTileWith` and `lacks` to a tile that has this lack.
 */
#include "scenes/level/hud/messagebar.h"

#include "city/model/city.h"
#include "city/view/cityview.h"
#include "core/gamestats.h"
#include "platform/display/display.h"
#include "platform/display/image.h"
#include "platform/display/transition.h"
#include "platform/services/services.h"
#include "scenes/level/camera.h"
#include "scenes/level/levelcontext.h"
#include "scenes/level/screenlayers.h"
#include "utils/ui/kit.h"

namespace varnholt {

namespace {

constexpr double barHeight = 38;
constexpr double aboveBottomEdge = 96;
constexpr double iconSide = 44;
/// From the middle of the icon to the text.
constexpr double iconGap = 40;

/// Unlike `Occupant::warning`, which names only the most urgent lack.
bool lacks(const Occupant& tile, Warning warning) {
    const BuildingSpec& spec = tile.spec();
    switch (warning) {
    case Warning::Road:
        return (spec.needsRoad && !tile.hasRoad) || (spec.onRoad && !tile.isOnRoad);
    case Warning::Power:
        return spec.needsPower && !tile.has.power;
    // Both water warnings share one test, so either of them leads to the same tile.
    case Warning::Water:
    case Warning::FreshWater:
        return ((spec.nextToWater || spec.needsWater) && !tile.has.water) ||
               (spec.onWater && !tile.isOnWater);
    case Warning::Food:
        return spec.needsFood && !tile.has.food;
    case Warning::Trash:
        return spec.needsTrash && !tile.has.trash;
    case Warning::None:
        break;
    }
    return false;
}

}  // namespace

void MessageBar::addMessage(const std::string& text, Millis time, const MessageIcon& icon) {
    // An empty text leaves the present message on show and logs nothing.
    if (text.empty())
        return;
    const ui::Kit& kit = level.kit;
    bar.remove();
    bar = level.layers.uiDisplayGroup->addGroup();
    bar->toBack();
    // Centred on the screen and eight content widths long, to reach past both sides of a wide one.
    const auto band = bar->addRect({}, {8 * contentWidth, barHeight}, _uiColour3.withAlpha(0.75));
    const auto line =
        kit.addText(*bar, {}, text, 18, _uiColour1,
                    {.width = contentWidth - 170, .font = labelFont, .maxHeight = barHeight - 2});
    // Beside the text, since the suggestions cover the left end of the band.
    addIcon(*bar->addGroup({-line->linesBox().width / 2 - iconGap, 0}), icon);

    // Keeps its own handle to the bar, so it moves this one whatever the member names later.
    const Action layOut = [&kit, bar = bar] {
        const Screen screen = kit.screen();
        bar->setPosition({screen.centre().x, screen._originY + screen._h - aboveBottomEdge});
    };
    layOut();
    bar->scope().listen(level.display.resized, layOut);
    bar->to({.time = 1s, .delay = time, .alpha = 0, .removeAtEnd = true});

    // The band reports a touch as handled only when it ends and a tile was found.
    if (const Warning* warning = std::get_if<Warning>(&icon))
        band->onTouch([this, warning = *warning](const TouchEvent& event) {
            return event.phase == TouchPhase::Ended && showFirstTileWith(warning);
        });
    level.gameStats.logMessage(text, level.services.clock);
}

void MessageBar::addIcon(Group& place, const MessageIcon& icon) {
    const ui::Kit& kit = level.kit;
    constexpr Vec2 size{iconSide, iconSide};
    if (const Warning* warning = std::get_if<Warning>(&icon)) {
        kit.getImage(place, bubbleImageName(*warning), {}, size);
    } else if (std::holds_alternative<HappinessIcon>(icon)) {
        kit.getImage(place, "happiness", {}, size * 0.8);
    } else if (const auto* building = std::get_if<BuildingIcon>(&icon)) {
        // The width is fixed and the height follows the picture: one twice as tall as wide gets 2
        // * `_iconSize` * `_yScaleOffset`. It stands with its foot on the lower edge of the band,
        // so a tall building rises above it.
        const BuildingDimensions png = level.catalogue.getPngInfo(building->building);
        const auto picture =
            place.addImage("images/assets/day/" + building->building + ".png", {0, barHeight / 2},
                           Vec2{_iconSize, _iconSize * png.height / png.width * _yScaleOffset});
        picture->anchorY = 1;
        kit.addLabel(place, {-28, -14}, "+", 32, _uiColour1, {.font = _monserratBlack});
    }
}

// Takes the first match in the order of `wholeMap`, not the nearest one. If no tile has the lack
// any more, the result is false, and the camera and the message stay as they are.
bool MessageBar::showFirstTileWith(Warning warning) {
    for (const GridPoint tile : wholeMap) {
        if (!lacks(level.city.buildings(tile), warning))
            continue;
        level.camera.lookAt(tile, defaultZoom);
        level.camera.resetTouch();
        bar.remove();
        return true;
    }
    return false;
}

}  // namespace varnholt
