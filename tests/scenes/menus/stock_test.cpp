/*
 * Checks how the warehouse is listed, valued and enlarged. The tests share a stock of two known
 * kinds and one entry whose kind is not in the catalogue, in a warehouse of four spaces, and call
 * the functions behind the screen directly.
 */
#include "menucity.h"
#include "scenes/citywarehouse/stock.h"

namespace varnholt::test {
namespace {

using Piece = StockSlot::Piece;

struct Stock : testing::Test, MenuCity {
    Stock()
        : MenuCity({{.name = "r1", .type = BuildingType::Residential, .price = 1000},
                    {.name = "s1", .type = BuildingType::Community, .price = 500, .gold = 3}}) {
        // r1 is held twice, at levels 0 and 4. "gone" has no kind, so it is neither listed nor
        // counted among the 3 buildings.
        stats.warehouse = {{"r1", {0, 4}, 2}, {"gone", {0}, 1}, {"s1", {1}, 1}};
        stats.warehouseCapacity = 4;
    }

    std::vector<Piece> pieces(TypeFilter filter) const {
        std::vector<Piece> found;
        for (const StockSlot& slot : listKinds(stats, catalogue, filter))
            found.push_back(slot.piece);
        return found;
    }
};

TEST_F(Stock, ListsKindsThenRoomThenTheSlotForSale) {
    using enum StockSlot::Piece;
    // Room is the capacity less the kinds listed: 4 - 2 = 2 here, and 4 - 1 = 3 under the filter
    // below.
    EXPECT_EQ(pieces({}), (std::vector{Building, Building, Empty, Empty, Unlock}));
    EXPECT_EQ(pieces(BuildingType::Community),
              (std::vector{Building, Empty, Empty, Empty, Unlock}));
    EXPECT_EQ(listKinds(stats, catalogue, {})[1].upgrade, 1);

    const std::vector<StockSlot> copies = listCopies(stats, spec("r1"));
    ASSERT_EQ(copies.size(), 3U);
    EXPECT_EQ(copies[2].upgrade, 4);
    EXPECT_EQ(copies[2].index, 2);
}

TEST_F(Stock, ValuesAGoldBuildingByItsGold) {
    EXPECT_EQ(linesOf(describeStock(stats, catalogue, language, {})),
              (Texts{"warehouse capacity: 4 of 150 spaces", "warehouse value: $606k - 3 buildings",
                     "warehouse usage: 3 of 4 spaces"}));
    EXPECT_EQ(describeStock(stats, catalogue, language, BuildingType::Farming)[1].value, "none");
    // Three gold make $600k, and the price of 500 plays no part.
    EXPECT_THAT(linesOf(describeCopy(language, spec("s1"), 1)), testing::Contains("value: $600k"));
}

TEST_F(Stock, SellsSlotsUpToTheLimit) {
    stats.warehouseCapacity = _maxWarehouseSpace - 1;
    stats.setGold(9);
    EXPECT_FALSE(buySlot(stats));
    stats.setGold(10);
    EXPECT_TRUE(buySlot(stats));
    EXPECT_EQ(stats.getGold(), 0);
    // At the limit no slot for sale follows the empty ones.
    EXPECT_EQ(pieces({}).back(), Piece::Empty);
}

}  // namespace
}  // namespace varnholt::test
