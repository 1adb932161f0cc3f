/*
 * Turns the warehouse part of the record into card slots and into label and value pairs, and sells
 * extra room. listKinds gives one slot per stored kind, followed by the free places and the unlock
 * offer; listCopies gives one slot per copy of a single kind. Apart from buySlot, which spends
 * gold and raises the capacity, the functions leave the record as it is.
 */
#include "scenes/citywarehouse/stock.h"

#include "city/model/building.h"
#include "core/record/record.h"
#include "scenes/shared/kinds.h"
#include "utils/helpers.h"
#include "utils/language.h"

#include <fmt/core.h>

#include <algorithm>

namespace varnholt {
namespace {

/// Null for a kind that is unknown or filtered out.
const BuildingSpec* specOf(const WarehouseItem& item, const Catalogue& catalogue,
                           TypeFilter filter) {
    const BuildingSpec* spec = catalogue.getBuilding(item.building);
    // An empty filter accepts every type. A kind missing from the catalogue is passed over, so
    // callers never get a slot without its spec.
    return spec && (!filter || spec->type == filter) ? spec : nullptr;
}

}  // namespace

std::vector<StockSlot> listKinds(const Record& record, const Catalogue& catalogue,
                                 TypeFilter filter) {
    std::vector<StockSlot> slots;
    // The level is given just for a single copy. Several copies can differ in level, so their
    // shared slot gets 0, as does an item without values.
    for (const WarehouseItem& item : record.warehouse)
        if (const BuildingSpec* spec = specOf(item, catalogue, filter))
            slots.push_back(
                {.spec = spec,
                 .count = item.count,
                 .upgrade = item.count == 1 && !item.values.empty() ? item.values[0] : 0});
    // A kind takes one place however many copies it has: four listed kinds and a capacity of 6
    // give two empty cards.
    while (std::ssize(slots) < std::min(record.warehouseCapacity, _maxWarehouseSpace))
        slots.push_back({StockSlot::Piece::Empty});
    if (record.warehouseCapacity < _maxWarehouseSpace)
        slots.push_back({StockSlot::Piece::Unlock});
    return slots;
}

std::vector<StockSlot> listCopies(const Record& record, const BuildingSpec& spec) {
    std::vector<StockSlot> slots{{StockSlot::Piece::Back}};
    const auto item = std::ranges::find(record.warehouse, spec.name, &WarehouseItem::building);
    // A kind that is no longer stored leaves only the way back.
    if (item == record.warehouse.end())
        return slots;
    int index = 0;
    // Copies are numbered from 1 in stored order, so levels 0 and 3 get the indexes 1 and 2. The
    // number is what later names the copy to take out or delete, so a changed item needs a fresh
    // list.
    for (const int upgrade : item->values)
        slots.push_back({.spec = &spec, .count = 1, .upgrade = upgrade, .index = ++index});
    return slots;
}

Facts describeStock(const Record& record, const Catalogue& catalogue, const Language& language,
                    TypeFilter filter) {
    // Value and count cover the kinds that pass the filter. A value of 0 makes both the value and
    // the usage read "none".
    double value = 0;
    int count = 0;
    for (const WarehouseItem& item : record.warehouse)
        if (const BuildingSpec* spec = specOf(item, catalogue, filter)) {
            count += item.count;
            for (const int upgrade : item.values)
                value += getBuildingValue(*spec, upgrade);
        }

    const int capacity = record.warehouseCapacity;
    const std::string none = language.translate("none");
    return {{language.translate("warehouse capacity"),
             language.translate("<> of <> spaces", capacity, _maxWarehouseSpace)},
            {language.translate("warehouse value"),
             value > 0 ? fmt::format("{} - {}", moneyText(value),
                                     language.translate("<> buildings", comma_value(count)))
                       : none},
            {language.translate("warehouse usage"),
             value > 0 ? language.translate("<> of <> spaces", record.warehouse.size(), capacity)
                       : none}};
}

Facts describeCopy(const Language& language, const BuildingSpec& spec, int upgrade) {
    // Each level adds a fifth of the base, without compounding: 50 at level 2 gives 50 + 2 * 0.2 *
    // 50 = 70.
    const auto upgraded = [upgrade](double base) {
        return comma_value(base + upgrade * 0.2 * base);
    };
    Facts facts{{language.translate("type"), language.translate(toText(spec.type))},
                {language.translate("value"), moneyText(getBuildingValue(spec, upgrade))},
                upgradeFact(language, upgrade)};
    // Homes and jobs are listed only where the building has them, so the number of facts varies.
    if (spec.residential > 0)
        facts.push_back({language.translate("residents"), upgraded(spec.residential)});
    if (spec.jobs > 0)
        facts.push_back({language.translate("employs"), upgraded(spec.jobs)});
    facts.push_back({language.translate("size"), sizeText(spec.size)});
    return facts;
}

bool buySlot(Record& record) {
    // Checked before anything is touched, so a false result means an unchanged record.
    if (!canAfford(record, slotPrice))
        return false;
    const auto gold = static_cast<double>(slotPrice.amount);
    record.addGold(-gold);
    record.totalGoldSpent += gold;
    // The capacity stops at the maximum, but the gold is taken regardless. That is why listKinds
    // offers the unlock card only below the maximum.
    record.warehouseCapacity = std::min(record.warehouseCapacity + 1, _maxWarehouseSpace);
    return true;
}

}  // namespace varnholt
