#pragma once

#include "city/model/geometry.h"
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
    void fullRender(Action onDone);
    void fullRenderEnd();
    /// Forgets the tiles, whose pictures are gone.
    void clear();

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
    Scope scope;
};

}  // namespace varnholt
