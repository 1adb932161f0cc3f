/*
 * Adds up the city per building category for the analytics and finance tables. Both tallies walk
 * the whole map first, adding each building to its category's row, then bring in the trade
 * figures, and sum the rows into a total last. That order matters, because anything added to a row
 * after the summing would be missing from the total. Spending and collected money are the
 * exception to the map walk: they are running totals kept in the stats.
 */
#include "scenes/citystats/tallies/categories.h"

#include "city/model/citymap.h"
#include "city/model/income.h"
#include "core/gamestats.h"
#include "core/numbers.h"

#include <algorithm>

namespace varnholt {

namespace {

constexpr double secondsPerHour = 3600;

// Pointers to the members of the stats that hold one category's money, so that `tallyFinance` can
// fill its rows in a loop instead of naming each member.
struct Account {
    double Totals::*spent;
    /// Null for a category that earns nothing.
    double Totals::*collected;
};

/// In the order of `statsCategories`.
constexpr std::array<Account, statsCategories.size()> accounts{{
    {&Totals::totalSpentOnResidential, nullptr},
    {&Totals::totalSpentOnCommercial, &Totals::totalValueCollectFromCommercial},
    {&Totals::totalSpentOnFarming, &Totals::totalValueCollectFromFarming},
    {&Totals::totalSpentOnIndustrial, &Totals::totalValueCollectFromIndustrial},
    {&Totals::totalSpentOnCommunity, nullptr},
    {&Totals::totalSpentOnUtilities, &Totals::totalValueCollectFromUtilities},
    {&Totals::totalSpentOnDecorations, nullptr},
    {&Totals::totalSpentOnMilitary, &Totals::totalValueCollectFromMilitary},
}};

/// The category that a resource's trade is booked under.
BuildingType traderOf(Resource resource) {
    return resource == Resource::Food ? BuildingType::Farming : BuildingType::Utilities;
}

void addYield(const Occupant& tile, const GameStats& stats, FinanceRow& row,
              double& offlineMaximum) {
    const double hourly = getHourlyYield(tile, stats);
    // A building whose last yield lies ahead of the game's clock adds neither income nor offline
    // money.
    if (hourly <= 0 || tile.timeLastYield > stats.gameTime)
        return;
    const BuildingSpec& spec = tile.spec();
    row.incomePerHour += hourly;
    // A gold building counts as the worth of one gold here, whatever its yield. Others count the
    // upgraded yield, times the income multiplier, for as many periods as can be stored.
    offlineMaximum += spec.yieldGold > 0 ? moneyPerGold
                                         : wholeIfAlmost(upgradedFigure(spec.yield, tile.upgrade) *
                                                         stats.incomeMulitplier * periodsStored);
}

}  // namespace

double getHourlyYield(const Occupant& tile, const GameStats& stats) {
    const BuildingSpec& spec = tile.spec();
    // Also keeps the divisions below away from a zero time.
    if (!tile.canYield || spec.timeToYield <= 0)
        return 0;
    // Whole where it is whole, so that a row and the total that adds it up read alike.
    if (spec.yieldGold > 0)
        return wholeIfAlmost(spec.yieldGold / spec.timeToYield * secondsPerHour * moneyPerGold);
    // A yield of 50 per 300 seconds makes 600 an hour, or 900 with a multiplier of 1.5. The gold
    // branch above applies neither upgrades nor the multiplier.
    return wholeIfAlmost(upgradedFigure(std::max(spec.yield, 0.0), tile.upgrade) /
                         spec.timeToYield * secondsPerHour * stats.incomeMulitplier);
}

PerCategory<AnalyticsRow> tallyAnalytics(const CityMap& map, const GameStats& stats) {
    PerCategory<AnalyticsRow> tally;
    for (const GridPoint at : wholeMap) {
        const Building& tile = map.buildings(at);
        // Null for a building type without a row in the table; such tiles are skipped.
        AnalyticsRow* row = tally.find(tile.spec().type);
        if (!row)
            continue;
        row->happiness += tile.rt_happiness;
        row->pollution += tile.rt_pollution;
        row->residents.addResidents(tile);
        row->jobs.addJobs(tile);
        for (const Resource resource : allResources)
            row->resources[resource] += tile.rt_resources[resource];
    }
    // Bought amounts count as supply, so they join what the buildings of the trading category
    // produce. The pointers here and below are used unchecked, so Farming, Utilities and
    // Decorations have to stay among the categories.
    for (const Resource resource : allResources)
        tally.find(traderOf(resource))->resources[resource] += stats.trade[resource].buying;
    tally.find(BuildingType::Decorations)->happiness -= stats.startHappiness;

    for (const AnalyticsRow& row : tally.rows) {
        tally.total.happiness += row.happiness;
        tally.total.pollution += row.pollution;
        // Of the residents and jobs, just the live counts are carried into the total.
        tally.total.residents.live += row.residents.live;
        tally.total.jobs.live += row.jobs.live;
        for (const Resource resource : allResources)
            tally.total.resources[resource] += row.resources[resource];
    }
    return tally;
}

Finance tallyFinance(const CityMap& map, const GameStats& stats) {
    Finance tally;
    for (const GridPoint at : wholeMap) {
        const Building& tile = map.buildings(at);
        FinanceRow* row = tally.find(tile.spec().type);
        if (!row)
            continue;
        row->value += tile.rt_price;
        row->upgrades += tile.upgrade;
        if (tile.spec().jobs > 0)
            row->jobs += std::max(tile.rt_jobs, 0.0);
        // Trees leave the loop after this point: their price, upgrades and yield count, but they
        // are not numbered as buildings or listed as lacking upgrades. Moving the tree test up
        // would drop their value as well.
        addYield(tile, stats, *row, tally.offlineMaximum);
        if (tile.building.isTree())
            continue;
        ++row->number;
        if (tile.upgrade < maxUpgrade)
            row->notFullyUpgraded.push_back(at);
    }
    for (const Resource resource : allResources) {
        const Trade& trade = stats.trade[resource];
        // Sales add income and purchases take it away, at the same price; negative amounts count
        // as zero. Selling 40 at a price of 2 with 12 settlements an hour adds 960. A category
        // that buys more than it earns ends up negative.
        tally.find(traderOf(resource))->incomePerHour +=
            settlementsPerHour * _sellPrice[resource] *
            (std::max(trade.selling, 0.0) - std::max(trade.buying, 0.0));
    }

    for (std::size_t index = 0; index < tally.rows.size(); ++index) {
        FinanceRow& row = tally.rows[index];
        // Rows and accounts are matched by index alone, so both have to keep the order of
        // `statsCategories`.
        const Account& account = accounts[index];
        row.spent = stats.*account.spent;
        row.collected = account.collected ? stats.*account.collected : 0;
        // A figure that is not listed here stays out of the total row. The list of buildings
        // lacking upgrades is not summed.
        for (const auto figure :
             {&FinanceRow::number, &FinanceRow::jobs, &FinanceRow::value, &FinanceRow::spent,
              &FinanceRow::incomePerHour, &FinanceRow::collected, &FinanceRow::upgrades})
            tally.total.*figure += row.*figure;
    }
    return tally;
}

}  // namespace varnholt
