#pragma once

#include "city/model/building.h"
#include "city/model/grid.h"
#include "platform/display/fwd.h"
#include "platform/maths.h"

#include <vector>

namespace varnholt {

struct MapLayers;

/// The open sea around the map, the ripples and the glint on the water, and the soft light over the
/// land.
class Shading {
public:
    Shading(const MapLayers& layers, const Grid<Building>& buildings);

    /// The tile's ground has been drawn: the ripples follow its water at the next update.
    void groundDrawn(GridPoint at);
    /// Until their ground is drawn, all tiles may be water.
    void clearWorld();
    /// Follows the camera and the water.
    void updateNormalMaps();

private:
    /// Ripples only where water can show: on the open sea, and on the blocks of the map that may
    /// hold water. Opaque land hides all the rest.
    void layRipples();

    const MapLayers& layers;
    const Grid<Building>& buildings;
    Handle<Mesh> ripples;
    /// By block of the map, x outer.
    std::vector<bool> wetBlocks;
    std::vector<bool> staleBlocks;
    bool isWaterStale = false;
    Handle<Image> glint;
    Handle<Image> landLight;
};

/// The corners of `size` by `size` tiles, around their middle.
std::vector<Vec2> diamondOf(int size);
/// Moving ripples over such a diamond.
Handle<Polygon> addRipples(Group& parent, Vec2 centre, int size, Vec2 repeatEvery, double alpha);

}  // namespace varnholt
