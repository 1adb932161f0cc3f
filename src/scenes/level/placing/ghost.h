#pragma once

#include "city/model/placement.h"
#include "scenes/level/placing/construction.h"
#include "scenes/level/tools/popups/mappopup.h"
#include "scenes/level/tools/popups/outline.h"

namespace varnholt {

/// The picture of a building that is being placed or moved: green where it may stand, red where
/// not. It can be dragged. The map's tiles know nothing of it.
class Ghost : public MapPopup {
public:
    /// Starts on `site`. For a move, `placement.start` is the building's anchor.
    Ghost(Display& display, Workbench& bench, const Placement& placement, const Site& site);

    const Site& site() const { return shown; }
    bool isValid() const { return fits; }

    /// Goes as near to the tile as it can with all of its footprint on the map.
    void jumpTo(GridPoint tile);
    void mirror();

    /// Follows the finger that is down, if one is.
    void grab();

    /// Draws the grid under it and fades the buildings around it. Every jump does so too.
    void showSurroundings();

    /// The button is grey while the ghost is refused.
    void setYesButton(Handle<Image> button);

    void restoreMap() override;

private:
    struct Faded {
        Handle<Group> buildingGraphic;
        double alpha = 1;
    };

    void addTouchAreas();
    bool onDrag(const TouchEvent& event);
    void addBorder();
    void drawGrid();
    void fadeNeighbours();
    Colour colour() const;

    const Placement placement;
    Site shown;
    bool fits = false;
    bool isHeld = false;

    Handle<Group> grid;
    Handle<Group> arrows;
    Outline outline;
    Handle<Image> yesButton;
    std::vector<Faded> buildingsHidden;
};

}  // namespace varnholt
