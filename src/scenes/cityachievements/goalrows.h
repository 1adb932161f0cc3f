#pragma once

#include <string>

namespace varnholt {

class Group;
struct AchievementRecord;
struct ChallengeRecord;
struct CityContext;

namespace ui {
class Kit;
}

inline constexpr double goalRowHeight = 150;

// A row's origin is the middle of its left edge.

void drawAchievement(const ui::Kit& kit, Group& row, double width, const std::string& name,
                     const AchievementRecord& record);
/// The card of a building that is still missing opens in `screen`.
void drawChallenge(CityContext& game, Group& screen, Group& row, double width,
                   const std::string& name, const ChallengeRecord& record);

}  // namespace varnholt
