#pragma once

#include "scenes/level/placing/construction.h"

namespace varnholt {

class Workbench;

/// Where a ghost first appears. With neither, near the middle of the screen.
struct PlacingStart {
    /// Under the finger that drags it out of a menu.
    std::optional<Vec2> dragPoint;
    /// Next to the building anchored here, and mirrored like it.
    std::optional<GridPoint> beside;
    /// The next copy in rapid build, which ends without a word when there is no room.
    bool isRepeat = false;
};

/// Takes up the ghost of a new building. False when there is no room for it, or the catalogue does
/// not hold it; the heads-up display then comes back.
bool startPlacingBuilding(Workbench& bench, const Order& order, const PlacingStart& start);

/// Picks up the building anchored there, with the touch that has just begun on it.
void startMovingBuilding(Workbench& bench, GridPoint anchor);

}  // namespace varnholt
