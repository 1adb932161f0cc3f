#pragma once

#include "city/model/geometry.h"
#include "city/model/grid.h"
#include "platform/display/fwd.h"

#include <vector>

namespace varnholt {

class AssetsManager;

enum class Tint { Clear, Red, Green, Yellow };

/// Tints a building's picture together with all that shares its group. An empty handle is ignored.
void addTint(const Handle<Node>& picture, Tint tint);

/// Four pulsing arrows around a footprint whose anchor is the parent's origin. They are the
/// group's children, all images, and pulse until it is removed.
Handle<Group> getMoveArrows(const AssetsManager& assetsManager, Group& parent, int size,
                            Colour colour);

/// Pulls the corners of an image to the middles of its sides.
void pullIntoDiamond(Image& image);

/// The tools' marks on single tiles.
class Highlights {
public:
    Highlights(const AssetsManager& assetsManager, Handle<Group> layer);

    /// A diamond over a tile of the map, in place of the one that it has.
    Handle<Image> add(int x, int y, Colour colour);
    void remove(int x, int y);
    /// Empties the whole layer, also of what others drew there.
    void clear();

    /// False off the map.
    bool isTileHighlighted(int x, int y) const;
    /// In the order of their marking.
    std::vector<GridPoint> tiles() const;

private:
    const AssetsManager& assetsManager;
    Handle<Group> layer;
    Grid<Handle<Image>> marks;
};

}  // namespace varnholt
