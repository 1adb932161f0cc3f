#pragma once

#include "city/view/markers.h"
#include "scenes/level/tools/tool.h"

#include <span>
#include <vector>

namespace varnholt {

/// The delete and warehouse modes: taps mark and unmark buildings, and the tick takes them all.
class Marking : public Tool {
public:
    /// Starts with one building marked.
    Marking(Workbench& bench, GridPoint first);

    bool onBuildingTouch(GridPoint anchor, const TouchEvent& event) override;
    void cancelTool() override;

private:
    void toggleMark(GridPoint anchor);
    void tint(GridPoint anchor, Tint tint) const;
    void askToDelete();
    void remove();
    void store();

    const bool isStoring;
    std::vector<GridPoint> marked;
};

/// Demolishes the buildings anchored here, recalculates and saves.
void deleteSelectedBuildings(Workbench& bench, std::span<const GridPoint> anchors);

}  // namespace varnholt
