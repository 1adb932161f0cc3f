#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace varnholt {

class Language;
struct GameStats;
struct GoalTables;

/// What was paid: money or gold, never both.
struct GoalReward {
    std::string message;
    std::int64_t money = 0;
    std::int64_t gold = 0;
    /// No other star waits, so the achievements may be tallied again.
    bool wasLastAchievement = false;
};

/// Pays the first completed challenge that waits, or else the first new achievement star.
std::optional<GoalReward> payNextGoal(GameStats& stats, const GoalTables& goals,
                                      const Language& language);

}  // namespace varnholt
