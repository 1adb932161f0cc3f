/*
 * Settles the standing orders for four resources in one pass: first all sales, then the purchases,
 * so that the takings can pay for what is bought. The balance, the running totals and the
 * thirty-day record change here, and the outcome tells the caller what to announce.
 */
#include "scenes/level/loop/trade.h"

#include "core/constants.h"
#include "core/gamestats.h"

#include <cmath>

namespace varnholt {

namespace {

/// It decides which purchase fails when the money runs out.
constexpr std::array tradeOrder{Resource::Power, Resource::Water, Resource::Trash, Resource::Food};

double sell(GameStats& stats) {
    double sum = 0;
    for (const Resource resource : tradeOrder) {
        Trade& trade = stats.trade[resource];
        if (trade.selling <= 0)
            continue;
        const double takings = trade.selling * _sellPrice[resource];
        trade.totalSold += trade.selling;
        stats.addMoney(takings);
        (resource == Resource::Food ? stats.totalValueCollectFromFarming
                                    : stats.totalValueCollectFromUtilities) += takings;
        sum += takings;
    }
    // Rounded once, after adding: takings of 10.6 and 5.6 are reported as 16, not 15.
    return std::floor(sum);
}

}  // namespace

TradeOutcome settleTrade(GameStats& stats) {
    TradeOutcome outcome{.sold = sell(stats)};
    for (const Resource resource : tradeOrder) {
        Trade& trade = stats.trade[resource];
        if (trade.buying <= 0)
            continue;
        const double cost = trade.buying * _sellPrice[resource];
        // The balance is read anew for each purchase, so resources early in tradeOrder come first.
        // After a shortfall, a later and cheaper purchase can still go through.
        if (static_cast<double>(stats.getMoney()) < cost) {
            trade.buying = 0;
            outcome.isShort = true;
            continue;
        }
        trade.totalPurchased += trade.buying;
        stats.addMoney(-cost);
        outcome.purchased += cost;
    }
    outcome.purchased = std::floor(outcome.purchased);
    stats.totalSpentOnUtilities += outcome.purchased;
    if (outcome.sold > 0 || outcome.purchased > 0)
        stats.lastThirtyDays.income.today() += outcome.sold - outcome.purchased;
    return outcome;
}

}  // namespace varnholt
