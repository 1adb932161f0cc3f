/*
 * Replaces the overlay that is up with another one; `showInBuildMenu` first sets the build menu's
 * saved state and then goes through `handOver`.
 */
#include "scenes/shared/handover.h"

#include "core/gamestats.h"
#include "scenes/citycontext.h"
#include "scenes/level/openoverlay.h"
#include "scenes/shared/kinds.h"
#include "utils/ui/scenemanager.h"

namespace varnholt {

void handOver(CityContext& game, const OverlayRequest& next) {
    game.scenes.hideOverlay(result::None{});
    openOverlay(game, next);
}

void showInBuildMenu(CityContext& game, std::string_view id) {
    const BuildingSpec* spec = game.catalogue.getBuilding(id);
    if (!spec)
        return;
    // Reset first, so that a kind without a category leaves `lastMenu` at its default.
    game.gameStats.buildingMenu = {};
    if (const auto category = getCategory(*spec))
        game.gameStats.buildingMenu.lastMenu = static_cast<int>(*category);
    handOver(game, request::AddBuilding{.building = spec->name});
}

}  // namespace varnholt
