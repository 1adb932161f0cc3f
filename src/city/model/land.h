#pragma once

#include "city/model/geometry.h"

namespace varnholt {

class City;

/// The land area that holds a tile of the map.
constexpr GridPoint landAreaOf(int x, int y) {
    return {(x - 1) / landAreaSide + 1, (y - 1) / landAreaSide + 1};
}

/// On the own map: puts a padlock on every locked area, and counts `gameStats.citySize`.
void placePadlocks(City& city);

/// Frees the tiles of the area (bx, by), has each redrawn with a sparkle and removes the padlock.
/// The record (`unlockedAreas`, `citySize`, the price) is left to the buyer.
void unlockTiles(City& city, int bx, int by);

/// Centres the record's areas in a grid of the present size, after a map of another size.
void resizeUnlockedAreas(UnlockedAreas& areas);

}  // namespace varnholt
