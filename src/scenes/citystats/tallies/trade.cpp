/*
 * Works out, for one resource, what is used, sold, bought and left, and for all resources together
 * the money that trade moves. tradeRow limits the recorded trade to what the city can cover, and
 * the row's percentages build on those limited amounts. tradeBalance reads the record as it
 * stands.
 */
#include "scenes/citystats/tallies/trade.h"

#include "core/constants.h"
#include "core/gamestats.h"
#include "core/numbers.h"

#include <algorithm>

namespace varnholt {

namespace {

/// A city may buy half as much again as it uses.
constexpr double mostBought = 1.5;

double percentOf(double part, double whole, double most = 100) {
    // Nothing to divide by: any part at all then counts as the full `most`.
    if (whole <= 0)
        return part > 0 ? most : 0;
    return mclamp(roundHalfUp(part / whole * 100), 0, most);
}

}  // namespace

double TradeRow::sellLimit() const {
    return surplus() > 0 ? std::ceil(surplus()) : 0;
}

double TradeRow::buyLimit() const {
    return used > 0 ? std::ceil(used * mostBought) : 0;
}

double TradeRow::usedPercent() const {
    return percentOf(used, total);
}

double TradeRow::sellingPercent() const {
    return percentOf(selling, total);
}

double TradeRow::buyingPercent() const {
    return percentOf(buying, used, mostBought * 100);
}

double TradeRow::availablePercent() const {
    // Clamped because both parts are rounded: 50.5 and 49.5 percent become 51 and 50, which would
    // leave -1.
    return mclamp(100 - usedPercent() - sellingPercent(), 0, 100);
}

TradeRow tradeRow(const GameStats& stats, Resource resource) {
    const Trade& trade = stats.trade[resource];
    TradeRow row{resource, stats.supply[resource], stats.required[resource]};
    // A shortage makes the surplus negative; the inner max keeps the upper bound from sinking
    // below the lower.
    row.selling = mclamp(trade.selling, 0, std::max(row.surplus(), 0.0));
    row.buying = mclamp(trade.buying, 0, row.used * mostBought);
    row.available = row.surplus() - trade.selling;
    return row;
}

TradeBalance tradeBalance(const GameStats& stats) {
    TradeBalance balance;
    for (const Resource resource : allResources) {
        // One price serves both ways, so buying a unit costs what selling it brings.
        balance.income += stats.trade[resource].selling * _sellPrice[resource];
        balance.cost += stats.trade[resource].buying * _sellPrice[resource];
    }
    return balance;
}

}  // namespace varnholt
