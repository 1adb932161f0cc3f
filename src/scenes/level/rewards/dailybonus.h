#pragma once

namespace varnholt {

struct GameStats;
struct LevelContext;

bool isDailyBonusDue(const GameStats& gameStats);

/// The wheel of prizes. It must be spun; closing it then pays the prize and begins the next day.
void showDailyBonus(LevelContext& level);

}  // namespace varnholt
