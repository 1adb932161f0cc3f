/*
 * Shows the whole city as one still picture, taken from the live map's own display group. The
 * constructor swaps the display's background and asks the city view for a full render; when that
 * calls back, show() builds the page from the bottom up: picture, fires, controls. Picture, fire
 * markers and touches are all reckoned from the same screen centre and zoom, which is what makes a
 * tap and a marker agree about where a tile lies. A change to either has to reach all three.
 */
#include "scenes/citymap/citymap.h"

#include "city/model/city.h"
#include "city/view/cityview.h"
#include "core/gamestats.h"
#include "platform/display/display.h"
#include "platform/display/emitter.h"
#include "scenes/citycontext.h"
#include "scenes/shared/watermark.h"
#include "utils/helpers.h"
#include "utils/ui/look.h"
#include "utils/ui/panels.h"
#include "utils/ui/table.h"

#include <utility>

namespace varnholt {

namespace {

constexpr Vec2 mapSize{_maxTilesX * _tileW, _maxTilesY* _tileH};
constexpr Colour backdrop = Colour::grey(0.2);

}  // namespace

// zoom is computed from screen, so screen must stay declared before it in the class. The exchange
// keeps the old background and sets the grey one in a single step.
CitySnapshot::CitySnapshot(CityContext& game)
    : Overlay(game, "citymap"), game(game), screen(kit.screen()), zoom(screen._w / mapSize.x),
      ownBackground(std::exchange(game.display.background, backdrop)) {
    game.cityView.fullRender(scope.guard([this] { show(); }));
}

// Sets the master group's alpha back to 1, after addPicture() has turned it to 0 for as long as
// the picture is shown.
void CitySnapshot::onExit() {
    game.cityView.layers.masterDisplayGroup->alpha = 1;
    game.display.background = ownBackground;
}

void CitySnapshot::show() {
    const auto page = view->addGroup();
    // Beyond the map's diamond it is grey.
    ui::createScreenLock(*page, 1)->fill = backdrop;
    addPicture(*page);
    addFires(*page);
    // A group of its own, so that addCamera() can hide all the controls at once.
    controls = page->addGroup();
    addControls();

    // Over the blurred still with which the map scene has covered the wait.
    page->alpha = 0;
    page->to({.time = 500ms, .delay = 250ms, .alpha = 1});
}

void CitySnapshot::addPicture(Group& parent) {
    const MapLayers& layers = game.cityView.layers;
    Group& world = *layers.masterDisplayGroup;
    world.setPosition(screen.centre());
    world.alpha = 0;
    layers.waterNormalMap->isVisible = false;

    // A tile is a few pixels wide; drawing it twice as large and reducing that keeps it clean.
    const Vec2 size{mapSize.x, screen._h / zoom / _yScaleOffset};
    // The image squeezes this area into the screen, so its height is enlarged beforehand. With a
    // zoom of 0.25 and a _yScaleOffset of 0.8, a screen 600 high takes in 600 / 0.25 / 0.8 = 3000
    // map units.
    const Box area{-size.x / 2, -size.y / 2, size.x, size.y};
    const double pixelsPerUnit = zoom * game.display.viewport().scale();
    // The area is as wide as the screen, so a doubled picture is at most 4096 pixels wide: 2048
    // becomes 4096, while 2050 stays as it is.
    const double finer = area.width * pixelsPerUnit <= 2048 ? 2 : 1;
    const auto picture =
        parent.addImage(game.display.capture(world, area, pixelsPerUnit * finer, backdrop),
                        screen.centre(), Vec2{screen._w, screen._h});

    picture->onTouch([this](const TouchEvent& event) {
        const GridPoint tile =
            screenXYToGrid(view->contentToLocal(event.position()), screen.centre(), zoom);
        // Lifting the finger over the grey corners chooses nothing, and the overlay stays open.
        if (event.phase == TouchPhase::Ended && isOnMap(tile.x, tile.y))
            close(result::CityMap{result::Tile{tile.x, tile.y}});
        return true;
    });
}

void CitySnapshot::addFires(Group& parent) {
    for (const GridPoint tile : wholeMap) {
        if (!game.city.buildings(tile).isOnFire)
            continue;
        // The same squeeze as the picture's. With the numbers above, a tile at {400, 200} from the
        // middle gets its marker at {100, 40}.
        const Vec2 at = gridToScreenXY(tile.x, tile.y) * zoom;
        const auto marker = parent.addGroup(screen.centre() + Vec2{at.x, at.y * _yScaleOffset});
        marker->setScale(0.25);
        for (const char* effect : {"effects/firesmoke.json", "effects/fire.json"}) {
            EffectFile& settings = marker->addEmitter(effect)->settings;
            settings.startParticleSize = 5;
            settings.startParticleSizeVariance = 2;
            settings.finishParticleSize = 15;
            settings.finishParticleSizeVariance = 5;
        }
    }
}

void CitySnapshot::addControls() {
    const double top = screen._originY + screen._headingTextY;
    kit.addLabel(*controls, {screen._headingTextX, top}, kit.translate("city map"), 24, _uiColour1,
                 {.width = 400, .align = Align::Left});
    ui::addCloseCross(
        kit, *controls, {screen._closeButtonX, top}, [this] { close(result::CityMap{}); }, 50,
        ui::white);

    const GameStats& stats = game.gameStats;
    if (!stats.myMap)
        return;
    addCamera({screen._closeButtonX, top + 65});
    const auto figures = ui::newFieldList(
        kit, *controls,
        {.topLeft = {screen._headingTextX - 8, top + 24}, .labelWidth = 130, .valueWidth = 110});
    figures->addField(kit.translate("residential"), comma_value(stats.residential));
    figures->addField(kit.translate("employment"),
                      comma_value(stats.commercial + stats.industrial));
}

void CitySnapshot::addCamera(Vec2 centre) {
    const auto camera = kit.getImage(*controls, "camera", centre, Vec2{54, 54});
    ui::whenTouchEnds(*camera, [this, camera] {
        // Hidden while the screen is saved, so that heading and buttons stay out of the picture,
        // and shown again whether or not that worked.
        controls->isVisible = false;
        const bool isSaved = saveScreenWithWatermark(game);
        controls->isVisible = true;
        if (!isSaved)
            return;
        // One saved picture is enough: touches are stopped before the fade, so a second tap in
        // that half second does not save again. After a failure the camera stays for another try.
        camera->swallowTouches();
        camera->to({.time = 500ms, .alpha = 0, .removeAtEnd = true});
    });
}

}  // namespace varnholt
