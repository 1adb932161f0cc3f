#pragma once

#include "city/model/geometry.h"

namespace varnholt {

class City;
class UndoCache;

// What the water and texture tools do to the map. A block is made by two taps, and leaves out the
// tile of the first, which that tap has dealt with. A refused edit changes nothing.

/// The rectangle that has these two tiles as opposite corners.
constexpr TileArea spanning(GridPoint a, GridPoint b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

/// Too much for the texture tool or the bulldozer. A strip one tile wide never is.
constexpr bool isTooLarge(const TileArea& area) {
    return (area.xMax - area.xMin) * (area.yMax - area.yMin) > 2000;
}

/// Turns land to water or back, and notes which in `addingWater`. False when the tile refuses it.
bool toggleWater(City& city, GridPoint at);

/// Floods or drains the block, as the last single tap did. False when too many tiles would change.
bool editWaterBlock(City& city, GridPoint anchor, GridPoint corner);

/// Paints the tile; when it has this ground already, gives it back the one that it had before.
void toggleTexture(City& city, UndoCache& undo, GridPoint at, int groundType);

/// False when the block is too large.
bool paintBlock(City& city, UndoCache& undo, GridPoint anchor, GridPoint corner, int groundType);

}  // namespace varnholt
