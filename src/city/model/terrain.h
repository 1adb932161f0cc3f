#pragma once

#include "platform/time/scheduler.h"

namespace varnholt {

class City;
class Files;

struct TerrainOptions {
    /// Land lies above this height.
    double waterLevel = 0.42;
    /// The chance of a tree on a tile of the shore.
    double treeDensity = 0.5;
    bool addRivers = true;
    int groundType = 0;
};

/// Makes a new island for the own city, within the call: terrain, trees, padlocks, the start
/// happiness and, at the very first start, the start city from `files`.
void generateIsland(City& city, const Files& files, const TerrainOptions& options = {});

/// Gives the loading screen a second to appear, makes the island and recalculates it; then
/// `gameStats.loaded` is set and `onDone` called. Clearing the world meanwhile cancels it all.
void generateTerrain(City& city, const Files& files, Action onDone,
                     const TerrainOptions& options = {});

/// Fills the rim around a smaller saved map that was centred `offset` tiles from the edges.
void generateRim(City& city, int offset);

}  // namespace varnholt
