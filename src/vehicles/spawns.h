#pragma once

#include "city/model/geometry.h"

#include <optional>
#include <vector>

namespace varnholt {

class Random;
struct CityMap;

/// The cells on which agents start; one may occur more than once.
using SpawnList = std::vector<GridPoint>;

/// How many walk in a town with so many tiles of road and path.
int walkerCount(int walkerTiles);

// `isReduced` halves the numbers.
std::vector<GridPoint> walkerTiles(const CityMap& map);
SpawnList spawnWalkers(std::vector<GridPoint> tiles, bool isReduced, Random& random);
SpawnList spawnHorses(const CityMap& map, bool isReduced, Random& random);
SpawnList spawnAnimals(const CityMap& map, bool isReduced, Random& random);
SpawnList spawnBoats(const CityMap& map, bool isReduced, Random& random);

// Each gives up after a few hundred draws.
std::optional<GridPoint> getRandomAnimalTile(const CityMap& map, Random& random);
std::optional<GridPoint> getRandomWaterTile(const CityMap& map, Random& random);
/// Bare, dry land that the player owns.
std::optional<GridPoint> getRandomFreeTile(const CityMap& map, Random& random);

}  // namespace varnholt
