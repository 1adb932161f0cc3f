#pragma once

#include <string_view>

namespace varnholt {

struct LevelContext;

/// Puts the city to rest behind a grey, blurred still of it, and opens the building's game: the
/// jewels for "d0", and chess for any other.
void launchMiniGame(LevelContext& level, std::string_view building);
/// Brings back the city, its music and its life.
void restoreAfterMiniGame(LevelContext& level);

}  // namespace varnholt
