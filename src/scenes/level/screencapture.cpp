/*
 * Swaps the live map for a blurred picture of it and back again. The picture must be taken while
 * the world is still visible, so the world is hidden last.
 */
#include "scenes/level/screencapture.h"

#include "city/view/cityview.h"
#include "platform/display/display.h"
#include "platform/display/image.h"
#include "scenes/level/levelcontext.h"
#include "scenes/level/screenlayers.h"
#include "utils/ui/kit.h"

namespace varnholt {

Handle<Image> setScreenCapture(LevelContext& level) {
    Display& display = level.display;
    Group& world = *level.cityView.layers.masterDisplayGroup;
    Group& layer = *level.layers.screenCaptureDisplayGroup;
    // Messages floating over the map would otherwise be frozen into the still.
    level.cityView.layers.messageDisplayGroup->clear();

    const Screen screen = level.kit.screen();
    const auto still = layer.addImage(display.captureOnScreen(world, display.background),
                                      screen.centre(), Vec2{screen._w, screen._h});
    still->isBlurred = true;
    still->scope().listen(display.resized, [still, &kit = level.kit] {
        const Screen now = kit.screen();
        // The larger ratio covers both sides: a still of 1000 by 500 in a window of 1000 by 800 is
        // scaled by 1.6 and overlaps left and right.
        still->setScale(std::max(now._w / still->width, now._h / still->height));
    });

    level.layers.uiDisplayGroup->alpha = 1;
    layer.alpha = 1;
    world.alpha = 0;
    return still;
}

void removeScreenCapture(LevelContext& level) {
    level.cityView.layers.masterDisplayGroup->alpha = 1;
    level.layers.screenCaptureDisplayGroup->alpha = 0;
    level.layers.screenCaptureDisplayGroup->clear();
}

}  // namespace varnholt
