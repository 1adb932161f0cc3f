/*
 * Saves a picture of the screen with the padlocks, the user interface and the meters hidden for
 * just that moment. They are collected in one list, so that the same objects are shown again
 * afterwards.
 */
#include "scenes/level/screenshot.h"

#include "city/model/city.h"
#include "city/view/cityview.h"
#include "platform/display/group.h"
#include "scenes/level/levelcontext.h"
#include "scenes/level/screenlayers.h"
#include "scenes/shared/watermark.h"

namespace varnholt {

namespace {

/// The padlocks that a screenshot leaves out: all but those of the outermost ring of land.
constexpr TileArea hiddenPadlocks{5, 5, _maxTilesX - 5, _maxTilesY - 5};

// Takes only padlocks that are visible now, because takeScreenshot later sets everything in the
// list to visible and would reveal hidden ones.
std::vector<Handle<Node>> findPadlocks(const LevelContext& level) {
    std::vector<Handle<Node>> padlocks;
    for (const GridPoint tile : level.cityView.visibleTiles())
        if (const auto picture = level.cityView.tile(tile).buildingGraphic;
            picture && picture->isVisible && hiddenPadlocks.contains(tile.x, tile.y) &&
            level.city.buildings(tile).building.isPadlock())
            padlocks.emplace_back(picture);
    return padlocks;
}

}  // namespace

bool takeScreenshot(LevelContext& level) {
    level.cityView.layers.messageDisplayGroup->clear();
    level.cityView.preRender(false);
    std::vector<Handle<Node>> leftOut = findPadlocks(level);
    leftOut.emplace_back(level.layers.uiDisplayGroup);
    leftOut.emplace_back(level.layers.meterDisplayGroup);

    for (const auto& object : leftOut)
        object->isVisible = false;
    // The result is kept until the end, so that a failed save brings the hidden objects back too.
    const bool isSaved = saveScreenWithWatermark(level);
    for (const auto& object : leftOut)
        object->isVisible = true;
    return isSaved;
}

}  // namespace varnholt
