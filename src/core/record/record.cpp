/*
 * Keeps money and gold within their limits, finds the running totals that belong to a building
 * type, and refills the goal maps from the goal tables. Both setters and both adders of Purse go
 * through one helper, so rounding and limits are the same for each.
 */
#include "core/record/record.h"

#include "core/numbers.h"

#include <algorithm>

namespace varnholt {
namespace {

/// Far above what a record may hold, and low enough for any sum of two to fit.
constexpr double largestAmount = 1e18;

// The amount is limited before it becomes an integer, because a huge double would not fit the
// conversion and the addition could overflow. With 10 held, an amount of -2.5 is floored to -3 and
// leaves 7, while -20 leaves 0.
std::int64_t sum(std::int64_t held, double amount) {
    const auto change = floorTo<std::int64_t>(mclamp(amount, -largestAmount, largestAmount));
    return std::clamp<std::int64_t>(held + change, 0, static_cast<std::int64_t>(largestAmount));
}

struct TypeTotals {
    BuildingType type;
    double Totals::*buildings;
    double Totals::*spent;
};

// Member pointers let one table serve every Totals object. A type without a row gets null from
// both lookups below.
constexpr TypeTotals typeTotals[] = {
    {BuildingType::Residential, &Totals::totalBuildingsResidential,
     &Totals::totalSpentOnResidential},
    {BuildingType::Commercial, &Totals::totalBuildingsCommercial, &Totals::totalSpentOnCommercial},
    {BuildingType::Industrial, &Totals::totalBuildingsIndustrial, &Totals::totalSpentOnIndustrial},
    {BuildingType::Community, &Totals::totalBuildingsCommunity, &Totals::totalSpentOnCommunity},
    {BuildingType::Utilities, &Totals::totalBuildingsUtilities, &Totals::totalSpentOnUtilities},
    {BuildingType::Decorations, &Totals::totalBuildingsDecorations,
     &Totals::totalSpentOnDecorations},
    {BuildingType::Transport, &Totals::totalBuildingsTransport, &Totals::totalSpentOnTransport},
    {BuildingType::Military, &Totals::totalBuildingsMilitary, &Totals::totalSpentOnMilitary},
    {BuildingType::Farming, &Totals::totalBuildingsFarming, &Totals::totalSpentOnFarming},
};

const TypeTotals* totalsOf(BuildingType type) {
    const auto* found = std::ranges::find(typeTotals, type, &TypeTotals::type);
    return found == std::end(typeTotals) ? nullptr : found;
}

}  // namespace

void Purse::setMoney(double amount) {
    money = sum(0, amount);
}

void Purse::addMoney(double amount) {
    money = sum(money, amount);
}

void Purse::setGold(double amount) {
    gold = sum(0, amount);
}

void Purse::addGold(double amount) {
    gold = sum(gold, amount);
}

// The pointer leads into this object, so it must not outlive it, and callers have to test it for
// null.
double* Totals::totalBuildingsOf(BuildingType type) {
    const TypeTotals* totals = totalsOf(type);
    return totals ? &(this->*totals->buildings) : nullptr;
}

double* Totals::totalSpentOn(BuildingType type) {
    const TypeTotals* totals = totalsOf(type);
    return totals ? &(this->*totals->spent) : nullptr;
}

// Clearing first also drops goals that the tables no longer list. If a name occurs twice,
// try_emplace keeps the first entry.
void Record::resetGoals(const GoalTables& goals) {
    achievements.clear();
    challenges.clear();
    tutorials.clear();
    for (const AchievementRow& row : goals.achievements)
        achievements.try_emplace(row.name);
    for (const ChallengeRow& row : goals.challenges)
        challenges.try_emplace(row.name);
    for (const TutorialRow& row : goals.tutorials)
        tutorials.try_emplace(row.key);
}

}  // namespace varnholt
