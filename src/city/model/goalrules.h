#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace varnholt {

struct GameStats;

/// The running total by which an achievement is graded; 0 for a name without one.
double measureAchievement(const GameStats& stats, std::string_view name);

/// One demand of a challenge: so many copies of any of these buildings.
struct RequirementGroup {
    std::string_view label;  ///< A translation key.
    std::vector<std::string> ids;
    int target = 0;
};

std::vector<RequirementGroup> getRequirementGroups(std::string_view challenge);

}  // namespace varnholt
