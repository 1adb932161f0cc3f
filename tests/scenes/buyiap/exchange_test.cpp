/*
 * Tests the terms on which gold and money are exchanged and the settling of an exchange. The terms
 * depend on the level and on a stock exchange in the city, while `settle` changes the balances and
 * totals of a record or refuses and leaves them alone.
 */
#include "scenes/buyiap/exchange.h"
#include "scenes/shared/kinds.h"
#include "support/smallcity.h"
#include "utils/warehouse.h"

#include <gtest/gtest.h>

namespace varnholt::test {
namespace {

TEST(Exchange, GoldAndTheHigherRateNeedTheLevelAndAStockExchangeOnTheMap) {
    SmallCity town;
    // Recounts first, because the terms are read from `buildingsPlaced` and the tests change the
    // map in between.
    const auto terms = [&] {
        town.city.countBuildings();
        return exchangeTerms(town.stats, town.city.buildingsPlaced);
    };
    town.stats.level = 100;
    // A stock exchange in the warehouse does not count as one on the map.
    Warehouse(town.stats).addBuildingToWarehouse(stockExchangeId, 0);
    EXPECT_FALSE(terms().sells(Currency::Gold));
    EXPECT_EQ(terms().offer(Currency::Money).rate, 100'000);

    town.put(20, 20, stockExchangeId);
    EXPECT_TRUE(terms().sells(Currency::Gold));
    EXPECT_EQ(terms().offer(Currency::Money).rate, 1'000'000);

    town.stats.level = 99;
    EXPECT_FALSE(terms().sells(Currency::Gold));
    EXPECT_EQ(terms().offer(Currency::Money).rate, 100'000);
}

TEST(Exchange, SettlingMovesBothBalancesAndBooksTheTotals) {
    Record record;
    // A new record holds 50 gold and 2,000,000 money; 50 × 100,000 adds 5,000,000.
    ASSERT_TRUE(settle(record, {Currency::Money, 100'000, 50}));
    EXPECT_EQ(record.getGold(), 0);
    EXPECT_EQ(record.getMoney(), 7'000'000);
    EXPECT_EQ(record.totalGoldSpent, 50);
    EXPECT_EQ(record.goldExchangedForMoney, 50);

    ASSERT_TRUE(settle(record, {Currency::Gold, 1'000'000, 7}));
    EXPECT_EQ(record.getGold(), 7);
    EXPECT_EQ(record.getMoney(), 0);
    EXPECT_EQ(record.totalMoneySpent, 7'000'000);
    EXPECT_EQ(record.moneyExchangedForGold, 7'000'000);
}

TEST(Exchange, NothingIsCreditedOnceThePurseNoLongerCoversIt) {
    Record record;
    record.setMoney(1'999'999);
    const Exchange forGold{Currency::Gold, 1'000'000, 2};
    // Two gold cost 2,000,000, one more than the purse holds.
    EXPECT_EQ(forGold.shortfall(record), 1);
    EXPECT_EQ(forGold.mostGold(record), 1);
    EXPECT_FALSE(settle(record, forGold));
    EXPECT_FALSE(settle(record, {Currency::Money, 100'000, 51}));
    EXPECT_EQ(record.getGold(), 50);
    EXPECT_EQ(record.getMoney(), 1'999'999);
    EXPECT_EQ(record.totalGoldSpent + record.totalMoneySpent, 0);
}

}  // namespace
}  // namespace varnholt::test
