#pragma once

#include <string>
#include <vector>

namespace varnholt {

struct GameStats;
struct GoalTables;

inline constexpr int mostStars = 5;

// The names of the goals that have a record: the open ones first, each half in the player's sort
// order, or without one as in the tables.
std::vector<std::string> listAchievements(const GameStats& stats, const GoalTables& goals);
std::vector<std::string> listChallenges(const GameStats& stats, const GoalTables& goals);

}  // namespace varnholt
