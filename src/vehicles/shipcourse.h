#pragma once

#include "vehicles/directions.h"

#include <bitset>
#include <optional>
#include <span>

namespace varnholt {

class Random;
struct CityMap;

/// The open headings, each at its own number.
using Exits = std::bitset<directionCount + 1>;

/// `claimed` are the cells that ships lie in or are sailing to.
Exits getExits(const CityMap& map, GridPoint cell, std::span<const GridPoint> claimed);

/// Straight on, now and then a bend, the smallest open turn at an obstacle, and about at a dead
/// end.
int getNewDirection(Exits exits, int heading, Random& random);

/// A piece of a bridge lies on the cell, or on the next one that way.
bool meetsBridge(const CityMap& map, GridPoint cell, int heading);

/// The anchor of the dock whose berth the cell is.
std::optional<GridPoint> dockAt(const CityMap& map, GridPoint cell);

double dockingReward(int level);

}  // namespace varnholt
