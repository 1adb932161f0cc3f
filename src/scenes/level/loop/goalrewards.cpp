/*
 * Finds one goal whose reward is due, marks its record as paid and credits the player. Challenges
 * are looked through before achievements, and a call pays at most one goal, so the caller has to
 * call again for the next. Both kinds end in pay, which changes the balance and writes the
 * message, while showing it is left to the caller.
 */
#include "scenes/level/loop/goalrewards.h"

#include "core/gamestats.h"
#include "utils/helpers.h"
#include "utils/language.h"

#include <algorithm>

namespace varnholt {

namespace {

GoalReward pay(GameStats& stats, const Language& language, const std::string& heading,
               const std::string& goal, std::int64_t money, std::int64_t gold) {
    GoalReward reward{.message = heading + " (" + goal + "). "};
    reward.message +=
        stats.language == "en" ? "you have been awarded " : language.translate("reward") + ": ";
    // Money wins if a record holds both, and its gold is then not paid.
    if (money > 0) {
        reward.money = money;
        reward.message += "$" + comma_value(static_cast<double>(money));
    } else if (gold > 0) {
        reward.gold = gold;
        reward.message += comma_value(static_cast<double>(gold)) + " " + language.translate("gold");
    }
    stats.addMoney(static_cast<double>(reward.money));
    stats.addGold(static_cast<double>(reward.gold));
    return reward;
}

/// The first record, in the table's order, that waits to be paid.
template <class Row, class Records>
auto findActive(const std::vector<Row>& rows, Records& records) {
    // A row that has no record is passed over.
    for (const Row& row : rows)
        if (const auto found = records.find(row.name);
            found != records.end() && found->second.active)
            return found;
    return records.end();
}

}  // namespace

std::optional<GoalReward> payNextGoal(GameStats& stats, const GoalTables& goals,
                                      const Language& language) {
    if (const auto due = findActive(goals.challenges, stats.challenges);
        due != stats.challenges.end()) {
        auto& [name, record] = *due;
        // Cleared before the payment, or the next call would find this challenge again and pay it
        // twice.
        record.active = false;
        return pay(stats, language, language.translate("new challenge"), language.translate(name),
                   record.rewardMoney, record.rewardGold);
    }

    const auto due = findActive(goals.achievements, stats.achievements);
    if (due == stats.achievements.end())
        return std::nullopt;
    auto& [name, record] = *due;
    record.active = record.awarded = false;
    // Kept from falling below zero, as the test below knows the last star by a count of exactly 0.
    stats.achievementsActive = std::max(stats.achievementsActive - 1, 0);
    GoalReward reward =
        pay(stats, language, language.translate("new achievement"),
            language.translate(name) + ", " + language.translate("level <>", record.star),
            record.currentMoney, record.currentGold);
    reward.wasLastAchievement = stats.achievementsActive == 0;
    return reward;
}

}  // namespace varnholt
