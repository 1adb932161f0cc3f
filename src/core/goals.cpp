/*
 * Turns the goals JSON into three tables of rows. Cells are read by column position, and one that
 * is missing or of the wrong kind becomes an empty text or 0, so a faulty cell never drops its
 * row.
 */
#include "core/goals.h"

#include "core/json.h"
#include "core/numbers.h"

#include <nlohmann/json.hpp>

namespace varnholt {
namespace {

std::string text(const Json& row, std::size_t column) {
    return asText(element(row, column)).value_or("");
}

double number(const Json& row, std::size_t column) {
    return asNumber(element(row, column)).value_or(0);
}

std::int64_t reward(const Json& row, std::size_t column) {
    return floorTo<std::int64_t>(number(row, column));
}

}  // namespace

std::optional<GoalTables> GoalTables::fromJson(const Json& tables) {
    // This must come before the loops: indexing a constant JSON object with a key it lacks is
    // undefined behaviour.
    for (const char* table : {"achievements", "challenges", "tutorials"})
        if (!member(tables, table).is_array())
            return std::nullopt;

    GoalTables goals;
    for (const Json& row : tables["achievements"])
        goals.achievements.push_back({text(row, 0), floorTo(number(row, 1)), number(row, 2),
                                      text(row, 3), reward(row, 4), reward(row, 5)});
    // Column 1 is passed over, so the threshold stands in column 2 as it does for achievements.
    for (const Json& row : tables["challenges"])
        goals.challenges.push_back(
            {text(row, 0), number(row, 2), text(row, 3), reward(row, 4), reward(row, 5)});
    for (const Json& row : tables["tutorials"])
        goals.tutorials.push_back({floorTo(number(row, 0)), text(row, 1), floorTo(number(row, 2)),
                                   text(row, 3), floorTo(number(row, 4))});
    return goals;
}

std::optional<GoalTables> GoalTables::parse(std::string_view jsonText) {
    // Text that is not JSON arrives as null, which has no tables, and so gives nothing.
    return fromJson(parseJson(jsonText));
}

std::vector<std::string> GoalTables::achievementNames() const {
    return namesOf(achievements, &AchievementRow::name);
}

}  // namespace varnholt
