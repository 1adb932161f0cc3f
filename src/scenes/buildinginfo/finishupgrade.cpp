/*
 * Plays the effects of finished upgrades, rebuilds the tile figures before the totals, and saves
 * two seconds later.
 */
#include "scenes/buildinginfo/finishupgrade.h"

#include "city/model/city.h"
#include "city/model/mapsaver.h"
#include "city/view/cityview.h"
#include "scenes/citycontext.h"
#include "utils/sfx.h"

namespace varnholt {

void finishUpgrade(CityContext& game, const result::Upgrade& upgrade) {
    for (const auto [x, y] : upgrade.tiles)
        game.cityView.tile(x, y).animate(Burst::Build);
    game.sfx.play(game.sfx.build);
    game.city.rebuildTileStats();
    game.city.reCalculateStats();
    // The timer belongs to the map scene, because the overlay that may call this is just ending.
    game.mapScene.sceneScope().after(2s, [&saver = game.mapSaver] { saver.saveMap(true); });
}

}  // namespace varnholt
