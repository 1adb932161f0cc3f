#pragma once

#include "scenes/level/tools/popups/mappopup.h"

namespace varnholt {

struct Building;

/// The selected building: its outline, name and figures and, in the own city, what can be done with
/// it.
class InfoBubble : public MapPopup {
public:
    InfoBubble(Display& display, Workbench& bench, GridPoint anchor);

    void restoreMap() override { showAnimations(true); }

    const GridPoint anchor;

private:
    const Building& tile() const;
    /// Gives the box of the plaque.
    Box addPlaque();
    void addButtons(const Box& plaque);
    void addUpgradeButton(Vec2 pos);
    void copy();
    /// The outline's still picture stands in for them.
    void showAnimations(bool areShown) const;
};

}  // namespace varnholt
