#pragma once

#include "scenes/citycontext.h"

namespace varnholt {

class BuildingCounts;
class Purse;
struct Record;

/// From this level on a stock exchange opens the gold side, and raises the rate for gold.
inline constexpr int stockExchangeLevel = 100;

/// Gold for money, or money for gold. Either way it is measured in gold.
struct Exchange {
    Currency received = Currency::Money;
    /// Money for one gold.
    double rate = 0;
    double gold = 0;

    double money() const { return gold * rate; }
    /// The player is asked once more before so much is exchanged.
    bool isLarge() const { return gold >= 50; }
    /// What the purse lacks of the currency that is paid.
    double shortfall(const Purse& purse) const;
    /// The most gold that the purse can give, or buy.
    double mostGold(const Purse& purse) const;
};

/// What the city offers as it stands.
struct ExchangeTerms {
    bool hasLevel = false;
    /// One in the warehouse does not count.
    bool hasStockExchange = false;

    /// Money can always be had, and gold only on both conditions.
    bool sells(Currency wanted) const {
        return wanted == Currency::Money || (hasLevel && hasStockExchange);
    }
    /// With no amount chosen yet.
    Exchange offer(Currency wanted) const;
};

ExchangeTerms exchangeTerms(const Record& record, const BuildingCounts& buildingsPlaced);

/// Moves both balances and books the totals; or, when the purse no longer covers it, changes
/// nothing and gives false.
bool settle(Record& record, const Exchange& exchange);

}  // namespace varnholt
