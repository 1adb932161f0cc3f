#pragma once

#include "city/model/geometry.h"
#include "platform/display/fwd.h"
#include "platform/time/scope.h"

namespace varnholt {

class Workbench;
struct LevelContext;

/// What the player has in hand, from `Workbench::takeUp` to `Workbench::leaveTool`. It lasts to the
/// end of that frame, so it may leave in its own handlers.
class Tool {
public:
    virtual ~Tool() = default;

    /// A tap on a tile of the map that no building has taken.
    virtual void onMapTap(GridPoint) {}

    /// True keeps the touch from the map.
    virtual bool onBuildingTouch(GridPoint /*anchor*/, const TouchEvent&) { return false; }

    /// Takes back what has not been confirmed, and leaves.
    virtual void cancelTool() = 0;

protected:
    explicit Tool(Workbench& bench);

    Workbench& bench;
    LevelContext& level;
    Scope scope;
};

/// The end of a touch that has stayed about where it began.
bool isTap(const TouchEvent& event);

}  // namespace varnholt
