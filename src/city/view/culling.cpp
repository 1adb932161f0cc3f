#include "city/view/culling.h"

#include "city/model/city.h"
#include "city/view/cityview.h"
#include "core/console.h"
#include "core/gamestats.h"
#include "platform/display/display.h"

#include <fmt/core.h>

#include <cassert>
#include <limits>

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

/// Whether the centres of all the tiles of a land area lie inside the window, which makes every
/// one of them wanted: a tile's bounds hold its centre.
bool holdsCentres(const Box& window, int bx, int by) {
    constexpr double halfWidth = (landAreaSide - 1) * _tileW / 2;
    constexpr double height = (landAreaSide - 1) * _tileH;
    const Vec2 last = gridToScreenXY(bx * landAreaSide, by * landAreaSide);
    return window.x < last.x - halfWidth && last.x + halfWidth < window.right() &&
           window.y < last.y - height && last.y < window.bottom();
}

/// Of the land area that holds a tile, across or down.
int areaNumber(int tile) {
    return (tile + landAreaSide - 1) / landAreaSide;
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

    // After a mere move every shown tile has its ground drawn, since a redraw of a shown tile's
    // ground forces the next pass, and the bounds that the passes read still hold, since a
    // redrawn building has its tile looked at again. So such a pass looks only at the tiles of
    // the areas that lie across the window's edges.
    const bool isMove = !force && !isStale;
    const Box window = publishWindows();
    std::erase_if(visible, [&](GridPoint at) {
        if (isMove && holdsCentres(window, areaNumber(at.x), areaNumber(at.y)))
            return false;
        if (!isWanted(at, window, !isMove)) {
            hide(at);
            return true;
        }
        if (!isMove)
            view.tiles(at).refreshBackground();
        return false;
    });
    for (const auto [bx, by] :
         TileArea{1, 1, _maxTilesX / landAreaSide, _maxTilesY / landAreaSide}) {
        if (!reachOfArea(bx, by).overlaps(window) ||
            area(bx, by).shown == landAreaSide * landAreaSide)
            continue;
        const bool isWhole = isMove && holdsCentres(window, bx, by);
        if (isMove && !isWhole && area(bx, by).animating == 0 && !boundsOf(bx, by).overlaps(window))
            continue;
        for (const GridPoint at : landArea(bx, by))
            if (!known(at).isShown && (isWhole || isWanted(at, window, !isMove)))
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
bool Culling::isWanted(GridPoint at, const Box& window, bool reread) {
    Known& tile = known(at);
    if (reread && tile.hasBounds && view.city.buildings(at).contentBounds() != tile.bounds)
        retest(at);
    return boundsOf(at).overlaps(window) || tile.isAnimating;
}

const Box& Culling::boundsOf(GridPoint at) {
    Known& tile = known(at);
    if (!tile.hasBounds) {
        tile.bounds = view.city.buildings(at).contentBounds();
        tile.hasBounds = true;
        assert(tile.bounds.contains(gridToScreenXY(at.x, at.y)));
    }
    return tile.bounds;
}

const Culling::Edges& Culling::boundsOf(int bx, int by) {
    Area& found = area(bx, by);
    if (!found.hasBounds) {
        constexpr double far = std::numeric_limits<double>::infinity();
        found.bounds = {far, far, -far, -far};
        for (const GridPoint at : landArea(bx, by)) {
            const Box& tile = boundsOf(at);
            found.bounds = {std::min(found.bounds.left, tile.x), std::min(found.bounds.top, tile.y),
                            std::max(found.bounds.right, tile.right()),
                            std::max(found.bounds.bottom, tile.bottom())};
        }
        found.hasBounds = true;
    }
    return found.bounds;
}

Culling::Area& Culling::areaOf(GridPoint at) {
    return area(areaNumber(at.x), areaNumber(at.y));
}

void Culling::retest(GridPoint at) {
    known(at).hasBounds = false;
    areaOf(at).hasBounds = false;
}

void Culling::setAnimating(GridPoint at, bool isAnimating) {
    if (std::exchange(known(at).isAnimating, isAnimating) != isAnimating)
        areaOf(at).animating += isAnimating ? 1 : -1;
}

void Culling::show(GridPoint at, bool inDepthOrder) {
    view.tiles(at).show(inDepthOrder);
    known(at).isShown = true;
    ++areaOf(at).shown;
    visible.push_back(at);
}

void Culling::hide(GridPoint at) {
    view.tiles(at).hide();
    known(at).isShown = false;
    --areaOf(at).shown;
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
        if (!known(at).isShown)
            show(at, false);
        view.tiles(at).dressForWholeMap();
    }
}

void Culling::fullRenderEnd() {
    for (const GridPoint at : visible)
        hide(at);
    scope.cancelAll();
    visible.clear();
    showsWholeMap = false;
    preRender(true);
}

void Culling::clear() {
    scope.cancelAll();
    known = {};
    areas.assign(areas.size(), {});
    visible.clear();
    showsWholeMap = false;
    invalidate();
}

}  // namespace varnholt
