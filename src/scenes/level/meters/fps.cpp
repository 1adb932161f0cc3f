/*
 * Shows a small panel with the frame rate and a summary of the scene. A late-update callback adds
 * the current rate to a running sum; after a full batch both texts are rewritten and the sum
 * starts over. Between batches nothing is formatted or counted, which keeps the panel readable and
 * its own work small.
 */
#include "scenes/level/meters/fps.h"

#include "city/view/cityview.h"
#include "core/gamestats.h"
#include "platform/display/display.h"
#include "platform/services/services.h"
#include "scenes/level/levelcontext.h"
#include "utils/helpers.h"
#include "utils/ui/followscreen.h"

#include <fmt/core.h>

namespace varnholt {

namespace {

constexpr int framesAveraged = 31;
constexpr std::size_t megabyte = 1 << 20;

std::string countObjects(std::initializer_list<Handle<Group>> layers) {
    std::size_t count = 0;
    for (const Handle<Group>& layer : layers)
        count += layer->numChildren();
    return withSeparators(static_cast<double>(count));
}

}  // namespace

FpsMeter::FpsMeter(Display& display, const LevelContext& level) : Group(display), level(level) {
    ui::followScreen(level.kit, *this, [this](const Screen& screen) {
        setPosition({screen._originX + 20, screen._originY + screen._h - 140});
    });
    setScale(0.8);
    // An anchor of 0 puts the left edge at the given position, so the panel and its texts extend
    // to the right from there.
    addRect({-20, -5}, {300, 105}, Colour::grey(0, 0.5), 10)->anchorX = 0;
    rate = addText("", {5, -35}, {.font = systemFontBold, .size = 22});
    details = addText(
        "", {5, 10},
        {.font = systemFontBold, .size = 14, .colour = Colour::grey(0.75), .maxWidth = 268});
    rate->anchorX = details->anchorX = 0;
    scope().onLateUpdate([this] { sample(); });
}

void FpsMeter::sample() {
    // The result is a mean of rates, not frames divided by time: 60 and 20 give 40, though two
    // such frames last 1/60 + 1/20 s, which is 30 frames a second.
    sum += level.gameStats.avgFPS;
    if (++samples < framesAveraged)
        return;
    rate->setText(fmt::format("FPS: {}", std::floor(sum / samples)));
    details->setText(describeScene());
    sum = 0;
    samples = 0;
}

std::string FpsMeter::describeScene() const {
    const MapLayers& layers = level.cityView.layers;
    // The zoom is cut, not rounded, to two decimals: 1.237 becomes 123 / 100 = 1.23.
    return fmt::format(
        "tex: {}mb   mem: {}mb    zoom: x{}\nwater: {}   land: {}\nbuildings: {}   anim: {}",
        display().renderStats().textureBytes / megabyte,
        level.services.device.memoryInUse() / megabyte,
        std::floor(100 * level.cityView.zoom()) / 100,
        countObjects({layers.display_waterDisplayGroup}),
        countObjects({layers.display_landDisplayGroup, layers.display_roadDisplayGroup,
                      layers.display_pathDisplayGroup}),
        countObjects({layers.display_buildingDisplayGroup}),
        countObjects({layers.peopleDisplayGroup, layers.horseDisplayGroup, layers.birdDisplayGroup,
                      layers.animalDisplayGroup}));
}

}  // namespace varnholt
