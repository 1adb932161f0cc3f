/*
 * Sends a bird across the map in straight legs, over and over. A plan is drawn at random for each
 * flight, and every finished leg starts the next through the mover's callback. After the last one
 * the bird fades out, draws a new plan and waits its fixed rest. Species and rest are chosen once,
 * when the bird is made.
 */
#include "vehicles/bird.h"

#include "platform/display/display.h"
#include "platform/random.h"
#include "vehicles/directions.h"
#include "vehicles/mover.h"

#include <fmt/core.h>

namespace varnholt {

namespace {

constexpr Millis fadeTime = 500ms;

/// The first two species glide for a moment with their wings up, and again with them down.
Sequence wingBeat(int species, int heading) {
    constexpr Millis time = 1s;
    if (species == 3)
        return Sequence::range((heading - 1) * 21 + 1, heading * 21, time);

    const int first = species == 1 ? (turned(heading, 4) - 1) * 17 + 1 : (heading - 1) * 16 + 1;
    // Species 2 has 16 frames per heading but stops at 126: heading 8 would run from 113 to 128
    // and is cut to 113 to 126.
    const int last = species == 1 ? first + 16 : std::min(first + 15, 126);
    Sequence beat = Sequence::range(first, last, time);
    // The later pause goes in first, because frames added at the front would shift position 8.
    // Species 2 at heading 1 plays 1 four times, 2 to 8, 9 four times, then 10 to 16.
    beat.frames.insert(beat.frames.begin() + 8, 3, first + 8);
    beat.frames.insert(beat.frames.begin(), species == 1 && heading == 7 ? 2 : 3, first);
    return beat;
}

}  // namespace

FlightPlan planFlight(Random& random) {
    const Millis timeToFlyOneTile(random.between(2000, 3000));
    const int heading = std::array{5, 7, 1, 3}[random.between(0, 3)];
    const GridPoint forward = stepOf(heading);
    const bool fliesAlongX = forward.x != 0;
    const int side = fliesAlongX ? _maxTilesY : _maxTilesX;
    const int along = random.between(10, side - 10);

    FlightPlan plan;
    plan.start = fliesAlongX ? GridPoint{forward.x > 0 ? 0 : _maxTilesX, along}
                             : GridPoint{along, forward.y > 0 ? 0 : _maxTilesY};
    const GridPoint clockwise = stepOf(turned(heading, 1));
    // Below the middle, inwards means a growing coordinate, and above it a shrinking one. The
    // clockwise turn is taken when its sideways step has that sign, else the other turn.
    const bool isClockwiseInwards =
        ((fliesAlongX ? clockwise.y : clockwise.x) > 0) == (along < side / 2);
    const int bend = turned(heading, isClockwiseInwards ? 1 : -1);

    const int legCount = random.between(1, 25);
    // The division drops the remainder: 100 tiles in 3 legs give 33 each, 99 in all. Only the
    // second leg bends, so a plan of one leg flies straight.
    const int length = (_maxTilesX + 10) / legCount;
    GridPoint at = plan.start;
    for (int leg = 1; leg <= legCount; ++leg) {
        const int way = leg == 2 ? bend : heading;
        at = stepped(at, way, length);
        // A diagonal leg gets double time: 4 tiles at 2000 ms take 8 s straight and 16 s
        // diagonally.
        plan.legs.push_back({way, at, timeToFlyOneTile * length * (isDiagonal(way) ? 2 : 1)});
    }
    return plan;
}

Bird::Bird(Group& layer, Mover& mover, Random& random)
    : mover(mover), random(random), timeToSpawn(random.between(0, 180'000)),
      species(random.between(1, 3)), scope(layer.display().scheduler()) {
    graphic = layer.addSprite(layer.display().library().sheet(
                                  fmt::format("images/assets/animations/bird{}.png", species)),
                              wingBeat(species, 1));
    graphic->setScale(0.75);
    graphic->alpha = 0;
    init();
}

Bird::~Bird() {
    // The pending flight holds a callback to this bird, so it is cancelled before the sprite and
    // the bird go.
    mover.cancel(graphic);
    graphic.remove();
}

void Bird::init() {
    plan = planFlight(random);
    graphic->setPosition(centreOf(plan.start));
    graphic->toFront();
    scope.after(timeToSpawn, [this] {
        // A rest shorter than the last fade cuts it short.
        graphic->cancelTransitions();
        graphic->alpha = 0;
        graphic->to({.time = fadeTime, .alpha = 1});
        flyLeg(0);
    });
}

void Bird::flyLeg(std::size_t index) {
    if (index == plan.legs.size()) {
        // The rest before the next flight begins now, while this one fades out at its start.
        graphic->to({.time = fadeTime, .alpha = 0});
        init();
        return;
    }
    const FlightPlan::Leg& leg = plan.legs[index];
    graphic->setSequence(wingBeat(species, leg.heading));
    graphic->play();
    mover.add(graphic, centreOf(leg.end), leg.time, nullptr, [this, index] { flyLeg(index + 1); });
}

}  // namespace varnholt
