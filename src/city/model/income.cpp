/*
 * Works out what a building has earned since its last collection and pays it into the player's
 * record. collectIncome checks that the building may pay and passes it to the money or the gold
 * branch; both add to the totals of the building's type, give experience when it is due and
 * restart the tile's clocks. Money can be taken part way through a period, gold only after a whole
 * one.
 */
#include "city/model/income.h"

#include "city/model/city.h"
#include "core/gamestats.h"
#include "utils/helpers.h"
#include "utils/language.h"

namespace varnholt {
namespace {

// Ties a building type to the two totals that it feeds. A type without a row in the table is
// counted nowhere.
struct Tally {
    BuildingType type;
    double Totals::*collections;
    double Totals::*value;
};
constexpr Tally tallies[] = {{BuildingType::Commercial, &Totals::totalCollectFromCommercial,
                              &Totals::totalValueCollectFromCommercial},
                             {BuildingType::Industrial, &Totals::totalCollectFromIndustrial,
                              &Totals::totalValueCollectFromIndustrial},
                             {BuildingType::Transport, &Totals::totalCollectFromTransport,
                              &Totals::totalValueCollectFromTransport},
                             {BuildingType::Military, &Totals::totalCollectFromMilitary,
                              &Totals::totalValueCollectFromMilitary}};

void addToTally(Totals& totals, BuildingType type, int collections, double value) {
    for (const Tally& tally : tallies)
        if (tally.type == type) {
            totals.*tally.collections += collections;
            totals.*tally.value += value;
        }
}

double awardExperience(GameStats& stats, Occupant& tile) {
    const double gain = std::floor(tile.spec().xp / 10);
    stats.xp += gain;
    tile.timeLastXP = stats.gameTime;
    return gain;
}

void collectMoney(City& city, Occupant& tile, Collection& collection) {
    GameStats& stats = city.gameStats;
    collection.money = getCurrentYield(tile, stats).ready;
    const auto ready = static_cast<double>(collection.money);
    if (ready > 0) {
        stats.addMoney(ready);
        // The clock restarts only when at least 1 is paid. At 10 per 60 seconds, a call after 5
        // seconds finds 0.83, rounds it to 0 and leaves it to go on accruing.
        tile.timeLastYield = stats.gameTime;
        if (!stats.hasDoneFullCollection)
            collection.text = "$" + comma_value(ready);
    }

    // Experience has a clock of its own, because money may be taken many times within one period.
    // Only a collection that earns experience counts as one in the totals, but its money is added
    // either way.
    const bool earnsExperience = tile.timeLastXP + tile.spec().timeToYield < stats.gameTime;
    if (earnsExperience)
        collection.text +=
            "  +" + comma_value(awardExperience(stats, tile)) + city.language.translate("xp");
    addToTally(stats, tile.spec().type, earnsExperience ? 1 : 0, ready);
}

void collectGold(City& city, Occupant& tile, Collection& collection) {
    GameStats& stats = city.gameStats;
    const double gold = tile.spec().yieldGold;
    const double value = gold * moneyPerGold;
    stats.addGold(gold);
    stats.totalGoldCollected += gold;
    // The caller books only money into the history, so gold has to book its worth here.
    stats.lastThirtyDays.income.today() += std::floor(value);
    addToTally(stats, tile.spec().type, 1, value);
    awardExperience(stats, tile);
    tile.timeLastYield = stats.gameTime;
    collection = {.gold = floorTo<std::int64_t>(gold),
                  .text = numberText(gold) + " " + city.language.translate("gold")};
}

}  // namespace

CurrentYield getCurrentYield(const Occupant& tile, const GameStats& stats) {
    const BuildingSpec& spec = tile.spec();
    const bool isGold = spec.yieldGold > 0;
    const double period = spec.timeToYield;
    const double full =
        isGold
            ? spec.yieldGold
            : std::floor((spec.yield + tile.upgrade * 0.2 * spec.yield) * stats.incomeMulitplier);
    // With a period of 60 and 300 seconds gone, money counts 240 of them and `ready` is 4 times
    // `full`; gold counts 60.
    const double elapsed =
        std::min(stats.gameTime - tile.timeLastYield, isGold ? period : periodsStored * period);
    const double ready = period > 0 ? std::max(full * elapsed / period, 0.0) : 0;
    return {floorTo<std::int64_t>(ready), period - elapsed, floorTo<std::int64_t>(full), period};
}

Collection collectIncome(City& city, int x, int y) {
    Building& tile = city.buildings(x, y);
    Collection collection;
    if (!city.gameStats.myMap || !tile.canYield || tile.warningDisplayed)
        return collection;

    const BuildingSpec& spec = tile.spec();
    if (spec.yield > 0)
        collectMoney(city, tile, collection);
    if (spec.yieldGold > 0 && spec.timeToYield > 0 &&
        tile.timeLastYield + spec.timeToYield < city.gameStats.gameTime)
        collectGold(city, tile, collection);
    return collection;
}

}  // namespace varnholt
