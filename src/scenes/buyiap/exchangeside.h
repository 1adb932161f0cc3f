#pragma once

#include "platform/display/group.h"
#include "scenes/buyiap/exchange.h"

#include <functional>
#include <string>

namespace varnholt {

/// One side of the trading overlay, on which an amount is chosen and exchanged. It is laid out
/// around its origin, 740 by 420 on a 16:9 window, and keeps the balances of the moment it was
/// made.
class ExchangeSide : public Group {
public:
    using OnExchange = std::function<void(const Exchange&)>;

    /// Its dialogs go with `owner`. `onExchange` is called for an exchange that the purse covers.
    /// Its rows stand `spread` times as far from its origin as on a 16:9 window, so that they fill
    /// the taller panel of a 4:3 one.
    ExchangeSide(Display& display, CityContext& game, Scope& owner, Currency wanted,
                 OnExchange onExchange, double spread = 1);

private:
    void addHeadlines();
    void addBoxes(bool isOpen);
    void addConditions(const ExchangeTerms& terms);
    void addStockExchangeStrip(double top);
    void addBand(std::string text);

    void choose(double gold);
    void askToExchange();
    /// Where a row that stands at `y` on a 16:9 window goes.
    double rowY(double y) const { return y * spread; }

    CityContext& game;
    const ui::Kit& kit;
    Scope& owner;
    const double spread;
    Exchange chosen;
    OnExchange onExchange;
    Handle<Text> goldFigure;
    Handle<Text> moneyFigure;
};

/// Tells the player, translated, what the purse lacks for the exchange.
std::string lowFundsText(const CityContext& game, const Exchange& exchange);

}  // namespace varnholt
