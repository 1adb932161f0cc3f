/*
 * Changes water and ground textures, tile by tile or in blocks. For water, `toggleWater` leaves
 * its direction in `addingWater`, which `editWaterBlock` then follows and clears. For textures,
 * the ground that a tile had before is kept in its `groundType_Cache` for the next toggle, while
 * the `UndoCache` is told of the tile before it changes.
 */
#include "scenes/level/tools/rules/ground.h"

#include "city/model/city.h"
#include "city/model/editing.h"
#include "core/gamestats.h"
#include "scenes/level/tools/rules/undocache.h"

namespace varnholt {

namespace {

constexpr int mostWaterChanges = 500;

bool canChangeWater(const City& city, GridPoint at) {
    return !city.isTileLocked(at.x, at.y) && !city.buildings(at).hasWay() &&
           !city.isTileABuilding(at.x, at.y, true);
}

// `record` copies the tile as it stands, so it must run before the ground is exchanged.
void paint(City& city, UndoCache& undo, Building& tile, int groundType) {
    undo.record(tile.gridX, tile.gridY, true);
    tile.groundType_Cache = std::exchange(tile.groundType, groundType);
    city.listener().drawBackground(tile);
}

}  // namespace

bool toggleWater(City& city, GridPoint at) {
    if (!canChangeWater(city, at))
        return false;
    city.gameStats.addingWater = addWater(city, at.x, at.y);
    redrawWater(city, at.x, at.y);
    return true;
}

bool editWaterBlock(City& city, GridPoint anchor, GridPoint corner) {
    const TileArea area = spanning(anchor, corner);
    // Without a direction from an earlier tap, the block drains.
    const bool isAdding = city.gameStats.addingWater.value_or(false);
    int changes = 0;
    for (const GridPoint at : area)
        changes += canChangeWater(city, at) && city.buildings(at).isWater != isAdding ? 1 : 0;
    // Tested before the first change, so that a refusal leaves the map as it was: 500 changes
    // pass, 501 do not. `addingWater` then stays set for another try.
    if (changes > mostWaterChanges)
        return false;

    for (const GridPoint at : area) {
        const Building& tile = city.buildings(at);
        // Unlike a single tap, a block floods no trees, and drains the water under a bridge.
        const bool mayChange = isAdding ? canChangeWater(city, at) && !city.tileStats(at).isBuilding
                                        : canChangeWater(city, at) || tile.isBridge();
        if (at != anchor && mayChange && tile.isWater != isAdding)
            addWater(city, at.x, at.y, true);
    }
    // Shores depend on their neighbours, so nothing is drawn before all have changed.
    for (const GridPoint at : area.widened(1).clipped())
        if (city.buildings(at).isWater || area.contains(at.x, at.y))
            city.listener().drawBackground(city.buildings(at));
    city.gameStats.addingWater.reset();
    return true;
}

void toggleTexture(City& city, UndoCache& undo, GridPoint at, int groundType) {
    Building& tile = city.buildings(at);
    // On ground 0, a tap with type 3 paints 3 and remembers 0; a second tap brings back 0 and
    // forgets it. Tapping type 0 on ground 0 with nothing remembered does nothing.
    if (tile.groundType != groundType) {
        paint(city, undo, tile, groundType);
    } else if (groundType != 0 || tile.groundType_Cache) {
        undo.record(at.x, at.y, false);
        tile.groundType = std::exchange(tile.groundType_Cache, std::nullopt).value_or(0);
        city.listener().drawBackground(tile);
    }
}

bool paintBlock(City& city, UndoCache& undo, GridPoint anchor, GridPoint corner, int groundType) {
    const TileArea area = spanning(anchor, corner);
    // The limit counts steps between the corners, not tiles: 41 by 51 tiles give 40 * 50 = 2000
    // and pass.
    if (isTooLarge(area))
        return false;
    // Tiles that have this ground already are skipped, as painting them would overwrite the
    // remembered ground with the same type.
    for (const GridPoint at : area)
        if (at != anchor && !city.isTileLocked(at.x, at.y) &&
            city.buildings(at).groundType != groundType)
            paint(city, undo, city.buildings(at), groundType);
    return true;
}

}  // namespace varnholt
