/*
 * Computes what buildings cost, what they are worth and how many there are, along with a few rules
 * tied to particular ids. Build prices depend on the copies already owned, taken from the city's
 * kept counts and the warehouse rather than from a new sweep of the map. Upgrade costs depend only
 * on the spec and the present level.
 */
#include "city/model/prices.h"

#include "city/model/city.h"
#include "core/gamestats.h"
#include "core/numbers.h"
#include "utils/warehouse.h"

#include <numbers>
#include <unordered_map>

namespace varnholt {
namespace {

constexpr std::string_view animatedIds[] = {"i2",  "i9",  "i12", "i18", "i23", "i24", "i25", "i26",
                                            "i27", "i28", "i29", "i38", "i39", "i40", "i41", "i46",
                                            "i47", "i48", "i49", "i58", "i59", "i71", "i72"};

// Drops the sign and then the fraction, so amounts come out whole and not negative.
std::int64_t wholePrice(double price) {
    return floorTo<std::int64_t>(std::abs(price));
}

}  // namespace

BuildingCounts::BuildingCounts(const CityMap& map) {
    // An interned name has one address, which is much cheaper to look up than its text.
    std::unordered_map<const std::string*, int> byName;
    // Counting by address first means that text is compared only once per kind, when the totals
    // are copied into the ordered map.
    for (const GridPoint at : wholeMap)
        if (const Building& tile = map.buildings(at); tile.hasBuilding())
            ++byName[&tile.building.name()];
    for (const auto& [name, count] : byName)
        copies.emplace(*name, count);
}

int BuildingCounts::operator[](std::string_view id) const {
    // Uses find, so asking for a kind without copies adds no entry.
    const auto found = copies.find(id);
    return found == copies.end() ? 0 : found->second;
}

CopyCount getCountOfBuildings(const CityMap& map, std::string_view id) {
    CopyCount copies;
    for (const GridPoint at : wholeMap)
        if (const Building& tile = map.buildings(at); tile.building == id) {
            ++copies.count;
            copies.atMaxUpgrade += tile.upgrade == maxUpgrade ? 1 : 0;
        }
    return copies;
}

BuildPrice getBuildPrice(const City& city, std::string_view id) {
    const BuildingSpec* spec = city.catalogue.getBuilding(id);
    if (!spec)
        return {};
    // A gold price takes precedence when the spec has both.
    const bool isGold = spec->gold > 0;
    const double base = isGold ? spec->gold : spec->price;
    const bool growsDearer = isGold ? isSingularBuilding(id) : !isBuildingATree(id);
    const int owned = city.buildingsPlaced[id] + Warehouse(city.gameStats).getCountOfBuilding(id);
    // Each owned copy adds a quarter of the base: with a base of 1000 and 3 owned, the next costs
    // 1750. Trees, and gold buildings other than the singular ones, keep their base price.
    return {wholePrice(growsDearer ? base + owned * base / 4 : base), isGold};
}

double getBuildingValue(const BuildingSpec& spec, int upgrade) {
    // Level 0 counts once and each level adds the base again, so a copy at upgrade 3 is worth four
    // times the base. A negative price counts as 0.
    return (spec.gold > 0 ? spec.gold * moneyPerGold : std::max(spec.price, 0.0)) * (1 + upgrade);
}

std::int64_t getUpgradeCost(const Occupant& tile) {
    const BuildingSpec& spec = tile.spec();
    // At a price of 1000, going from level 0 to 1 costs 1000 + 1.2 * 1000 = 2200.
    return spec.gold > 0 ? 0 : wholePrice(spec.price + (tile.upgrade + 1) * 1.2 * spec.price);
}

std::int64_t getUpgradeMaxCost(const Occupant& tile) {
    const BuildingSpec& spec = tile.spec();
    double cost = 0;
    // Leaves out the factor 1.2 of the single upgrade, so the first level of a 1000 building adds
    // 2000 here instead of 2200. At the top level the loop does not run and the cost is 0.
    if (spec.price > 0 && spec.gold <= 0)
        for (int level = tile.upgrade + 1; level <= maxUpgrade; ++level)
            cost += spec.price + level * spec.price;
    return wholePrice(cost);
}

bool isSingularBuilding(std::string_view id) {
    return id == "g13" || id == "i29";
}

bool canRenameBuilding(std::string_view id) {
    return !isSingularBuilding(id);
}

bool isBadForRanking(const BuildingCounts& buildingsPlaced, std::string_view id) {
    return !isBuildingATree(id) && !isBuildingALandscape(id) && buildingsPlaced[id] > 200;
}

bool isCityService(const City& city, std::string_view id) {
    const BuildingSpec* spec = city.catalogue.getBuilding(id);
    return spec && spec->cityService != CityService::None;
}

std::string getBuildingPNGName(std::string_view id) {
    const bool isAnimated = std::ranges::find(animatedIds, id) != std::end(animatedIds);
    return std::string(id) + (isAnimated ? "full" : "");
}

int getAreaOfEffectByRadius(double radius) {
    // A radius of 3 gives 16 * pi, about 50.3, and so 50 tiles.
    return floorTo((radius + 1) * (radius + 1) * std::numbers::pi);
}

}  // namespace varnholt
