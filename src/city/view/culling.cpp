#include "city/view/culling.h"

#include "city/model/city.h"
#include "city/view/cityview.h"
#include "core/console.h"
#include "core/gamestats.h"
#include "platform/display/display.h"

#include <fmt/core.h>

namespace varnholt {

namespace {

/// How far the culling window reaches beyond the screen, in map units.
constexpr Vec2 windowMargin{300, 100};
// What the view may move by, in screen units, and zoom by, without a pass.
constexpr Vec2 panSlack{36, 16};
constexpr double zoomSlack = 0.05;
constexpr int columnsPerFrame = 10;

/// Around all that the tiles of a land area can show: the widest building reaches three tiles to
/// either side of its anchor, and none is higher than sixteen.
Box reachOfArea(int bx, int by) {
    constexpr double halfWidth = (landAreaSide / 2.0 + 3) * _tileW;
    constexpr double height = (landAreaSide + 16) * _tileH;
    const Vec2 last = gridToScreenXY(bx * landAreaSide, by * landAreaSide);
    return {last.x - halfWidth, last.y + _tileH / 2 - height, 2 * halfWidth, height};
}

}  // namespace

void Culling::preRender(bool force) {
    if (!view.city.gameStats.loaded || showsWholeMap)
        return;
    const Vec2 now = view.layers.masterDisplayGroup->position();
    const bool hasMoved = std::abs(now.x - position.x) > panSlack.x ||
                          std::abs(now.y - position.y) > panSlack.y ||
                          std::abs(view.zoom() - zoom) > zoomSlack;
    if (!force && !isStale && !hasMoved)
        return;

    const Box window = publishWindows();
    std::erase_if(visible, [&](GridPoint at) {
        TileView& tile = view.tiles(at);
        if (isWanted(at, window))
            tile.refreshBackground();
        else
            tile.hide();
        return !tile.isVisible();
    });
    for (const auto [bx, by] :
         TileArea{1, 1, _maxTilesX / landAreaSide, _maxTilesY / landAreaSide}) {
        if (!reachOfArea(bx, by).overlaps(window))
            continue;
        for (const GridPoint at : landArea(bx, by))
            if (!view.tiles(at).isVisible() && isWanted(at, window))
                show(at, true);
    }
    if (force)
        view.layers.display_buildingDisplayGroup->sortByDepth();

    position = now;
    zoom = view.zoom();
    isStale = false;
}

Box Culling::publishWindows() const {
    const Box screen = view.layers.visibleWorld();
    const Box window{screen.x - windowMargin.x, screen.y - windowMargin.y,
                     screen.width + 2 * windowMargin.x, screen.height + 2 * windowMargin.y};

    GameStats& stats = view.city.gameStats;
    stats.miniMapxMinScreen = screen.x;
    stats.miniMapyMinScreen = screen.y;
    stats.miniMapxMaxScreen = screen.right();
    stats.miniMapyMaxScreen = screen.bottom();
    stats.xMinScreen = window.x;
    stats.yMinScreen = window.y;
    stats.xMaxScreen = window.right();
    stats.yMaxScreen = window.bottom();
    return window;
}

// A building that is being placed or moved is shown by a ghost of its own above the map, which no
// pass hides, so the tile that it started from is culled like any other.
bool Culling::isWanted(GridPoint at, const Box& window) const {
    return view.city.buildings(at).contentBounds().overlaps(window) || view.tiles(at).isAnimating;
}

void Culling::show(GridPoint at, bool inDepthOrder) {
    view.tiles(at).show(inDepthOrder);
    visible.push_back(at);
}

void Culling::fullRender(Action onDone) {
    scope.cancelAll();
    showsWholeMap = true;
    view.city.console.print("fullRender begin");
    scope.onFrame([this, onDone = std::move(onDone), column = 1]() mutable {
        if (column <= _maxTilesX) {
            showColumns(column, column + columnsPerFrame - 1);
            column += columnsPerFrame;
            return;
        }
        scope.cancelAll();
        // In the order of columns, a big building would cover those in front of it, lower on the
        // screen, in the columns before it: the whole map is put in depth order once instead.
        const MapLayers& layers = view.layers;
        for (const auto& layer :
             {layers.display_landDisplayGroup, layers.display_pathDisplayGroup,
              layers.display_roadDisplayGroup, layers.display_buildingDisplayGroup})
            layer->sortByDepth();
        view.city.console.print(fmt::format("fullRender completed.  buildings: {}",
                                            layers.display_buildingDisplayGroup->numChildren()));
        if (onDone)
            onDone();
    });
}

void Culling::showColumns(int first, int last) {
    for (const GridPoint at : TileArea{first, 1, last, _maxTilesY}.clipped()) {
        TileView& tile = view.tiles(at);
        if (!tile.isVisible())
            show(at, false);
        tile.dressForWholeMap();
    }
}

void Culling::fullRenderEnd() {
    for (const GridPoint at : visible)
        view.tiles(at).hide();
    scope.cancelAll();
    visible.clear();
    showsWholeMap = false;
    preRender(true);
}

void Culling::clear() {
    scope.cancelAll();
    visible.clear();
    showsWholeMap = false;
    invalidate();
}

}  // namespace varnholt
