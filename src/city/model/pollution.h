#pragma once

#include "city/model/geometry.h"

namespace varnholt {

class City;
struct Occupant;

/// What every tile of water gives to the city's ecology, and takes from the pollution around it.
inline constexpr double ecologyOfWater = 20;

/// What a building emits at its upgrade level, before its surroundings; below 0 it cleans.
double ownPollution(const Occupant& tile);

// Steps of the recalculation, each for a slice of whole columns.

/// Spreads the pollution of buildings and water. The slice at column 1 begins with a clean map.
void spreadPollution(City& city, const TileArea& slice);
/// Lets what lies on each footprint raise or lower its building's pollution.
void applyPollutionFactors(City& city, const TileArea& slice);

}  // namespace varnholt
