#pragma once

#include "city/model/buildingid.h"
#include "city/model/geometry.h"

#include <optional>

namespace varnholt {

class City;
struct CityMap;

/// A building that looks for a place.
struct Placement {
    BuildingId building;
    /// The anchor of a building that is being moved.
    std::optional<GridPoint> start;
    /// It has no footprint of its own on the map yet, and trees stand in its way.
    bool isNew = false;
    bool avoidRoads = false;
};

/// Whether the building may stand with its anchor on (x, y). It can always go back to its start
/// tile, as long as the water or road that it needs is there.
bool canPlace(const CityMap& map, int x, int y, const Placement& placement);

/// The nearest anchor other than (x, y) itself that `canPlace` allows.
std::optional<GridPoint> getFreeTile(const City& city, int x, int y, const Placement& placement);

}  // namespace varnholt
