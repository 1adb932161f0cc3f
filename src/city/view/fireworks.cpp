/*
 * Shows a volley of fireworks on a layer, with sound. The entry point picks one of two shows by
 * the count and sets a timer on the layer for each shot; when it fires, a burst or a rocket is
 * built at a random place on the visible screen. Each shot is an independent object that is given
 * its own removal time as it is made, so nothing has to be cleaned up by the caller.
 */
#include "city/view/fireworks.h"

#include "core/gamestats.h"
#include "platform/display/display.h"
#include "platform/display/emitter.h"
#include "utils/sfx.h"

namespace varnholt {

namespace {

constexpr int mostBursts = 10;
constexpr int leastFrameRate = 15;

// Cuts both limits to whole numbers, towards zero, before the draw: -426.7 becomes -426.
double between(Random& random, double low, double high) {
    return random.between(static_cast<int>(low), static_cast<int>(high));
}

Colour burstColour(Random& random) {
    constexpr std::array<Colour, 6> hues{
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {0, 1, 1}, {1, 0, 1}}};
    const Colour hue = hues[random.between(0, hues.size() - 1)];
    // Between 8/15 and 10/15 of full strength: yellow with a draw of 9 becomes {0.6, 0.6, 0}.
    const double strength = random.between(8, 10) / 15.0;
    return {hue.r * strength, hue.g * strength, hue.b * strength};
}

void addBurst(Group& layer, Random& random) {
    // Needs a screen of more than 300 units each way, or the low limit would pass the high one.
    constexpr double margin = 150;
    const Box screen = layer.display().viewport().visible();
    const Handle<Emitter> burst = layer.addEmitter(
        "effects/firework.json", {between(random, screen.x + margin, screen.right() - margin),
                                  between(random, screen.y + margin, screen.bottom() - margin)});
    burst->settings.startColour = Colour::grey(1);
    burst->settings.speed = random.between(100, 200);
    burst->settings.duration = random.between(2, 5) / 10.0;
    killEmitter(burst, 4000);
}

void launchRocket(Group& layer, Random& random) {
    const Box screen = layer.display().viewport().visible();
    const Handle<Group> rocket =
        layer.addGroup({screen.centre().x + between(random, -screen.width / 3, screen.width / 3),
                        screen.bottom() + 250});
    const Millis flight(random.between(1000, 2000));

    // The return type must be spelled out as a reference: a deduced one would copy the settings,
    // and the changes below would miss the emitter.
    const auto addTrail = [&]() -> EffectFile& {
        const Handle<Emitter> trail = rocket->addEmitter("effects/fireworktrail.json");
        trail->space = Emitter::Space::Screen;
        trail->settings.duration = flight / 1s;
        return trail->settings;
    };
    EffectFile& smoke = addTrail();
    smoke.startColour.a = 0.25;
    smoke.speed = 150;
    smoke.finishParticleSize = 10;
    addTrail().startColour = {1, 0.25, 0};

    // From 250 below the bottom edge, this ends the climb 50 to 450 units below the top one,
    // whatever the screen's height.
    const double rise = between(random, screen.height - 200, screen.height + 200);
    const double drift = random.between(100, 200);
    const double side = random.between(0, 1) == 0 ? -1 : 1;
    // Two transitions, since the axes ease differently: the climb slows down while the drift
    // gathers speed, which bends the path over.
    rocket->to({.time = flight, .y = rocket->y - rise, .easing = easing::outSine});
    rocket->to({.time = flight, .x = rocket->x + side * drift, .easing = easing::inSine});
    // By now the sine easing has covered 92 to 98 percent of the climb, for flights of 1 and 2
    // seconds.
    rocket->scope().after(flight - 250ms, [rocket, colour = burstColour(random)] {
        rocket->addEmitter("effects/fireworkburst.json")->settings.startColour = colour;
        rocket->addEmitter("effects/fireworkburst.json");
    });
    killEmitter(rocket, 5000);
}

void darkenScreen(Group& layer, Millis until) {
    const Box screen = layer.display().viewport().visible();
    const Handle<Rect> night =
        layer.addRect(screen.centre(), {screen.width * 2, screen.height * 2}, Colour::grey(0));
    night->alpha = 0;
    night->to({.time = 1s, .delay = 500ms, .alpha = 0.5});
    night->to({.time = 1s, .delay = until, .alpha = 0, .removeAtEnd = true});
}

}  // namespace

void addFireworks(Group& layer, int count, const GameStats& gameStats, Sfx& sfx, Random& random) {
    if (gameStats.firstLoad || gameStats.avgFPS < leastFrameRate)
        return;
    const bool isLarge = count > mostBursts;
    const Millis interval = isLarge ? 100ms : 300ms;
    // The last burst comes at most 1750 ms after its launch, so the dark starts to lift at least
    // 350 ms later. With 11 rockets that is at 3.1 s, well after the fade-in ends at 1.5 s.
    if (isLarge)
        darkenScreen(layer, count * interval + 2s);
    for (int i = 1; i <= count; ++i) {
        // The timers keep references, so `sfx` and `random` must outlive them.
        layer.scope().after((i - 1) * interval, [&layer, &sfx, &random, isLarge, i] {
            (isLarge ? launchRocket : addBurst)(layer, random);
            // A single shot stays silent; five sound at the second and fourth.
            if (i % 2 == 0)
                sfx.play(sfx.firework);
        });
    }
}

// Takes any node, such as a rocket's whole group, and ignores null. The timer sits in the node's
// own scope and holds a bare pointer, so it must not outlast the node.
void killEmitter(const Handle<Node>& object, int delayMs) {
    if (object)
        object->scope().after(Millis(delayMs), [node = object.get()] { node->remove(); });
}

}  // namespace varnholt
