#pragma once

#include "core/resource.h"

namespace varnholt {

struct GameStats;

/// One resource as the TRADING tab shows it, in units.
struct TradeRow {
    Resource resource = Resource::Power;
    double total = 0;
    double used = 0;
    // What the record holds, lowered to what the city can sell and may buy.
    double selling = 0;
    double buying = 0;
    double available = 0;

    double surplus() const { return total - used; }
    bool isLacking() const { return surplus() + buying - selling < 0; }
    // The most that the trade dialog offers: whole numbers, and never below 0.
    double sellLimit() const;
    double buyLimit() const;

    // Whole percentages: of the total, but buying of what is used.
    double usedPercent() const;
    double sellingPercent() const;
    double buyingPercent() const;
    double availablePercent() const;
};

TradeRow tradeRow(const GameStats& stats, Resource resource);

/// The money of one settlement.
struct TradeBalance {
    double income = 0;
    double cost = 0;
};

TradeBalance tradeBalance(const GameStats& stats);

}  // namespace varnholt
