#pragma once

#include "platform/display/handle.h"
#include "scenes/level/tools/tool.h"

#include <optional>
#include <vector>

namespace varnholt {

class MapPopup;

/// Clears the roads, paths and trees of one tile or, after a second tap, of a rectangle. Each
/// selection is confirmed on the map and is final; the tool stays in hand for the next.
class Bulldozer : public Tool {
public:
    explicit Bulldozer(Workbench& bench);

    void onMapTap(GridPoint at) override;
    void cancelTool() override;

private:
    void select(const TileArea& area);
    void deselect();
    void highlightBulldozeArea(bool on);
    void confirm();
    void raiseDust(const std::vector<GridPoint>& tiles);

    Handle<MapPopup> box;
    Handle<Image> yesButton;
    /// The first corner, while it waits for the second.
    std::optional<GridPoint> lastGrid;
    /// Empty when nothing is selected.
    TileArea selection;
    std::vector<GridPoint> marked;
};

}  // namespace varnholt
