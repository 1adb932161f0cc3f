/*
 * Keeps the stored buildings as one record entry per kind, with a count of copies and a list of
 * their levels. Lookups go through `find`, whose end iterator means that the kind is not stored;
 * adding then makes an entry, and removing the last copy erases it.
 */
#include "utils/warehouse.h"

#include "core/console.h"
#include "core/numbers.h"

#include <algorithm>

namespace varnholt {

int Warehouse::getCountOfBuildings() const {
    int count = 0;
    for (const WarehouseItem& item : record.warehouse)
        count += item.count;
    return count;
}

int Warehouse::getCountOfBuilding(std::string_view id) const {
    const auto item = find(id);
    return item == record.warehouse.end() ? 0 : item->count;
}

Warehouse::Usage Warehouse::getUsage() const {
    const int kinds = static_cast<int>(record.warehouse.size());
    return {floorTo(static_cast<double>(kinds) / capacity() * 100), capacity() - kinds};
}

// A kind that is stored already fits even when no slot is free, because another copy takes no
// slot.
Warehouse::Fit Warehouse::canAddToWarehouse(std::string_view id) const {
    if (find(id) != record.warehouse.end())
        return {.fits = true, .needsSlot = false};
    const bool hasRoom = getUsage().freeSlots > 0;
    return {.fits = hasRoom, .needsSlot = hasRoom};
}

void Warehouse::addBuildingToWarehouse(std::string_view id, int upgrade) {
    auto item = find(id);
    log(item == record.warehouse.end() ? "warehouse new building" : "warehouse new variant");
    // `insert` can move the vector's storage, so `item` must take the iterator it returns before
    // it is used below.
    if (item == record.warehouse.end())
        item = record.warehouse.insert(item, {std::string(id)});
    item->values.push_back(upgrade);
    ++item->count;
}

void Warehouse::removeBuildingFromWarehouse(std::string_view id, std::optional<int> index) {
    log("warehouse remove");
    const auto item = find(id);
    if (item == record.warehouse.end())
        return;
    // `index` counts from 1: with levels 4, 7 and 9, index 2 erases the 7. The count below drops
    // by one whether or not a level was erased.
    if (index && *index >= 1 && *index <= std::ssize(item->values))
        item->values.erase(item->values.begin() + *index - 1);
    if (--item->count <= 0)
        record.warehouse.erase(item);
}

void Warehouse::reset() {
    record.warehouse.clear();
    record.warehouseCapacity = 1;
}

void Warehouse::log(std::string_view line) const {
    if (console)
        console->print(line);
}

std::vector<WarehouseItem>::iterator Warehouse::find(std::string_view id) const {
    return std::ranges::find(record.warehouse, id, &WarehouseItem::building);
}

}  // namespace varnholt
