/*
 * Holds the arithmetic of trading gold and money, apart from any display. exchangeTerms reads what
 * the city has reached, offer turns that into an exchange with a rate and no amount, and settle
 * books it once an amount is set. The rate travels inside the exchange, so what was shown is what
 * is settled.
 */
#include "scenes/buyiap/exchange.h"

#include "city/model/prices.h"
#include "core/constants.h"
#include "core/record/record.h"
#include "scenes/shared/kinds.h"

#include <algorithm>
#include <cmath>

namespace varnholt {

namespace {
constexpr double stockExchangeRate = 1'000'000;
}

// Measured in the currency that is paid and never negative: 12 gold against a purse of 5 lacks 7.
double Exchange::shortfall(const Purse& purse) const {
    return std::max(received == Currency::Money ? gold - static_cast<double>(purse.getGold())
                                                : money() - static_cast<double>(purse.getMoney()),
                    0.0);
}

double Exchange::mostGold(const Purse& purse) const {
    // Only whole gold can be bought: 2,500,000 at a rate of 1,000,000 buys 2. The rate must not be
    // 0.
    return received == Currency::Money ? static_cast<double>(purse.getGold())
                                       : std::floor(static_cast<double>(purse.getMoney()) / rate);
}

Exchange ExchangeTerms::offer(Currency wanted) const {
    // Once the gold side is open, money for gold uses the stock exchange's rate as well.
    const bool isOrdinary = wanted == Currency::Money && !sells(Currency::Gold);
    return {wanted, isOrdinary ? moneyPerGold : stockExchangeRate};
}

ExchangeTerms exchangeTerms(const Record& record, const BuildingCounts& buildingsPlaced) {
    return {record.level >= stockExchangeLevel, buildingsPlaced[stockExchangeId] > 0};
}

bool settle(Record& record, const Exchange& exchange) {
    // Checked before anything is changed, so an exchange is booked as a whole or not at all.
    if (exchange.shortfall(record) > 0)
        return false;
    if (exchange.received == Currency::Money) {
        record.addGold(-exchange.gold);
        record.addMoney(exchange.money());
        record.totalGoldSpent += exchange.gold;
        record.goldExchangedForMoney += exchange.gold;
    } else {
        record.addGold(exchange.gold);
        record.addMoney(-exchange.money());
        record.totalMoneySpent += exchange.money();
        record.moneyExchangedForGold += exchange.money();
    }
    return true;
}

}  // namespace varnholt
