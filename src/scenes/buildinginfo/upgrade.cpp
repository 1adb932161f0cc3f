/*
 * Works out what raising buildings by one level or to the top costs and brings, and carries it
 * out. An UpgradeOrder names the copies, quoteUpgrade sums cost, levels and xp over them,
 * describeUpgrade turns the expected gains into text, and applyUpgrade books that same quote. The
 * gains are for display only: applyUpgrade raises tile.upgrade and leaves the live values to the
 * city's own recalculation.
 */
#include "scenes/buildinginfo/upgrade.h"

#include "city/model/city.h"
#include "city/model/supply.h"
#include "core/gamestats.h"
#include "scenes/shared/kinds.h"
#include "utils/helpers.h"
#include "utils/language.h"

#include <algorithm>
#include <cmath>

namespace varnholt {
namespace {

// Totals for the whole step, kept as fractions so that a sum over many copies does not lose its
// small parts.
struct Gains {
    // Residents or jobs; linesOfType picks the word by the building's type.
    double people = 0;
    double income = 0;
    double happiness = 0;
    // The size of the change in pollution, without its sign.
    double ecology = 0;
    /// Of the resource that the kind supplies.
    double output = 0;
};

// One level counts as 1 whatever the tile has reached, so that step is meant for copies below
// maxUpgrade. The step to the top gives 0 for a copy that is there already.
int levelsOf(const Building& tile, UpgradeStep step) {
    return step == UpgradeStep::OneLevel ? 1 : maxUpgrade - tile.upgrade;
}

// A zero divisor gives 0 rather than infinity or NaN, which would spread through the sums.
double ratio(double dividend, double divisor) {
    return divisor == 0 ? 0 : dividend / divisor;
}

/// A level's residents or jobs, with what the services and the surroundings make of them.
double peoplePerLevel(double base, double live, int upgrade) {
    // The live figure over the one expected at this level is the share that services and
    // surroundings leave. With a base of 50 and a share of 0.8, a level adds 0.2 * 50 * 0.8 = 8.
    return 0.2 * base * ratio(live, upgradedFigure(base, upgrade));
}

double incomeGain(const City& city, const Building& tile, UpgradeStep step) {
    const double yield = tile.spec().yield * city.gameStats.incomeMulitplier;
    // A level adds a fifth of the yield, and 2 * yield is ten such levels. A yield of 100 at level
    // 3 gives 200 - 60 = 140, or seven levels of 20. This agrees with levelsOf only while
    // maxUpgrade is 10.
    return step == UpgradeStep::OneLevel ? 0.2 * yield : 2 * yield - tile.upgrade * 0.2 * yield;
}

// A tenth of the base supply of the kind's product, or 0 for a kind without one.
double outputPerLevel(const BuildingSpec& spec) {
    const auto product = getProduct(spec);
    return product ? 0.1 * spec.resources()[*product] : 0;
}

/// For one building the small gains are shown as 1, so that no upgrade looks worthless.
Gains gainsOfOne(const City& city, const Building& tile, UpgradeStep step) {
    const BuildingSpec& spec = tile.spec();
    const int levels = levelsOf(tile, step);
    // The floor of 1 for people and utilities holds for a single level only. Happiness and ecology
    // start from a floor of 1 at either step.
    const double least = step == UpgradeStep::OneLevel ? 1 : 0;

    Gains gains{.income = incomeGain(city, tile, step),
                .happiness = std::max(0.1 * spec.happiness * levels, 1.0),
                .ecology = std::max(std::abs(0.1 * spec.pollution) * levels, 1.0),
                .output = outputPerLevel(spec) * levels};
    // A kind with both jobs and residents is measured by its jobs alone here, unlike in the sum
    // over many copies.
    if (spec.jobs > 0 || spec.residential > 0) {
        const double perLevel =
            spec.jobs > 0 ? peoplePerLevel(spec.jobs, tile.rt_jobs, tile.upgrade)
                          : peoplePerLevel(spec.residential, tile.rt_residential, tile.upgrade);
        gains.people = std::max(perLevel * levels, least);
    }
    // These kinds show happiness in proportion to what the tile really gives, and without the
    // floor. With a base of 20 and a live value of 30, one level gives 0.1 * 20 * 1.5 = 3.
    if (spec.type == BuildingType::Community ||
        (spec.type == BuildingType::Decorations && !tile.building.isTree()))
        gains.happiness = 0.1 * spec.happiness * ratio(tile.rt_happiness, spec.happiness) * levels;
    if (spec.type == BuildingType::Utilities)
        gains.output = std::max(gains.output, least);
    return gains;
}

// A single order is measured on the shown tile, with the floors of gainsOfOne. An order for all
// adds up the copies without floors, since rounding up each one would inflate the total; with no
// copies it is all zeros.
Gains gainsOf(const City& city, const UpgradeOrder& order, UpgradeStep step) {
    if (!order.isAll)
        return gainsOfOne(city, city.buildings(order.shown), step);
    Gains sums;
    for (const GridPoint at : order.copies) {
        const Building& tile = city.buildings(at);
        const BuildingSpec& spec = tile.spec();
        // Copies may stand at different levels, so the step to the top is counted for each tile by
        // itself.
        const int levels = levelsOf(tile, step);
        sums.people += (peoplePerLevel(spec.residential, tile.rt_residential, tile.upgrade) +
                        peoplePerLevel(spec.jobs, tile.rt_jobs, tile.upgrade)) *
                       levels;
        sums.income += incomeGain(city, tile, step);
        sums.happiness += 0.1 * spec.happiness * levels;
        sums.ecology += std::abs(0.1 * spec.pollution) * levels;
        sums.output += outputPerLevel(spec) * levels;
    }
    return sums;
}

std::string gainLine(double figure, const std::string& word) {
    return "+ " + comma_value(figure) + " " + word;
}

// Chooses the lines by building type. The candidate lines are built first, whether or not the type
// uses them, and an empty result means that the type has no gain worth naming.
std::vector<std::string> linesOfType(const City& city, const UpgradeOrder& order,
                                     UpgradeStep step) {
    const Language& language = city.language;
    const BuildingSpec& spec = city.buildings(order.shown).spec();
    const Gains gains = gainsOf(city, order, step);
    const auto product = getProduct(spec);

    const std::string residents = gainLine(gains.people, language.translate("residents"));
    const std::string jobs = gainLine(gains.people, language.translate("employment"));
    const std::string happiness = gainLine(gains.happiness, language.translate("happiness"));
    const std::string income =
        "+ $" + language.translate("<> extra income", comma_value(gains.income));
    const auto output = [&](Resource resource) {
        return gainLine(gains.output, language.translate(toText(resource)));
    };

    switch (spec.type) {
    case BuildingType::Decorations:
        return {happiness, gainLine(gains.ecology, language.translate("ecology"))};
    case BuildingType::Residential: {
        // Figures from 1 up to but not including 2 take the singular. The floor in gainsOfOne
        // keeps a home's single level from falling below 1.
        const bool isOnePerson =
            !order.isAll && step == UpgradeStep::OneLevel && std::floor(gains.people) == 1;
        std::vector lines{isOnePerson ? "+1 " + language.translate("resident") : residents};
        if (spec.yield > 0)
            lines.push_back(income);
        return lines;
    }
    case BuildingType::Commercial:
    case BuildingType::Industrial:
        // A kind that yields gold gets no income line, because the income figure is worked out
        // from its money yield.
        if (spec.yieldGold > 0)
            return {jobs};
        return {jobs, income};
    case BuildingType::Farming:
        if (order.isAll || spec.food > 0)
            return {jobs, output(Resource::Food)};
        return {};
    case BuildingType::Utilities:
        if (product)
            return {output(*product), jobs};
        return {};
    case BuildingType::Community:
        return {jobs, happiness};
    case BuildingType::Military: {
        // Tested on one level even when the step goes to the top. For one building the floor makes
        // this true whenever the kind has jobs or residents; for all copies the plain sum has to
        // reach 1.
        const bool hasPeople = gainsOf(city, order, UpgradeStep::OneLevel).people >= 1;
        if (spec.yieldGold > 0)
            return {jobs};
        if (spec.yield > 0)
            return hasPeople ? std::vector{jobs, income} : std::vector{income};
        if (hasPeople)
            return {residents};
        return {};
    }
    default:
        return {};
    }
}

}  // namespace

UpgradeOrder orderUpgrade(GridPoint shown) {
    return {.shown = shown, .copies = {shown}};
}

// The list can come out empty when all copies are at the top, and it leaves out the shown one if
// that is at the top. Readers of the kind must therefore use order.shown and not the first copy.
UpgradeOrder orderUpgradeOfAll(const City& city, GridPoint shown) {
    UpgradeOrder order{.shown = shown, .isAll = true};
    const BuildingId kind = city.buildings(shown).building;
    for (const GridPoint at : wholeMap)
        if (const Building& tile = city.buildings(at);
            tile.building == kind && tile.upgrade < maxUpgrade)
            order.copies.push_back(at);
    return order;
}

UpgradeQuote quoteUpgrade(const City& city, const UpgradeOrder& order, UpgradeStep step) {
    UpgradeQuote quote;
    for (const GridPoint at : order.copies) {
        const Building& tile = city.buildings(at);
        const BuildingSpec& spec = tile.spec();
        const int levels = levelsOf(tile, step);
        quote.cost +=
            step == UpgradeStep::OneLevel ? getUpgradeCost(tile) : getUpgradeMaxCost(tile);
        quote.levels += levels;
        // Kinds priced in gold give a tenth of their xp per level: with an xp of 50, three levels
        // bring 15 instead of 150.
        quote.xp += (spec.gold > 0 ? spec.xp / 10 : spec.xp) * levels;
    }
    return quote;
}

std::vector<std::string> describeUpgrade(const City& city, const UpgradeOrder& order,
                                         UpgradeStep step) {
    std::vector<std::string> lines = linesOfType(city, order, step);
    lines.push_back(gainLine(quoteUpgrade(city, order, step).xp, city.language.translate("xp")));
    // The area is a property of the kind, so the line is added once however many copies are
    // upgraded.
    if (city.buildings(order.shown).spec().cityService != CityService::None)
        lines.push_back(city.language.translate("increased area of effect"));
    return lines;
}

UpgradeQuote applyUpgrade(City& city, const UpgradeOrder& order, UpgradeStep step) {
    GameStats& stats = city.gameStats;
    const BuildingSpec& spec = city.buildings(order.shown).spec();
    // Quoted before the loop, because cost and levels depend on tile.upgrade. Asked for after a
    // step to the top, the quote would count 0 levels. The balance is not checked here, so that is
    // up to the caller.
    const UpgradeQuote quote = quoteUpgrade(city, order, step);

    for (const GridPoint at : order.copies) {
        Building& tile = city.buildings(at);
        tile.upgrade += levelsOf(tile, step);
        // Counts copies that arrive at the top, whereas totalBuildingsUpgraded further down grows
        // by the number of levels.
        if (tile.upgrade == maxUpgrade)
            ++stats.totalUpgradesToLevelTen;
        // Comes after the level is raised, so that the live values are worked out from the new
        // one.
        city.reCalculateStatisticsForBuilding(at.x, at.y);
    }
    // Done once after the loop, when the levels of all copies are in place, instead of for each
    // copy.
    if (spec.cityService != CityService::None)
        city.rebuildTileStats();

    const auto spent = static_cast<double>(quote.cost);
    stats.xp += quote.xp;
    stats.addMoney(-spent);
    stats.totalBuildingsUpgraded += quote.levels;
    stats.totalMoneySpent += spent;
    const BuildingType bookedAs =
        spec.type == BuildingType::Arcology ? BuildingType::Commercial : spec.type;
    // Special buildings are booked under their own total and not under their type. A type without
    // a total gives null and is then counted in totalMoneySpent only.
    if (double* total = spec.isSpecial ? &stats.totalSpentOnSpecial : stats.totalSpentOn(bookedAs))
        *total += spent;
    return quote;
}

}  // namespace varnholt
