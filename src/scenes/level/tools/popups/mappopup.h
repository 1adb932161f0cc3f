#pragma once

#include "city/model/geometry.h"
#include "platform/display/group.h"
#include "scenes/level/icons.h"

#include <vector>

namespace varnholt {

class Workbench;
struct LevelContext;

/// Something that stands on a tile of the map for a while; make one with `Workbench::addPopup`. Its
/// children are in map units, but what is in a panel keeps its size on the screen at every zoom.
class MapPopup : public Group {
public:
    MapPopup(Display& display, Workbench& bench);

    void moveTo(GridPoint tile);

    /// Into the main panel, which hangs from the tile's bottom corner. Without an action the button
    /// is grey and lets touches through.
    Handle<Image> addButton(Icon icon, Vec2 pos, Action action);

    /// It is about to go: gives the tiles back the look that it took from them.
    virtual void restoreMap() {}

protected:
    /// A group in screen units whose origin is at `origin` in map units. It moves out of the way of
    /// the screen's edges for as long as that point is in view.
    Handle<Group> addPanel(Vec2 origin);
    Group& mainPanel() const { return *panels.front().group; }

    /// Where there is no room below, the main panel goes above a building this high, and not over
    /// it.
    void keepClearOf(double height) { panels.front().clearance = height; }

    Workbench& bench;
    LevelContext& level;

private:
    struct Panel {
        Handle<Group> group;
        Vec2 origin;
        double clearance = 0;
    };

    void updateOverlayScale();

    std::vector<Panel> panels;
};

}  // namespace varnholt
