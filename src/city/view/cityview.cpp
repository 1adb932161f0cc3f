#include "city/view/cityview.h"

#include "city/model/city.h"
#include "core/gamestats.h"
#include "platform/display/display.h"
#include "platform/display/emitter.h"
#include "utils/ui/kit.h"

#include <algorithm>

namespace varnholt {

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
    layers.display_buildingDisplayGroup->insertByDepth(object);
}

void CityView::animateText(int x, int y, std::string text, Millis delay) {
    if (delay > Millis::zero()) {
        city.mapScope.after(
            delay, scope.guard([this, x, y, text = std::move(text)] { animateText(x, y, text); }));
        return;
    }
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
        const BuildingId id = tile.building().building;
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

void CityView::drawBackground(const Building& tile) {
    viewOf(tile).drawBackground();
}

void CityView::drawGraphic(const Building& tile) {
    viewOf(tile).drawGraphic();
}

void CityView::removeGraphic(const Building& tile, int delayMs) {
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
