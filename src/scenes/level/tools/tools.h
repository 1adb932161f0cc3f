#pragma once

#include "city/model/geometry.h"
#include "scenes/level/interaction.h"
#include "scenes/level/placing/origin.h"
#include "scenes/level/tools/toolevents.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace varnholt {

struct LevelContext;

/// All that the player does on the map itself. It hears the touches on the map and on buildings,
/// and hands them to the tool in hand; its pop-ups follow the zoom and the window by themselves.
class Tools {
public:
    /// Needs the view and the ambient life to exist.
    explicit Tools(LevelContext& level);
    ~Tools();

    ToolEvents events;

    /// Takes up a tool of the tools column, with its bar and palette: Road, Path, Water,
    /// RoadUpgrade, PathUpgrade, Texture or Bulldoze.
    void startTool(UiMode mode);

    /// Shows the ghost of a new building near the middle of the screen, or under the finger that is
    /// dragging it out of a menu. Without room, or for an unknown id, the bars come back instead.
    void startPlacingBuilding(std::string_view id, const Origin& origin = {},
                              std::optional<Vec2> dragPoint = {});

    /// Removes the building anchored there, without asking.
    void deleteBuilding(GridPoint anchor);

    /// Drops a placement or a move, if there is one.
    void cancelPlacement();

    /// Undoes and leaves whatever tool, placement or marking is under way. The grid view stays.
    void abandonTool();

    /// Clears the map of the bubble, the land offer and the grid view's colours. A tool cannot go
    /// on without its bar, so it is abandoned too.
    void hideOverlays();

    /// Fades the grid lines out, unless the player has them always on.
    void clearMoveCosts();

    /// Hides the buildings but for `showType`, or shows them again. The label is the caller's.
    void applyEyeTool(bool hidden, std::string showType);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace varnholt
