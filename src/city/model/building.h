#pragma once

#include "city/model/buildingid.h"
#include "city/model/geometry.h"

#include <optional>

namespace varnholt {

inline constexpr int maxRoadLevel = 20;
/// The `noise` of the water around the map.
inline constexpr double ringHeight = 0.25;

/// Why a building does not work, most urgent first.
enum class Warning : unsigned char { None, Road, Power, FreshWater, Water, Food, Trash };

/// Commercial, industrial, transport, military and farming: the types that keep a yield clock.
bool hasYieldClock(BuildingType type);

/// The part of a tile that comes and goes with a building, held by its anchor tile alone. What all
/// copies of a kind share (type, price, needs, yield, name...) is in `building.spec()`.
struct Occupant {
    BuildingId building;
    int upgrade = 0;
    bool mirrorBuilding = false;
    bool isOnFire = false;

    // Written by the recalculation.
    bool canYield = false;  ///< The building works.
    bool hasRoad = false;
    bool isOnRoad = false;
    bool isOnWater = false;
    bool isOnShore = false;
    /// Supplied. `has.water` is also the water beside a `nextToWater` building.
    PerResource<bool> has;
    /// It shows a warning bubble, and collects nothing meanwhile. See `City::refreshWarning`.
    bool warningDisplayed = false;

    // Game times of the last collection and the last experience award.
    double timeLastYield = 0;
    double timeLastXP = 0;

    // Live values as of the last recalculation, 0 while the building does not work.
    PerResource<double> rt_resources;  ///< Above 0 produced, below 0 needed.
    double rt_residential = 0;
    double rt_jobs = 0;
    double rt_happiness = 0;
    double rt_pollution = 0;
    double rt_price = 0;
    double pollutionFactor = 0;  ///< -1 in filthy surroundings to 1 in clean ones.
    double happinessFactor = 0;  ///< -0.1 to 0.5, from services and surroundings.

    friend bool operator==(const Occupant&, const Occupant&) = default;

    const BuildingSpec& spec() const { return building.spec(); }
    int size() const { return building.size(); }
    /// Holds a building or a tree, which a padlock is not.
    bool hasBuilding() const { return !building.empty() && !building.isPadlock(); }
    /// A service building's radius at its upgrade level.
    int reach() const { return spec().radius + upgrade / 2; }
    /// The first thing that the building lacks, by its flags as they stand.
    Warning warning() const;

    /// Starts the clocks that are not running yet, for the types that have them.
    void startYieldClock(double gameTime);
};

/// One tile of the map. A plain value: the undo cache keeps copies and assigns them back.
struct Building : Occupant {
    int gridX = 0;
    int gridY = 0;

    bool isWater = false;
    bool isRoad = false;
    bool isPath = false;
    /// A mark for whoever redraws in a later pass: the recalculation, or a block tool.
    bool needsRedraw = false;
    int indexRoad = 0;    ///< The join index; see joins.h.
    int indexPath = 0;    ///< Likewise.
    int indexBridge = 0;  ///< 0, or the piece of a bridge.
    int roadLevel = 0;    ///< The props beside a road or a path; 0 for none.
    int groundType = 0;
    /// What the ground was before the open texture tool painted it.
    std::optional<int> groundType_Cache;
    double noise = 0.5;  ///< The height of the terrain, 0 to 1, which shades the ground.

    friend bool operator==(const Building&, const Building&) = default;

    Occupant& occupant() { return *this; }
    const Occupant& occupant() const { return *this; }
    bool hasWay() const { return isRoad || isPath; }
    bool isBridge() const { return indexBridge != 0; }

    /// The tile's centre in the coordinates of the map's layers.
    Vec2 position() const { return gridToScreenXY(gridX, gridY); }
    /// The box around the tile and its building's picture (for a padlock, its land area), which the
    /// culling pass tests.
    Box contentBounds() const;
};

/// A tile with nothing on it; on the ring it is water.
Building emptyTile(int x, int y);

}  // namespace varnholt
