#pragma once

#include "core/overlayresult.h"

namespace varnholt {

struct LevelContext;

// The city map overlay borrows the world group to picture the whole island.

/// Stills the map and opens the overlay. The bottom bar and the visit bar share it.
void onCityMapButtonPress(LevelContext& level);
/// Brings the map back to life, at the tile that the player chose.
void returnFromCityMap(LevelContext& level, const result::CityMap& answer);

}  // namespace varnholt
