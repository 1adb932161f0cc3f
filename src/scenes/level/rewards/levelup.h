#pragma once

namespace varnholt {

struct LevelContext;

/// Pays the reward of the level just reached. Unless the first-load tutorial runs, a pop-up shows
/// it together with the buildings that the level unlocks.
void showLevelUpReward(LevelContext& level);

}  // namespace varnholt
