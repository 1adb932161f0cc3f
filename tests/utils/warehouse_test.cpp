/*
 * Checks the warehouse's bookkeeping, which lives in the record handed to it. Copies of one
 * building share an entry with a count and a list of levels, and capacity is measured in such
 * entries, not in copies.
 */
#include "utils/warehouse.h"

#include <gmock/gmock.h>

namespace varnholt {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(Warehouse, CapacityCountsKinds) {
    Record record;
    Warehouse warehouse(record);
    EXPECT_THAT(warehouse.canAddToWarehouse("r1"), FieldsAre(true, true));
    warehouse.addBuildingToWarehouse("r1", 0);
    // The one place is taken, but another r1 still fits because it shares the entry; r2 would need
    // a place of its own.
    EXPECT_THAT(warehouse.canAddToWarehouse("r1"), FieldsAre(true, false));
    EXPECT_THAT(warehouse.canAddToWarehouse("r2"), FieldsAre(false, false));

    record.warehouseCapacity = 4;
    for (const char* id : {"r1", "r2", "r3"})
        warehouse.addBuildingToWarehouse(id, 0);
    // Three kinds in four places are 75 percent with 1 free, although four buildings are stored.
    EXPECT_THAT(warehouse.getUsage(), FieldsAre(75, 1));
    EXPECT_EQ(warehouse.getCountOfBuildings(), 4);
    EXPECT_EQ(warehouse.getCountOfBuilding("r1"), 2);

    warehouse.reset();
    // One place free and not four: the reset takes back the capacity as well.
    EXPECT_THAT(warehouse.getUsage(), FieldsAre(0, 1));
}

TEST(Warehouse, RemovesACopyWithOrWithoutItsLevel) {
    Record record;
    Warehouse warehouse(record);
    for (const int level : {3, 0, 5})
        warehouse.addBuildingToWarehouse("r1", level);

    warehouse.removeBuildingFromWarehouse("r2", 1);
    // Of the levels 3, 0 and 5 this takes out the first. The call with 3 below finds just two left
    // and leaves them as they are, but still lowers the count.
    warehouse.removeBuildingFromWarehouse("r1", 1);
    EXPECT_THAT(record.warehouse, ElementsAre(WarehouseItem{"r1", {0, 5}, 2}));
    warehouse.removeBuildingFromWarehouse("r1", 3);
    EXPECT_THAT(record.warehouse, ElementsAre(WarehouseItem{"r1", {0, 5}, 1}));
    warehouse.removeBuildingFromWarehouse("r1");
    // The entry goes with its last copy.
    EXPECT_TRUE(record.warehouse.empty());
}

}  // namespace
}  // namespace varnholt
