/*
 * Balances what the buildings produce against what they consume and decides which of them work. A
 * first sweep checks access and adds up the whole supply, a second serves the consumers from it,
 * and a third turns the remaining warnings into idle buildings. They share the balances in the
 * stats and the flags on the tiles, so they must run in that order. In a visited city no balance
 * is kept, and its buildings count as supplied.
 */
#include "city/model/supply.h"

#include "city/model/city.h"
#include "city/model/queries.h"
#include "core/gamestats.h"

namespace varnholt {
namespace {

// Writes only the flags that the building's spec asks for and leaves the others as they were.
void checkAccess(const CityMap& map, Building& tile) {
    const BuildingSpec& spec = tile.spec();
    const int x = tile.gridX;
    const int y = tile.gridY;
    if (spec.needsRoad)
        tile.hasRoad = isNextToRoad(map, x, y, spec.size);
    if (spec.nextToWater)
        tile.has.water = isNextToWater(map, x, y, spec.size);
    if (spec.onWater)
        tile.isOnWater = isOnWater(map, x, y, spec.size);
    if (spec.onShore)
        tile.isOnShore = isNextToWater(map, x, y, spec.size);
    if (spec.onRoad)
        tile.isOnRoad = isOnRoad(map, x, y);
}

/// A building supplies only the first resource that it produces.
void addOutput(PerResource<double>& supply, const Building& tile) {
    const BuildingSpec& spec = tile.spec();
    if ((spec.needsRoad && !tile.hasRoad) || (spec.nextToWater && !tile.has.water))
        return;
    const PerResource<double> values = spec.resources();
    for (const Resource resource : allResources)
        if (values[resource] > 0) {
            // An output of 100 at upgrade level 2 adds 120.
            supply[resource] += upgradedOutput(values[resource], tile.upgrade);
            return;
        }
}

/// The city's own consumers come before its sales. A need lowers the balance whether it is met or
/// not, so the first consumer to go short starves those after it.
bool serve(GameStats& stats, Resource resource, double need) {
    double& balance = stats.remaining[resource];
    double& selling = stats.trade[resource].selling;
    const double shortfall = need - balance;
    const bool isServed = shortfall <= 0 || shortfall <= selling;
    // Goods set aside for sale were already taken off the balance, so the city takes back just
    // what is lacking. With a balance of 30, sales of 50 and a need of 40, sales drop to 40 and
    // the balance ends at 0. With sales of only 5 nothing is taken back, and the balance ends at
    // -10.
    if (isServed && shortfall > 0) {
        selling -= shortfall;
        balance += shortfall;
    }
    stats.required[resource] += need;
    balance -= need;
    return isServed;
}

bool isStranded(const CityMap& map, const Building& tile) {
    const BuildingSpec& spec = tile.spec();
    return (spec.nextToWater && !isNextToWater(map, tile.gridX, tile.gridY, spec.size)) ||
           (spec.onWater && !isOnWater(map, tile.gridX, tile.gridY, spec.size));
}

void supplyOwnBuilding(City& city, Building& tile) {
    const PerResource<double> values = tile.spec().resources();
    for (const Resource resource : allResources) {
        const double value = values[resource];
        tile.rt_resources[resource] = value > 0 ? upgradedOutput(value, tile.upgrade) : 0;
        // A stranded building draws no water: its need stays out of the required sum, and its
        // water flag keeps the value it had.
        if (value >= 0 || (resource == Resource::Water && isStranded(city, tile)))
            continue;
        // Each upgrade level adds one unit to the need, so a value of -3 at level 2 needs 5.
        const double need = -value + tile.upgrade;
        tile.has[resource] = serve(city.gameStats, resource, need);
        tile.rt_resources[resource] = -need;
    }
}

void supplyVisitedBuilding(Building& tile) {
    const PerResource<double> values = tile.spec().resources();
    for (const Resource resource : allResources) {
        tile.has[resource] = true;
        tile.rt_resources[resource] = upgradedOutput(values[resource], tile.upgrade);
    }
}

void limitTrade(GameStats& stats, Resource resource) {
    Trade& trade = stats.trade[resource];
    double& balance = stats.remaining[resource];
    // May turn negative when the city needs more than it makes, which is why the floor of 0 comes
    // after both reductions.
    trade.selling = std::min(trade.selling, stats.supply[resource] - stats.required[resource]);
    if (balance < 0) {
        trade.selling += balance;
        balance = 0;
    }
    trade.selling = std::max(trade.selling, 0.0);
    // Purchases are capped at one and a half times the need: with 80 required, 200 becomes 120.
    trade.buying = std::max(std::min(trade.buying, 1.5 * stats.required[resource]), 0.0);
}

// A missing road or missing fresh water marks the building but does not raise the advisor's
// shortage warning.
bool isShortage(Warning warning) {
    return warning != Warning::None && warning != Warning::Road && warning != Warning::FreshWater;
}

bool upgradesPleasePeople(BuildingType type) {
    using enum BuildingType;
    return type == Community || type == Decorations || type == Farming || type == Arcology;
}

}  // namespace

double upgradedFigure(double value, int upgrade) {
    return value * (1 + 0.2 * upgrade);
}

double upgradedOutput(double value, int upgrade) {
    return value * (1 + 0.1 * upgrade);
}

void setBaseValues(Occupant& tile) {
    const BuildingSpec& spec = tile.spec();
    const int upgrade = tile.upgrade;
    tile.rt_residential = upgradedFigure(spec.residential, upgrade);
    tile.rt_jobs = upgradedFigure(spec.jobs, upgrade);
    // For the pleasing types a happiness of 10 at level 3 becomes 13. For the others each level
    // costs one point, which leaves 7.
    tile.rt_happiness = upgradesPleasePeople(spec.type) ? upgradedOutput(spec.happiness, upgrade)
                                                        : spec.happiness - upgrade;
    tile.rt_price = getBuildingValue(spec, upgrade);
}

void findSupply(City& city) {
    GameStats& stats = city.gameStats;
    stats.supply = {};
    for (const GridPoint at : wholeMap) {
        Building& tile = city.buildings(at);
        if (!tile.hasBuilding())
            continue;
        // Cleared for the whole city before meetDemand sets it again where a marker has to be
        // drawn or taken away.
        tile.needsRedraw = false;
        checkAccess(city, tile);
        addOutput(stats.supply, tile);
    }

    stats.buildingsWithoutRoads = 0;
    stats.buildingsWithoutRailway = 0;
    stats.required = {};
    stats.remaining = stats.supply;
    // A visited city keeps its trade untouched, and its remaining amounts equal its supply.
    if (!stats.myMap)
        return;
    for (const Resource resource : allResources) {
        Trade& trade = stats.trade[resource];
        trade.selling = std::min(trade.selling, stats.supply[resource]);
        stats.remaining[resource] = stats.supply[resource] - trade.selling + trade.buying;
    }
}

void meetDemand(City& city) {
    const bool isOwnCity = city.gameStats.myMap;
    bool isAnyMarked = false;
    bool isAnyShort = false;
    for (const GridPoint at : wholeMap) {
        Building& tile = city.buildings(at);
        if (!tile.hasBuilding())
            continue;
        if (isOwnCity)
            supplyOwnBuilding(city, tile);
        else
            supplyVisitedBuilding(tile);

        const Warning warning = tile.warning();
        // A tile whose warning is still displayed is marked even when the warning has gone, so
        // that the marker disappears.
        if (warning != Warning::None || tile.warningDisplayed)
            isAnyMarked = tile.needsRedraw = true;
        isAnyShort = isAnyShort || isShortage(warning);
    }

    if (isAnyMarked)
        city.rebuildTileStats();
    // Waits for the end of the sweep, because the limits need the complete required sums.
    if (isOwnCity)
        for (const Resource resource : allResources)
            limitTrade(city.gameStats, resource);
    // Sent without a shortage too, so that an earlier warning can be withdrawn.
    city.events.cityAdvisorWarning.emit(isAnyShort);
}

void findWorkingBuildings(City& city) {
    int withoutRoads = 0;
    for (const GridPoint at : wholeMap) {
        Building& tile = city.buildings(at);
        if (!tile.hasBuilding())
            continue;
        const Warning warning = tile.warning();
        tile.canYield = warning == Warning::None;
        if (tile.canYield) {
            setBaseValues(tile);
            continue;
        }
        // An idle building gives and takes nothing in the totals, which are summed after this
        // step.
        tile.rt_resources = {};
        tile.rt_residential = tile.rt_jobs = tile.rt_happiness = 0;
        tile.rt_pollution = tile.rt_price = 0;
        withoutRoads += warning == Warning::Road ? 1 : 0;
    }
    city.gameStats.buildingsWithoutRoads = withoutRoads;
}

}  // namespace varnholt
