#pragma once

#include "city/model/geometry.h"

#include <functional>
#include <optional>

namespace varnholt {
class City;
struct BuildingSpec;
struct GameStats;
}  // namespace varnholt

namespace varnholt::test {

/// Plays a city without a display, as a sensible beginner would: mends shortages, follows the
/// suggestions, keeps jobs level with residents and decorates now and then. It spends no gold,
/// never upgrades or trades, and takes about half a minute over each building.
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(City& city);

    /// Builds until the level is reached and nothing is short.
    void playToLevel(int level);

    /// The longest time for which it had to save up for one purchase, in seconds.
    double longestWait() const { return longestSaving; }
    int buildingsBuilt() const { return built; }

private:
    using Benefit = std::function<double(const BuildingSpec&)>;

    const BuildingSpec* mendShortage() const;
    const BuildingSpec* followSuggestion() const;
    const BuildingSpec* grow() const;
    const BuildingSpec* bestBuy(const Benefit& benefit) const;

    void build(const BuildingSpec& kind);
    std::optional<GridPoint> findSite(const BuildingSpec& kind);
    void buyLand();
    void layStreets(const TileArea& area);
    void pay(double price);
    void letSweepPass();
    void takeRewards();

    City& city;
    GameStats& stats;
    TileArea town{91, 91, 110, 110};  ///< Holds all the land that it owns.
    int built = 0;
    double longestSaving = 0;
};

}  // namespace varnholt::test
