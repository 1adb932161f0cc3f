#pragma once

#include "city/model/geometry.h"
#include "platform/display/fwd.h"
#include "platform/time/scope.h"

#include <optional>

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
    void fullRender(Action onDone);
    void fullRenderEnd();
    /// Forgets the tiles, whose pictures are gone.
    void clear();

    void hold(GridPoint tile, bool inFront);
    void release();
    bool isHeld(GridPoint tile) const { return held == tile; }
    bool isInFront(GridPoint tile) const { return isHeldInFront && isHeld(tile); }

    const std::vector<GridPoint>& visibleTiles() const { return visible; }

private:
    Box publishWindows() const;
    bool isWanted(GridPoint at, const Box& window) const;
    void show(GridPoint at, bool inDepthOrder);
    void showColumns(int first, int last);

    CityView& view;
    std::vector<GridPoint> visible;
    /// The view of the last pass.
    Vec2 position;
    double zoom = 0;
    bool isStale = false;
    bool showsWholeMap = false;
    std::optional<GridPoint> held;
    bool isHeldInFront = false;
    Scope scope;
};

}  // namespace varnholt
