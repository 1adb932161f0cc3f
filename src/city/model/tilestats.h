#pragma once

#include "city/model/buildingid.h"

#include <array>
#include <cassert>

namespace varnholt {

/// The services that cover tiles, which are all but `Emergency`.
inline constexpr std::array coveringServices{CityService::Police,   CityService::Fire,
                                             CityService::Health,   CityService::Education,
                                             CityService::Religion, CityService::Military};

constexpr bool coversTiles(CityService service) {
    return service >= CityService::Police && service <= CityService::Military;
}

/// One value for each of the `coveringServices`.
template <class T>
struct PerService {
    std::array<T, coveringServices.size()> values{};

    friend bool operator==(const PerService&, const PerService&) = default;
    T& operator[](CityService service) { return values[indexOf(service)]; }
    const T& operator[](CityService service) const { return values[indexOf(service)]; }

private:
    static std::size_t indexOf(CityService service) {
        assert(coversTiles(service));
        return static_cast<std::size_t>(service) - static_cast<std::size_t>(CityService::Police);
    }
};

/// What covers a cell. Unlike the tile, every cell of a footprint knows its building.
struct Cover {
    BuildingId building;  ///< With its `size()`, `isLandscape()` and `spec()`.
    int buildingX = 0;    ///< The anchor.
    int buildingY = 0;
    bool isBuilding = false;  ///< Anything, trees included; a padlock covers nothing.
    bool isTree = false;
    bool isBaseTile = false;  ///< The cell is an anchor.

    bool isBuildingButNoTree() const { return isBuilding && !isTree; }
    /// Walkers and horses pass through walls, but not through trees.
    bool blocksTraffic() const { return isBuilding && !building.isWall(); }
};

/// What cannot be read cheaply from a tile itself. The `rebuild` functions of City refresh it.
struct TileStats : Cover {
    bool isLocked = true;
    bool isRoad = false;
    bool isPath = false;  ///< A road or a path.
    bool isBridge = false;
    bool canShipBeHere = false;

    // Route codes (see joins.cpp); 0 where that traffic cannot go.
    int roadTile = 0;  ///< Horses.
    int pathTile = 0;  ///< Walkers.
    int animalTile = 0;
    int waterTile = 0;  ///< Boats.

    // What the recalculation spread onto the cell, and from how many sources.
    double pollution = 0;  ///< Below 0 in clean surroundings.
    int pollutionCount = 0;
    int ecologyFromBuildingsCount = 0;
    int ecologyFromNonBuildingsCount = 0;

    /// 0 to 1. Every cell of a footprint holds the footprint's best value.
    PerService<double> coverage;
};

}  // namespace varnholt
