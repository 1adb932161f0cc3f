/*
 * Plays the game without a person, to see whether a city can grow on what it earns.
 * `playToLevel()` picks a kind of building, and `build()` finds a site, buys land if there is
 * none, waits for the money and places it. Time moves only in `letSweepPass()`, which advances the
 * clocks, collects income and takes rewards, so waiting and levelling up both happen there. `town`
 * is the area searched for sites and income, and it grows with each purchase of land.
 */
#include "scriptedplayer.h"

#include "city/model/city.h"
#include "city/model/editing.h"
#include "city/model/goals.h"
#include "city/model/income.h"
#include "city/model/land.h"
#include "city/model/placement.h"
#include "city/model/queries.h"
#include "core/gamestats.h"

#include <cmath>
#include <stdexcept>

namespace varnholt::test {

namespace {

// Game time that passes in one sweep over the town.
constexpr double sweepSeconds = 13;
constexpr double patienceSeconds = 24 * 3600;
/// The start city's crossing, from which the streets and the town spread.
constexpr GridPoint crossing{101, 101};

/// The place in `area` that suits and lies nearest to `centre`.
template <class Test>
std::optional<GridPoint> nearest(const TileArea& area, GridPoint centre, Test suits) {
    const auto distance = [=](GridPoint at) {
        return std::hypot(at.x - centre.x, at.y - centre.y);
    };
    std::optional<GridPoint> best;
    for (const GridPoint at : area) {
        // The cheap distance test comes first, so `suits` runs only for places that would beat the
        // best so far. The strict comparison keeps the first of several equally near places, which
        // makes the choice repeatable.
        if ((!best || distance(at) < distance(*best)) && suits(at))
            best = at;
    }
    return best;
}

double landPrice(const GameStats& stats) {
    return _expansionCost * (1 + 0.1 * stats.citySize);
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(City& city) : city(city), stats(city.gameStats) {
    layStreets(town);
}

void ScriptedPlayer::playToLevel(int level) {
    // Reaching the level is not enough: building goes on until no shortage is left that can be
    // mended.
    while (stats.level < level || mendShortage()) {
        const BuildingSpec* kind = mendShortage();
        // Shortages come first, then the tutorial's suggestions, then growth.
        kind = kind ? kind : followSuggestion();
        build(kind ? *kind : *grow());
    }
}

const BuildingSpec* ScriptedPlayer::mendShortage() const {
    for (const Resource resource : allResources) {
        // The first resource in short supply decides. Others wait for the next round, when the
        // figures have been worked out again.
        if (stats.required[resource] > stats.supply[resource])
            return bestBuy([=](const BuildingSpec& kind) { return kind.resources()[resource]; });
    }
    return nullptr;
}

const BuildingSpec* ScriptedPlayer::followSuggestion() const {
    for (const TutorialRow& row : city.goals.tutorials) {
        const BuildingSpec* kind = city.catalogue.getBuilding(row.building);
        // Suggestions that are not yet unlocked are passed over and come up again at a later
        // level. The row must name a known kind, which the `GoalData` tests assert.
        if (city.buildingsPlaced[row.building] < row.count && kind->unlock <= stats.level)
            return kind;
    }
    return nullptr;
}

const BuildingSpec* ScriptedPlayer::grow() const {
    // Looks at happiness on one building in five, so that a low figure cannot take up the whole
    // budget.
    if (built % 5 == 0 && stats.rt_Happiness < 1.4)
        return bestBuy([](const BuildingSpec& kind) { return kind.happiness; });
    if (stats.residential < stats.commercial + stats.industrial)
        return bestBuy([](const BuildingSpec& kind) { return kind.residential; });
    // The demand bars ask for two jobs in commerce to one in industry.
    const auto type = stats.commercial < 2 * stats.industrialJobs ? BuildingType::Commercial
                                                                  : BuildingType::Industrial;
    // A benefit of 0 rules out the other types, since `bestBuy` takes only values above zero.
    return bestBuy([=](const BuildingSpec& kind) { return kind.type == type ? kind.jobs : 0; });
}

/// The kind that gives the most for its price and the price of the land under it.
const BuildingSpec* ScriptedPlayer::bestBuy(const Benefit& benefit) const {
    const BuildingSpec* best = nullptr;
    // Starting at 0 means that a kind with no benefit, or a negative one, is not chosen. If
    // nothing qualifies, the result is null.
    double bestValue = 0;
    for (const BuildingSpec& kind : city.catalogue._building_Specs()) {
        // The size limit fits the street plan: `layStreets` leaves four tiles between its rows, so
        // a larger kind would not fit between them.
        if (!kind.display || kind.unlock > stats.level || kind.gold > 0 || kind.size > 4 ||
            kind.nextToWater || kind.onWater || kind.type == BuildingType::Admin ||
            isBuildingATree(kind.name) || isBuildingALandscape(kind.name))
            continue;
        // The kind is charged for its share of an area: one that is a fifth of the area's side
        // wide pays 1/25 of the land price. The factor 1.0 keeps the division from being done in
        // integers.
        const double land = landPrice(stats) * std::pow(1.0 * kind.size / landAreaSide, 2);
        const auto price = static_cast<double>(getBuildPrice(city, kind.name).amount);
        if (const double value = benefit(kind) / (price + land); value > bestValue) {
            best = &kind;
            bestValue = value;
        }
    }
    return best;
}

void ScriptedPlayer::build(const BuildingSpec& kind) {
    auto site = findSite(kind);
    // One purchase may not give a fitting site, so land is bought until one turns up.
    for (; !site; site = findSite(kind))
        buyLand();
    const auto price = static_cast<double>(getBuildPrice(city, kind.name).amount);
    pay(price);
    // Clears what stands on the footprint, such as trees, before the new building goes in.
    for (const auto [x, y] : footprint(site->x, site->y, kind.size))
        removeBuilding(city, x, y);
    addBuilding(city, site->x, site->y, city.ids.intern(kind.name));
    ++built;
    // The xp becomes a level only in `takeRewards()`, which the sweeps at the end of this method
    // reach.
    stats.xp += kind.xp;
    stats.totalMoneySpent += price;
    *stats.totalBuildingsOf(kind.type) += 1;
    *stats.totalSpentOn(kind.type) += price;
    city.rebuildBuildings();
    city.rebuildTileStats();
    city.reCalculateStatsNow();
    // Two sweeps, 26 seconds of game time, pass after each building even when there is money to
    // spare.
    letSweepPass();
    letSweepPass();
}

std::optional<GridPoint> ScriptedPlayer::findSite(const BuildingSpec& kind) {
    // As if dragged in from the menu, so that trees give way.
    const Placement placement{
        .building = city.ids.intern(kind.name), .start = GridPoint{}, .avoidRoads = true};
    // Whatever smells goes to one side of the town.
    const GridPoint centre = kind.pollution > 15 ? GridPoint{town.xMax, town.yMax} : crossing;
    return nearest(town, centre, [&](GridPoint at) {
        return canPlace(city, at.x, at.y, placement) &&
               (!kind.needsRoad || isNextToRoad(city, at.x, at.y, kind.size));
    });
}

/// Buys the nearest area that is dry in its middle.
void ScriptedPlayer::buyLand() {
    // Works in areas, not tiles: `landAreaOf(100, 100)` is the area to stay close to.
    const auto area = nearest(TileArea{1, 1, 40, 40}, landAreaOf(100, 100), [&](GridPoint at) {
        const TileArea tiles = landArea(at.x, at.y);
        return !stats.unlockedAreas.isUnlocked(at.x, at.y) &&
               !city.buildings(tiles.xMin + 2, tiles.yMin + 2).isWater;
    });
    // Throws if no dry, locked area is left.
    const auto [bx, by] = area.value();
    // The price must be paid before `citySize` goes up, or this area would be charged at the rate
    // of the next.
    pay(landPrice(stats));
    ++stats.citySize;
    stats.unlockedAreas.setUnlocked(bx, by);
    unlockTiles(city, bx, by);
    const TileArea tiles = landArea(bx, by);
    // The town is the box round everything bought, so it can take in tiles of areas that are still
    // locked. Streets are laid in the new area alone.
    town = {std::min(town.xMin, tiles.xMin), std::min(town.yMin, tiles.yMin),
            std::max(town.xMax, tiles.xMax), std::max(town.yMax, tiles.yMax)};
    layStreets(tiles);
}

void ScriptedPlayer::layStreets(const TileArea& area) {
    for (const auto [x, y] : area) {
        const Building& tile = city.buildings(x, y);
        // Streets run along each tenth column and each fifth row, counted from the crossing: x =
        // 91, 101, 111 and y = 96, 101, 106. Counting from one fixed point makes the streets of
        // neighbouring areas meet.
        const bool isStreet = (x - crossing.x) % 10 == 0 || (y - crossing.y) % 5 == 0;
        if (isStreet && !tile.isWater && !tile.isPath && !city.isTileABuilding(x, y, true)) {
            addPath(city, x, y);
            ++stats.totalPathsPlaced;
        }
    }
    // Done once after the loop, as the rebuilds cover the city and not a single tile.
    city.rebuildBuildings();
    city.rebuildTransportation();
}

void ScriptedPlayer::pay(double price) {
    const double began = stats.timePlayed;
    while (static_cast<double>(stats.getMoney()) < price) {
        letSweepPass();
        longestSaving = std::max(longestSaving, stats.timePlayed - began);
        // The limit is a day of game time for one purchase. At 13 seconds a sweep it is passed on
        // sweep 6647, which ends a wait that would otherwise go on for ever.
        if (longestSaving > patienceSeconds)
            throw std::runtime_error("the city has stopped earning");
    }
    stats.addMoney(-price);
}

void ScriptedPlayer::letSweepPass() {
    // Both clocks are moved by hand, so hours of play take no real waiting.
    stats.gameTime += sweepSeconds;
    stats.timePlayed += sweepSeconds;
    for (const auto [x, y] : town) {
        if (city.buildings(x, y).canYield)
            collectIncome(city, x, y);
    }
    takeRewards();
}

/// What the map scene's main loop pays for levels, challenges and achievements.
void ScriptedPlayer::takeRewards() {
    // A loop, since one sweep can bring enough xp for several levels. `at` throws once the table
    // has no entry for the current level.
    while (stats.xp >= xp_Levels.at(static_cast<std::size_t>(stats.level))) {
        ++stats.level;
        // Paid for the level just reached: 50000 for level 9, 100000 for level 10 and 150000 for
        // level 25.
        stats.addMoney(50000 * (std::floor(stats.level / 10.0) + 1));
    }
    for (auto& [name, challenge] : stats.challenges) {
        // Reads the flag and clears it in one step, so a reward is paid once.
        if (std::exchange(challenge.active, false))
            stats.addMoney(static_cast<double>(challenge.rewardMoney));
    }
    for (auto& [name, achievement] : stats.achievements) {
        if (std::exchange(achievement.active, false))
            stats.addMoney(static_cast<double>(achievement.currentMoney));
    }
    // Runs after the loop has paid the rewards, and only if an achievement was earned since the
    // last time.
    if (std::exchange(stats.achievementsActive, 0) > 0)
        recalculateAchievements(city);
}

}  // namespace varnholt::test
