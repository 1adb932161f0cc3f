#pragma once

namespace varnholt {

struct GameStats;

/// Works out the three demand bars' fills, which aim residents, commercial and industrial jobs at
/// 3 : 2 : 1. False when none of those has changed since the last call.
bool updateDemand(GameStats& stats);

bool isLevelUpDue(const GameStats& stats);
/// How much of the present level is done, from 0 to 1.
double levelProgress(const GameStats& stats);

}  // namespace varnholt
