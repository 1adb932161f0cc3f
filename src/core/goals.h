#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt {

struct AchievementRow {
    std::string name;
    int star = 0;
    double threshold = 0;
    std::string message;  ///< A translation key with "<>" for the threshold.
    std::int64_t rewardMoney = 0;
    std::int64_t rewardGold = 0;
};

struct ChallengeRow {
    std::string name;
    double threshold = 0;
    std::string message;
    std::int64_t rewardMoney = 0;
    std::int64_t rewardGold = 0;
};

struct TutorialRow {
    int key = 0;  ///< The row's place in the table, from 1.
    std::string message;
    int count = 0;
    std::string building;
    int buildMenu = 0;  ///< The build menu's category that lists the building.
};

/// The content of "data/goals.json". The order of the rows is part of the saved record's format.
struct GoalTables {
    std::vector<AchievementRow> achievements;  ///< Five rows for each name, stars ascending.
    std::vector<ChallengeRow> challenges;
    std::vector<TutorialRow> tutorials;

    /// Nothing when one of the three tables is missing.
    static std::optional<GoalTables> fromJson(const nlohmann::json& tables);
    static std::optional<GoalTables> parse(std::string_view jsonText);

    /// Each name once, in table order.
    std::vector<std::string> achievementNames() const;
};

/// The keys of `rows`; rows with the same key next to each other count once.
template <class Row, class Name>
std::vector<Name> namesOf(const std::vector<Row>& rows, Name Row::*key) {
    std::vector<Name> names;
    for (const Row& row : rows)
        if (names.empty() || names.back() != row.*key)
            names.push_back(row.*key);
    return names;
}

// How far the player has come. Only `star` and `complete` are saved; the tallies fill in the rest.

struct AchievementRecord {
    int star = 0;
    int percent = 0;
    std::string progress;
    /// The reward of the star last reached.
    std::int64_t currentMoney = 0;
    std::int64_t currentGold = 0;
    /// The reward of the next star.
    std::int64_t rewardMoney = 0;
    std::int64_t rewardGold = 0;
    std::string message;
    bool awarded = false;
    bool active = false;  ///< A new star waits to be paid.
};

struct ChallengeRecord {
    bool complete = false;
    int percent = 0;
    std::string progress;
    std::int64_t rewardMoney = 0;
    std::int64_t rewardGold = 0;
    std::string message;
    std::string translation;
    std::vector<std::string> buildings;
    bool active = false;  ///< Newly completed, and waiting to be paid.
};

struct TutorialRecord {
    bool complete = false;
    int percent = 0;
    std::string progress;
    std::int64_t rewardMoney = 0;
    std::string message;
    std::string building;
    int index = 0;
    int buildMenu = 0;
    bool active = false;  ///< Newly completed, and not yet ticked on the suggestions strip.
};

}  // namespace varnholt
