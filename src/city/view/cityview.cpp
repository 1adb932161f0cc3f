#include "city/view/cityview.h"

#include "city/model/city.h"
#include "core/gamestats.h"
#include "platform/display/display.h"
#include "platform/display/emitter.h"
#include "utils/ui/kit.h"

#include <algorithm>

namespace varnholt {

namespace {

/// How many of the layer's children, which are in ascending `z`, go below an object of depth `z`:
/// it goes below the first child of its own depth, unless that is the top one. Halving keeps it
/// cheap for the vessels, which come back at every move; a layer out of order gives 0.
std::size_t placeByDepth(const Group& layer, double z) {
    const std::size_t count = layer.numChildren();
    const auto depth = [&layer](std::size_t place) { return layer.child(place - 1)->z; };
    if (count == 0 || z <= depth(1))
        return 0;
    if (z >= depth(count))
        return count;
    for (std::size_t low = 1, high = count; low <= high;) {
        const std::size_t middle = (low + high) / 2;
        const double found = depth(middle);
        if (z == found)
            return middle - 1;
        if (found < z && z < depth(middle + 1))
            return middle;
        if (z < found)
            high = middle - 1;
        else
            low = middle + 1;
    }
    return 0;
}

}  // namespace

CityView::CityView(City& city, const ui::Kit& kit, Group& parent)
    : city(city), kit(kit), layers(parent),
      images(kit.display, kit.assetsManager, city.catalogue, city.gameStats),
      highlights(kit.assetsManager, layers.landHighlightDisplayGroup),
      shading(layers, city.buildings), culling(*this, kit.display.scheduler()),
      scope(kit.display.scheduler()) {
    resetTiles();
    city.setListener(this);
    scope.listen(kit.display.resized, [this] { culling.invalidate(); });
    scope.onLateUpdate([this] { preRender(false); });
}

CityView::~CityView() {
    city.setListener(nullptr);
    layers.masterDisplayGroup->remove();
}

void CityView::resetTiles() {
    for (const GridPoint at : wholeGrid) {
        TileView& tile = tiles(at) = {};
        tile.view = this;
        tile.at = at;
    }
}

TileView& CityView::tile(int x, int y) {
    TileView& found = tiles(x, y);
    if (found.isVisible())
        found.refreshBackground();
    return found;
}

void CityView::setZoom(double zoom) const {
    Group& world = *layers.masterDisplayGroup;
    world.xScale = std::clamp(zoom, minZoom, maxZoom);
    world.yScale = world.xScale * _yScaleOffset;
}

GridPoint CityView::screenXYToGrid(Vec2 point) const {
    return varnholt::screenXYToGrid(point, layers.masterDisplayGroup->position(), zoom());
}

void CityView::centreOn(int x, int y, double offset) const {
    Group& world = *layers.masterDisplayGroup;
    const GridPoint middle = screenXYToGrid(kit.screen().centre());
    const Vec2 way = gridToScreenXY(middle.x, middle.y) - gridToScreenXY(x, y);
    const Vec2 shift{way.x * world.xScale,
                     way.y * world.yScale + (std::abs(offset) > _tileH / 2 ? offset : 0)};
    // Stepping to a building nearby does not jolt the view.
    if (std::abs(shift.x) > _tileW || std::abs(shift.y) > _tileH)
        world.setPosition(world.position() + shift);
}

void CityView::preRender(bool force) {
    // After culling, so that the ripples already know the ground that comes into view.
    culling.preRender(force);
    shading.updateNormalMaps();
}

void CityView::insertIntoBuildingsGroup(const Handle<Node>& object) const {
    Group& buildings = *layers.display_buildingDisplayGroup;
    if (buildings.numChildren() == 0)
        return;
    // Out of the building layer first, so that it is compared only with the others.
    layers.boatDisplayGroup->insert(object);
    buildings.insert(placeByDepth(buildings, object->z), object);
}

void CityView::animateText(double x, double y, std::string text, Millis delay) {
    if (delay > Millis::zero()) {
        city.mapScope.after(
            delay, scope.guard([this, x, y, text = std::move(text)] { animateText(x, y, text); }));
        return;
    }
    // Also at a coordinate of 0: the money of a building on the map's first row or column rises
    // a tile before it, and would else rise from the middle of the map.
    const Handle<Text> label =
        kit.floatText(*layers.messageDisplayGroup, gridToScreenXY(x, y) - Vec2{0, _tileH / 2},
                      std::move(text), zoom());
    // Whole on the screen, also for a tap near its edge.
    const Box screen = layers.visibleWorld();
    const Box lines = label->linesBox();
    const double left = label->x + lines.x;
    label->x += std::max(screen.x - left, std::min(0.0, screen.right() - (left + lines.width)));
}

void CityView::setBuildingTransparency(double alpha, bool keepTrees) {
    city.gameStats.buildingAlpha = alpha;
    for (const TileView& tile : tiles) {
        if (!tile.buildingGraphic)
            continue;
        const BuildingId& id = tile.building().building;
        const bool isLeftAlone = id.isTree() ? keepTrees : city.gameStats.buildingsHidden;
        if (!id.isPadlock() && !isLeftAlone)
            tile.buildingGraphic->alpha = alpha;
    }
}

void CityView::showEyeTool(bool refresh) {
    for (TileView& tile : tiles)
        if (tile.isVisible() || !city.gameStats.buildingsHidden)
            tile.showEyeTool(refresh);
}

void CityView::setColours() {
    if (city.gameStats.gridView)
        for (const GridPoint at : visibleTiles())
            tile(at).setColour();
}

void CityView::removeColours() {
    for (TileView& tile : tiles)
        tile.removeColour();
}

void CityView::startStopEmitters(bool on) {
    const auto set = [on](const Handle<Emitter>& emitter) {
        if (!emitter)
            return;
        on ? emitter->start() : emitter->stop();
        emitter->isVisible = on;
    };
    for (const TileView& tile : tiles) {
        set(tile.emitter);
        std::ranges::for_each(tile.emitterGroup, set);
    }
}

void CityView::refreshEmitters() {
    const auto refresh = [this](const Handle<Emitter>& emitter) {
        if (emitter)
            city.gameStats.gridView ? emitter->pause() : emitter->start();
    };
    for (const GridPoint at : visibleTiles()) {
        if (city.gameStats.detail != Detail::Off)
            refresh(tiles(at).emitter);
        std::ranges::for_each(tiles(at).emitterGroup, refresh);
    }
}

void CityView::clearWorld() {
    culling.clear();
    highlights.clear();
    layers.clearWorld();
    shading.clearWorld();
    resetTiles();
    images.textureBuffer.destroy();
    images.roadsBuffer.destroy();
    images.pathsBuffer.destroy();
    images.propsBuffer.destroy();
}

void CityView::releaseCaches() {
    images.groundBuffer.destroy();
    images.textureBuffer.destroy();
    images.propsBuffer.destroy();
}

void CityView::drawBackground(const Building& tile) {
    viewOf(tile).drawBackground();
}

void CityView::drawGraphic(const Building& tile) {
    viewOf(tile).drawGraphic();
}

void CityView::removeGraphic(const Building& tile, int delayMs) {
    // The building is still on the map: the next pass that looks at the tile finds it gone.
    culling.retest({tile.gridX, tile.gridY});
    viewOf(tile).removeGraphic(delayMs);
    viewOf(tile).isGrayed = false;
}

void CityView::updateGraphic(const Building& tile) {
    viewOf(tile).updateGraphic();
}

void CityView::preloadGraphic(const Building& tile) {
    if (!viewOf(tile).isDrawn())
        images.textureBuffer.getTexture(tile.building.name());
}

void CityView::unlock(const Building& tile) {
    viewOf(tile).unlock();
}

}  // namespace varnholt
