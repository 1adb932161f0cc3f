#pragma once

namespace varnholt {

struct GameStats;

struct TradeOutcome {
    double sold = 0;
    double purchased = 0;
    /// The money did not cover a purchase, whose standing order has been cancelled.
    bool isShort = false;
};

/// Sells and then buys what the player has ordered, and books it all in the record.
TradeOutcome settleTrade(GameStats& stats);

}  // namespace varnholt
