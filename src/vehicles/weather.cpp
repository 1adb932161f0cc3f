/*
 * Shows rain and thunderstorms over the city as one group of pictures that is built anew for each
 * shower. startRain builds the group, fades it in and sets a timer that calls stop a minute later;
 * in a storm, stormStep keeps rescheduling itself meanwhile. Timers and layer fades share one
 * scope, so cancelling it ends the storm as well as any fade of the layer. The raining flag in the
 * game stats follows the start and the stop.
 */
#include "vehicles/weather.h"

#include "city/model/city.h"
#include "city/view/cityview.h"
#include "core/gamestats.h"
#include "platform/display/display.h"
#include "platform/display/emitter.h"
#include "utils/sfx.h"
#include "utils/ui/kit.h"

namespace varnholt {

namespace {

constexpr Millis showerTime = 1min;
constexpr Millis fadeTime = 1s;
/// How far beyond the screen the rain begins.
constexpr double rainMargin = 50;

}  // namespace

Weather::Weather(CityView& view, Group& layer, Sfx& sfx)
    : view(view), stats(view.city.gameStats), random(view.city.random), sfx(sfx), layer(&layer),
      scope(layer.display().scheduler()) {}

Weather::~Weather() {
    shower.remove();
}

void Weather::startRain() {
    // Timers of an earlier shower would otherwise cut this one short, and the end of its fade
    // would remove the new group.
    scope.cancelAll();
    shower.remove();
    stats.raining = true;
    sfx.startRain();

    const Box screen = layer->display().viewport().visible();
    // Twice the screen each way, so the cover reaches half a screen beyond every edge.
    const Vec2 cover{screen.width * 2, screen.height * 2};
    shower = layer->addGroup();
    darkness = shower->addRect(screen.centre(), cover, Colour::grey(0));
    glare = shower->addRect(screen.centre(), cover);
    lightning = view.kit.getImage(*shower, "lightningstrike");
    lightning->anchorY = 0;
    glare->blend = lightning->blend = Blend::Add;
    darkness->alpha = glare->alpha = lightning->alpha = 0;

    rain = shower->addEmitter("effects/rain.json", {screen.centre().x, screen.y - rainMargin});
    rain->settings.sourcePositionVariance.x = screen.width / 2 + rainMargin;
    // Drops live longer on a taller screen: at 1.5 times the content height, 1.5 times as long.
    rain->settings.lifespan *= screen.height / contentSize.y;

    const bool isStorm = random.between(1, 5) == 1;
    darkness->to({.time = fadeTime, .alpha = isStorm ? 0.25 : 0.1});
    if (isStorm)
        scope.after(2s, [this] { stormStep(); });

    layer->alpha = 0;
    scope.to(layer, {.time = fadeTime, .alpha = 1});
    scope.to(view.layers.waterNormalMap, {.time = fadeTime, .alpha = 0});
    scope.after(showerTime, [this] { stop(); });
}

// Does nothing without a shower. The group stays until the layer has faded out, so a second call
// in that second starts the fade again.
void Weather::stop() {
    if (!shower)
        return;
    scope.cancelAll();
    stats.raining = false;
    rain->stop();
    darkness->to({.time = fadeTime, .alpha = 0});
    scope.to(view.layers.waterNormalMap, {.time = fadeTime, .alpha = 1});
    scope.to(layer, {.time = fadeTime, .alpha = 0, .onComplete = [this] { shower.remove(); }});
}

// stop resets the flag but also begins new fades, so these are cancelled and their final values
// set by hand.
void Weather::switchOff() {
    stop();
    // Nothing of a shower that the player has turned off stays for the rest of its minute.
    scope.cancelAll();
    shower.remove();
    layer->alpha = 0;
    view.layers.waterNormalMap->alpha = 1;
}

void Weather::stormStep() {
    // Copied into the delayed second clap below, since this local is gone when that timer fires.
    const auto clap = [this](const Sound& thunder, int leastMs) {
        // A storm that the player has switched off, or left for a mini-game, is not heard.
        if (stats.music && stats.raining)
            sfx.play(thunder);
        strike();
        flash(Millis(random.between(leastMs, 2 * leastMs)));
    };
    clap(sfx.thunder, 100);
    if (random.between(1, 2) == 1) {
        // The second clap follows 200 to 700 ms after the first: 200 to 400 from here and up to
        // 300 more.
        const int pause = 2 * random.between(100, 200);
        scope.after(Millis(pause + random.between(0, 300)),
                    [this, clap] { clap(sfx.thunder2, 50); });
    }
    // The chain has no end of its own; it runs until the scope is cancelled.
    scope.after(Millis(random.between(4000, 8000)), [this] { stormStep(); });
}

void Weather::strike() {
    const Box screen = layer->display().viewport().visible();
    const Millis time(random.between(100, 200));
    // Keeps 100 from either side, which takes a screen at least 200 wide.
    lightning->x = screen.x + random.between(100, static_cast<int>(screen.width) - 100);
    lightning->y = screen.y - random.between(10, 200);
    lightning->height = screen.height;
    lightning->xScale = random.between(6, 10) / 10.0;
    lightning->xScale *= random.between(1, 2) == 1 ? -1 : 1;
    lightning->yScale = random.between(8, 12) / 10.0;
    lightning->rotation = random.between(-10, 10);
    // A second clap may come while the last bolt still fades, and the old transitions would pull
    // against the new ones.
    lightning->cancelTransitions();
    lightning->to({.time = time, .alpha = 1, .easing = easing::inQuad});
    lightning->to({.time = time, .delay = time, .alpha = 0});
}

// Fades twice as slowly as it rises: a time of 100 ms lights the screen for 300 ms in all.
void Weather::flash(Millis time) {
    glare->cancelTransitions();
    glare->to({.time = time, .alpha = 0.3, .easing = easing::inQuad});
    glare->to({.time = 2 * time, .delay = time, .alpha = 0, .easing = easing::outQuad});
}

}  // namespace varnholt
