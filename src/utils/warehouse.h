#pragma once

#include "core/record/record.h"

namespace varnholt {

class Console;

/// The level at which the player may begin to store buildings.
inline constexpr int warehouseLevel = 10;

/// The rules of the store for buildings taken off the map. Its capacity counts kinds, not copies.
/// The content lies in the record, so a Warehouse may be made wherever one is needed.
class Warehouse {
public:
    struct Usage {
        int percent = 0;
        int freeSlots = 0;
    };
    struct Fit {
        bool fits = false;
        bool needsSlot = false;
    };

    explicit Warehouse(Record& record) : record(record) {}
    /// One whose changes are written to the console.
    Warehouse(Record& record, const Console& console) : record(record), console(&console) {}

    const std::vector<WarehouseItem>& getBuildings() const { return record.warehouse; }
    int capacity() const { return record.warehouseCapacity; }
    int getCountOfBuildings() const;
    int getCountOfBuilding(std::string_view id) const;
    Usage getUsage() const;
    Fit canAddToWarehouse(std::string_view id) const;

    /// Does not test the capacity: ask `canAddToWarehouse` first.
    void addBuildingToWarehouse(std::string_view id, int upgrade);
    /// Takes one copy out, and its level when `index` (from 1) names one.
    void removeBuildingFromWarehouse(std::string_view id, std::optional<int> index = {});
    /// Empty, with room for one kind.
    void reset();

private:
    std::vector<WarehouseItem>::iterator find(std::string_view id) const;

    void log(std::string_view line) const;

    Record& record;
    const Console* console = nullptr;
};

}  // namespace varnholt
