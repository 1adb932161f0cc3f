#pragma once

#include "city/model/buildingid.h"

namespace varnholt {

class City;

// The tools' operations on one tile of the map. Those on roads, paths and water announce every tile
// through `events.addMoveToCache` before they change it, and have it redrawn afterwards. None of
// them rebuilds the tile statistics or touches the record: that is left to the tool.

struct WayResult {
    bool bridgeBuilt = false;
    int length = 0;  ///< of the run of water that was found, bridged or not
};

/// Lays or removes a road. From the end of a road it bridges a straight run of water, or else fills
/// the one tile; on a piece of a bridge it removes the whole bridge.
WayResult addRoad(City& city, int x, int y);
WayResult addPath(City& city, int x, int y);

/// Sets the level of the props beside a road. 0, or the level that it has, takes them away.
void upgradeRoad(City& city, int x, int y, int level);
void upgradePath(City& city, int x, int y, int level);

/// Turns land to water or water to land, and says whether it is water now.
bool addWater(City& city, int x, int y, bool noRedraw = false);

/// Refreshes the joins of the roads within two tiles of (x, y), and redraws those that changed.
void redrawRoads(City& city, int x, int y, bool noCull = false);
/// The same for the paths within one tile.
void redrawPaths(City& city, int x, int y, bool noCull = false);
/// Redraws the water within one tile of (x, y). Nothing is drawn while a map is being loaded.
void redrawWater(City& city, int x, int y);

// The operations on buildings leave it to the caller to have the new picture drawn.

/// Puts a new building on an empty tile, taken for supplied until the next recalculation and with
/// its yield clock started.
void addBuilding(City& city, int x, int y, BuildingId id, int upgrade = 0);
/// Empties the tile at once; its picture goes after `delayMs`.
void removeBuilding(City& city, int x, int y, int delayMs = 0);
/// Moves the building anchored at (fromX, fromY) to (x, y), in place of whatever stood there.
void moveBuildingFrom(City& city, int x, int y, int fromX, int fromY);

}  // namespace varnholt
