#pragma once

#include "city/model/terrain.h"

#include <optional>

namespace varnholt {

class Clock;

/// An easy reset only takes the city. A hard one also takes the player's progress.
enum class ResetMode { Easy, Hard };

/// The island for the settings of the reset dialog, whose two sliders run from 0 to 100.
TerrainOptions terrainFromSliders(std::optional<double> water, std::optional<double> trees,
                                  bool rivers, int groundType = 0);

/// Clears the world, resets the record and, half a second later, starts `generateTerrain`. The
/// loading screen and the event for the server's log are left to the caller.
void resetMyMap(City& city, const Files& files, const Clock& clock, ResetMode mode,
                const TerrainOptions& terrain, Action onDone);

}  // namespace varnholt
