#pragma once

namespace varnholt {

struct GameContext;

/// Writes the screen as it stands to the pictures folder, with the city's name and level and the
/// game's title on it. False when the file could not be written.
bool saveScreenWithWatermark(const GameContext& game);

}  // namespace varnholt
