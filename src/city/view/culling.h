#pragma once

#include "city/model/geometry.h"
#include "city/model/grid.h"
#include "platform/display/fwd.h"
#include "platform/time/scope.h"

namespace varnholt {

class CityView;

/// Keeps in the drawn layers only the tiles near the screen, and publishes that window in
/// `gameStats`. Use it through CityView.
class Culling {
public:
    Culling(CityView& view, Scheduler& scheduler) : view(view), scope(scheduler) {}

    void preRender(bool force);
    /// Forces the next pass.
    void invalidate() { isStale = true; }
    /// The tile's building changed: the next pass that looks at the tile reads its bounds again.
    /// Unlike `invalidate`, it brings no pass about.
    void retest(GridPoint at);
    /// A tile that is fading to or from grey stays shown meanwhile.
    void setAnimating(GridPoint at, bool isAnimating);
    bool isAnimating(GridPoint at) const { return known(at).isAnimating; }
    void fullRender(Action onDone);
    void fullRenderEnd();
    /// Forgets the tiles, whose pictures are gone.
    void clear();

    const std::vector<GridPoint>& visibleTiles() const { return visible; }

private:
    /// What the passes know of a tile. A pass after a mere move of the view reads it alone, and
    /// neither the map nor the tile's pictures, which lie on a line of the cache each.
    struct Known {
        /// The tile's `contentBounds`, unless `hasBounds` is off.
        Box bounds;
        bool hasBounds = false;
        bool isAnimating = false;
        /// The tile's pictures are in the drawn layers.
        bool isShown = false;
    };
    struct Edges {
        double left, top, right, bottom;

        /// True if any box that they are around overlaps the window.
        bool overlaps(const Box& window) const {
            return left < window.right() && window.x < right && top < window.bottom() &&
                   window.y < bottom;
        }
    };
    /// What the passes know of a land area, so that a pass after a mere move of the view looks
    /// only at the tiles of the areas across the window's edges.
    struct Area {
        /// Around the bounds of all its tiles, unless `hasBounds` is off.
        Edges bounds{};
        bool hasBounds = false;
        int shown = 0;
        int animating = 0;
    };
    /// The ring's tiles, which no pass shows, make areas 0 and 41.
    static constexpr int areasAcross = _maxTilesX / landAreaSide + 2;

    Box publishWindows() const;
    /// With `reread` the bounds are read from the map, as they must after a redraw.
    bool isWanted(GridPoint at, const Box& window, bool reread);
    const Box& boundsOf(GridPoint at);
    const Edges& boundsOf(int bx, int by);
    Area& area(int bx, int by) { return areas[static_cast<std::size_t>(bx * areasAcross + by)]; }
    Area& areaOf(GridPoint at);
    void show(GridPoint at, bool inDepthOrder);
    void hide(GridPoint at);
    void showColumns(int first, int last);

    CityView& view;
    Grid<Known> known;
    std::vector<Area> areas = std::vector<Area>(std::size_t{areasAcross} * areasAcross);
    std::vector<GridPoint> visible;
    /// The view of the last pass.
    Vec2 position;
    double zoom = 0;
    bool isStale = false;
    bool showsWholeMap = false;
    Scope scope;
};

}  // namespace varnholt
