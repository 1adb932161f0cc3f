/*
 * Keeps a steady number of clouds crossing the map from bottom to top. addClouds works out that
 * number and starts one chain every five seconds; each startCloud flies a single cloud and books
 * its own successor. All timers sit in one scope, so removeClouds ends every chain at once and
 * then fades the layer. The hasClouds flag in the shared game stats keeps a second set from
 * starting.
 */
#include "vehicles/clouds.h"

#include "city/model/city.h"
#include "city/view/cityview.h"
#include "core/gamestats.h"
#include "platform/display/display.h"
#include "platform/random.h"

#include <algorithm>

namespace varnholt {

namespace {

constexpr int leastFrameRate = 15;
constexpr Vec2 cloudSize{128, 64};

}  // namespace

PicturePtr cloudPicture(Display& display, int frame) {
    const SheetPtr sheet = display.library().sheet("images/assets/cloud.png", 2, 4);
    return sheet ? sheet->frame(frame) : nullptr;
}

Clouds::Clouds(CityView& view)
    : view(view), layer(view.layers.cloudDisplayGroup), scope(layer->display().scheduler()) {}

Clouds::~Clouds() {
    layer->clear();
}

void Clouds::addClouds() {
    GameStats& stats = view.city.gameStats;
    if (!stats.weather || stats.hasClouds)
        return;
    // Those of an earlier time may still be fading.
    scope.cancelAll();
    // A fade cut short leaves its clouds behind and the layer half transparent, so both are reset
    // before new ones come.
    layer->clear();
    setCloudAlpha();

    // An average of zero or less counts as 15 and earns five clouds. A positive one below 15 earns
    // none and leaves hasClouds false, so a later call can try again.
    const int frameRate = stats.avgFPS > 0 ? static_cast<int>(stats.avgFPS) : leastFrameRate;
    if (frameRate < leastFrameRate)
        return;
    stats.hasClouds = true;
    // A frame that is measured after a short one can claim any rate.
    const int count = 5 + (std::min(frameRate, 60) - leastFrameRate) / 3;
    // At 30 frames a second count is 5 + 15 / 3 = 10; from 60 on it stays at 20.
    scope.every(
        5s, [this] { startCloud(); }, count);
    scope.onLateUpdate([this] {
        if (view.zoom() != zoomSeen)
            setCloudAlpha();
    });
}

void Clouds::removeClouds() {
    view.city.gameStats.hasClouds = false;
    scope.cancelAll();
    scope.to(layer, {.time = 500ms, .alpha = 0, .onComplete = [this] { layer->clear(); }});
}

void Clouds::setCloudAlpha() {
    zoomSeen = view.zoom();
    // Opaque up to zoom 1, half at 1.25 and gone from 1.5 on.
    layer->alpha = std::clamp(1 - 2 * (zoomSeen - 1), 0.0, 1.0);
}

void Clouds::startCloud() {
    const GameStats& stats = view.city.gameStats;
    Random& random = view.city.random;
    // With the weather off the chain ends here, because nothing books a next cloud.
    if (!stats.weather)
        return;

    const Handle<Group> cloud = layer->addGroup();
    cloud->setScale(random.between(4, 7));
    const PicturePtr picture = cloudPicture(layer->display(), random.between(1, 8));
    cloud->xScale *= random.between(1, 2) == 2 ? -1 : 1;
    cloud->addImage(picture, {}, cloudSize)->fill = Colour::grey(0, 0.15);
    const Handle<Image> body =
        cloud->addImage(picture, {0, -1.0 * random.between(50, 100)}, cloudSize);
    body->fill =
        Colour::grey((stats.isNight ? random.between(20, 50) : random.between(90, 100)) / 100.0);
    const double alpha = (stats.isNight ? random.between(3, 6) : random.between(7, 10)) / 10.0;

    const int column = random.between(10, _maxTilesX - 10);
    const Vec2 end = gridToScreenXY(column + random.between(-10, 10), -5);
    const Millis time(random.between(160'000, 320'000));
    cloud->setPosition(gridToScreenXY(column, _maxTilesY + 5));
    cloud->alpha = 0;
    cloud->to({.time = 1s, .alpha = alpha});
    cloud->to({.time = time, .x = end.x, .y = end.y, .removeAtEnd = true});
    // Starts a second before the flight ends, so the cloud has vanished when it is removed.
    cloud->to({.time = 1s, .delay = time - 1s, .alpha = 0});
    scope.after(time + Millis(random.between(30'000, 75'000)), [this] { startCloud(); });
}

}  // namespace varnholt
