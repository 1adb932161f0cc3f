/*
 * Puts a city and its view on a screen and keeps the two in step: the helpers edit the model
 * first, then rebuild what is derived from it, then have the view draw.
 */
#include "support/viewstage.h"

#include "city/model/editing.h"
#include "support/testcity.h"

namespace varnholt::test {

ViewStage::ViewStage(int pixelWidth, int pixelHeight) : ScreenStage(pixelWidth, pixelHeight) {
    unlockAllLand(stats);
    stats.firstLoad = false;
    stats.avgFPS = framesPerSecond;
    city.finishMap();
    stats.loaded = true;
    layers.masterDisplayGroup->alpha = 1;
    lookAt(100, 100);
}

Building& ViewStage::put(int x, int y, std::string_view id) {
    addBuilding(city, x, y, city.ids.intern(id));
    city.rebuildBuildings();
    view.tile(x, y).drawGraphic();
    return city.buildings(x, y);
}

void ViewStage::layRoad(const TileArea& area) {
    for (const auto [x, y] : area)
        if (!city.buildings(x, y).isRoad)
            addRoad(city, x, y);
    rebuild();
}

void ViewStage::layPath(const TileArea& area) {
    for (const auto [x, y] : area)
        if (!city.buildings(x, y).isPath)
            addPath(city, x, y);
    rebuild();
}

void ViewStage::flood(const TileArea& area) {
    for (const auto [x, y] : area) {
        if (!city.buildings(x, y).isWater)
            addWater(city, x, y);
        // Done for old water too, since new water beside it can change its shore.
        redrawWater(city, x, y);
    }
    rebuild();
}

void ViewStage::rebuild() {
    city.rebuildBuildings();
    city.rebuildTransportation();
    city.rebuildWater();
    view.preRender(true);
}

void ViewStage::lookAt(int x, int y, double zoom) {
    Group& world = *layers.masterDisplayGroup;
    view.setZoom(zoom);
    // The zoom has to be set before this, as onScreen measures with it. With the centre at (480,
    // 270) and the tile at (600, 300), the world moves by (-120, -30).
    world.setPosition(world.position() + kit.screen().centre() - onScreen(gridToScreenXY(x, y)));
    view.preRender(true);
}

}  // namespace varnholt::test
