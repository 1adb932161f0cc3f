#pragma once

namespace varnholt {

struct GameStats;

/// Writes the three demand bars' fills. False when no total has changed since the last call.
bool updateDemand(GameStats& stats);

bool isLevelUpDue(const GameStats& stats);
/// How much of the present level is done, from 0 to 1.
double levelProgress(const GameStats& stats);

}  // namespace varnholt
