#pragma once

#include "platform/display/fwd.h"
#include "platform/maths.h"

#include <vector>

namespace varnholt {

struct MapLayers;

/// The open sea around the map, the ripples and the glint on the water, and the soft light over the
/// land.
class Shading {
public:
    explicit Shading(const MapLayers& layers);

    /// Follows the camera.
    void updateNormalMaps() const;

private:
    const MapLayers& layers;
    Handle<Image> glint;
    Handle<Image> landLight;
};

/// The corners of `size` by `size` tiles, around their middle.
std::vector<Vec2> diamondOf(int size);
/// Moving ripples over such a diamond.
Handle<Polygon> addRipples(Group& parent, Vec2 centre, int size, Vec2 repeatEvery, double alpha);

}  // namespace varnholt
