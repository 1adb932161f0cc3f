/*
 * Carries out a confirmed placement or move, on the map and in the player's record. An order fixes
 * price, XP and origin when the building is chosen, and findSite proposes a place for it. Building
 * and moving then share the same frame: clear the ground, put the building down, settle it.
 * Neither checks the site or the funds, so the caller has to do both beforehand.
 */
#include "scenes/level/placing/construction.h"

#include "city/model/city.h"
#include "city/model/editing.h"
#include "city/model/placement.h"
#include "city/model/queries.h"
#include "core/gamestats.h"
#include "core/record/idlist.h"
#include "scenes/shared/wording.h"
#include "utils/language.h"
#include "utils/warehouse.h"

namespace varnholt {

namespace {

/// Trees and props give way to a building, and so do roads and paths unless it may stand on them.
void clearSite(City& city, BuildingId building, GridPoint anchor) {
    // A tree clears nothing, so roads and paths on its site are left as they are.
    if (building.isTree())
        return;
    const TileArea area = footprint(anchor.x, anchor.y, building.size()).clipped();
    for (const GridPoint at : area) {
        Building& tile = city.buildings(at);
        const Cover& cover = city.tileStats(at);
        // A tree may cover several cells, but it is removed by its anchor. If one anchored at (10,
        // 10) also covers (9, 10), clearing (9, 10) leads back to (10, 10).
        const GridPoint root = cover.isTree ? GridPoint{cover.buildingX, cover.buildingY} : at;
        if (city.buildings(root).building.isTree())
            removeBuilding(city, root.x, root.y);
        if (!building.spec().canPlaceOnRoad) {
            tile.isRoad = tile.isPath = false;
            tile.indexRoad = tile.indexPath = 0;
        }
        tile.roadLevel = 0;
        city.listener().drawBackground(tile);
    }
    // Redrawing waits until the whole site is cleared. Within the first loop, cells not yet
    // reached would still count as road or path.
    for (const auto [x, y] : area)
        redrawPaths(city, x, y, true);
    for (const auto [x, y] : area)
        redrawRoads(city, x, y, true);
}

/// Makes the building on the site known to the rest of the map, and has it drawn.
void settle(City& city, const Site& site, bool leftWater = false) {
    Building& tile = city.buildings(site.at);
    tile.mirrorBuilding = site.isMirrored;
    // Leaving the shore counts as much as reaching it, so the flag covers the old site as well as
    // the new one.
    city.rebuildAfterEdit(leftWater || tile.isOnShore);
    tile.hasRoad = isNextToRoad(city, site.at.x, site.at.y, tile.size());
    city.reCalculateStatisticsForBuilding(site.at.x, site.at.y);
    // Drawing comes last, when mirroring, road link and statistics are up to date.
    city.listener().drawBackground(tile);
    city.listener().drawGraphic(tile);
}

void countPurchase(GameStats& stats, const Order& order) {
    const BuildingSpec& spec = order.building.spec();
    // Gold is converted so that spending adds up in one unit: an order for 5 gold counts as 5
    // times moneyPerGold. A reward has no price and adds 0.
    const double value = order.money != 0 ? static_cast<double>(order.money)
                                          : static_cast<double>(order.gold) * moneyPerGold;
    // A special building goes into the special totals whatever its type. A null pointer means that
    // the type has no total of its own; the overall count below rises regardless.
    if (double* spent = spec.isSpecial ? &stats.totalSpentOnSpecial : stats.totalSpentOn(spec.type))
        *spent += value;
    if (double* built =
            spec.isSpecial ? &stats.totalBuildingsSpecial : stats.totalBuildingsOf(spec.type))
        ++*built;
    ++stats.totalBuildingsBuilt;
}

void pay(GameStats& stats, const Order& order) {
    // No check of the origin is needed, because rewards and stored buildings carry zero prices
    // from makeOrder.
    const auto money = static_cast<double>(order.money);
    const auto gold = static_cast<double>(order.gold);
    stats.addMoney(-money);
    stats.addGold(-gold);
    stats.totalMoneySpent += money;
    stats.totalGoldSpent += gold;
    stats.xp += order.xp;
}

/// The city's own needs come before what it sells.
void sellLess(GameStats& stats, const Order& order) {
    const PerResource<double> values = order.building.spec().resources();
    for (const Resource resource : allResources) {
        // Say a building without upgrades uses 3 of a resource, 2 remain and 5 are being sold:
        // selling drops to 2. Had only 1 been sold, it would stop at 0. A negative selling value
        // is not touched.
        const double need = std::abs(values[resource] + order.upgrade());
        double& selling = stats.trade[resource].selling;
        if (values[resource] < 0 && stats.remaining[resource] < need && selling >= 0)
            selling = std::max(selling - need, 0.0);
    }
}

}  // namespace

// Only a purchase has a price, in either money or gold, and the other stays 0. A reward is free
// but still earns XP, whereas a building from the warehouse earns none.
Order makeOrder(const City& city, BuildingId building, Origin origin) {
    Order order{building, origin};
    if (order.isPaid()) {
        const BuildPrice price = getBuildPrice(city, building.name());
        (price.isGold ? order.gold : order.money) = price.amount;
    }
    if (!order.isStored())
        order.xp = building.spec().xp;
    return order;
}

bool canAfford(const City& city, const Order& order) {
    return order.money <= city.gameStats.getMoney() && order.gold <= city.gameStats.getGold();
}

std::string priceText(const Language& language, const Order& order) {
    return order.gold > 0 ? goldText(language, static_cast<double>(order.gold))
                          : moneyText(static_cast<double>(order.money));
}

std::string receiptText(const Language& language, const Order& order) {
    std::string text;
    if (order.money > 0 || order.gold > 0)
        text = "-" + priceText(language, order);
    // The sign is written separately, so the number goes in without its own. For XP of -15 the
    // text gets "  -" and then 15.
    if (order.xp != 0)
        text += (order.xp > 0 ? "  +" : "  -") + numberText(std::abs(order.xp)) +
                language.translate("xp");
    return text;
}

// Goes from the strictest demand to the loosest: the spot itself, the closest place off the roads,
// then one that may lie on a road. A place off the roads thus wins even over a closer one on a
// road. The result is empty if the last search fails too.
std::optional<GridPoint> findSite(const City& city, BuildingId building, GridPoint near) {
    Placement placement{.building = building, .isNew = true, .avoidRoads = true};
    if (canPlace(city, near.x, near.y, placement))
        return near;
    if (const auto offRoad = getFreeTile(city, near.x, near.y, placement))
        return offRoad;
    placement.avoidRoads = false;
    return getFreeTile(city, near.x, near.y, placement);
}

void build(City& city, const Order& order, const Site& site) {
    GameStats& stats = city.gameStats;
    clearSite(city, order.building, site.at);
    addBuilding(city, site.at.x, site.at.y, order.building, order.upgrade());
    settle(city, site);

    // A stored building only leaves the warehouse, without entering the purchase totals. A reward
    // does enter them, though at a value of 0.
    if (const auto* stored = std::get_if<origin::Stored>(&order.origin))
        Warehouse(stats, city.console)
            .removeBuildingFromWarehouse(order.building.name(), stored->index);
    else
        countPurchase(stats, order);
    if (const auto* reward = std::get_if<origin::Reward>(&order.origin))
        addId(stats.notificationsCollected, std::to_string(reward->notificationID));
    sellLess(stats, order);
    pay(stats, order);
}

void relocate(City& city, GridPoint from, const Site& site) {
    // The building still stands at its old place here. Clearing removes only trees, and does
    // nothing when a tree is moved, so a building survives if its old and new footprints overlap.
    clearSite(city, city.buildings(from).building, site.at);
    moveBuildingFrom(city, site.at.x, site.at.y, from.x, from.y);
    // The old anchor needs its ground redrawn here, since settle deals only with the new site.
    city.listener().drawBackground(city.buildings(from));
    // Taken for supplied until the next recalculation.
    city.buildings(site.at).has = {true, true, true, true};
    // Water is looked up around the old place, but the size is read at the new one, where the
    // building now stands.
    settle(city, site, isNextToWater(city, from.x, from.y, city.buildings(site.at).size()));
    ++city.gameStats.totalBuildingsMoved;
}

}  // namespace varnholt
