#pragma once

#include "scenes/level/placing/ghost.h"
#include "scenes/level/tools/tool.h"

namespace varnholt {

/// What placing and moving have in common: the ghost with its buttons, and the end of both.
class GhostTool : public Tool {
public:
    void onMapTap(GridPoint at) final { uiMoveObject->jumpTo(at); }
    void cancelTool() final;

    const Handle<Ghost> uiMoveObject;

protected:
    GhostTool(Workbench& bench, const Placement& placement, const Site& site);

    /// The tick, the cross, the mirror and, with `onStore`, the warehouse.
    void addMoveOverlay(Action onStore = nullptr);
    /// The ghost's own circle, and those of the other buildings of its service.
    void showService(const Occupant& building, GridPoint except, bool animate);
    void recentre() const;

    /// Puts the building on a site that suits it, and calls `leave`.
    virtual void confirm(const Site& site) = 0;
    virtual void onCancel() = 0;
    void leave();

private:
    const int size;
};

}  // namespace varnholt
