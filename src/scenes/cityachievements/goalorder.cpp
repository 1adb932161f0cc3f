/*
 * Chooses and orders the names for both goal lists with one shared template, which differs between
 * them only in the records it reads and in its test for a finished goal.
 */
#include "scenes/cityachievements/goalorder.h"

#include "core/gamestats.h"
#include "core/goals.h"

#include <algorithm>

namespace varnholt {

namespace {

template <class Records, class IsDone>
std::vector<std::string> ordered(std::vector<std::string> names, const Records& records,
                                 std::optional<bool> isAscending, IsDone isDone) {
    // Must come first: `at` below throws for a name without a record.
    std::erase_if(names, [&](const std::string& name) { return !records.contains(name); });
    // Tests whether an order is set, not which one. With b, d, a, c from the tables and d done, no
    // order gives b, a, c, d, ascending gives a, b, c, d and descending gives c, b, a, d.
    if (isAscending)
        std::ranges::sort(names);
    if (isAscending == false)
        std::ranges::reverse(names);
    std::stable_partition(names.begin(), names.end(),
                          [&](const std::string& name) { return !isDone(records.at(name)); });
    return names;
}

}  // namespace

std::vector<std::string> listAchievements(const GameStats& stats, const GoalTables& goals) {
    return ordered(goals.achievementNames(), stats.achievements, stats.achievementsSortOrder,
                   [](const AchievementRecord& record) { return record.star >= mostStars; });
}

std::vector<std::string> listChallenges(const GameStats& stats, const GoalTables& goals) {
    return ordered(namesOf(goals.challenges, &ChallengeRow::name), stats.challenges,
                   stats.achievementsSortOrder,
                   [](const ChallengeRecord& record) { return record.complete; });
}

}  // namespace varnholt
