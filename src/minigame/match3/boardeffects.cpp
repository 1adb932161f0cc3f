/*
 * Draws the fireworks of the board: beams, blasts, lightning, ice splinters and the shake. The
 * effects start from a cell and go into the layers that BoardView owns, where the pictures and
 * bursts remove themselves when their time is up. Only the shake and the diamond's destruction
 * touch what is already there, the layer of the pieces and a piece's own view. Colours and scatter
 * come from the Random that the view was given.
 */
#include "minigame/match3/boardview.h"
#include "platform/display/emitter.h"

#include <numbers>

namespace varnholt::match3 {
namespace {

struct EmitterColours {
    Colour start, finish;
};

/// By colour number; the diamond's comes first.
constexpr std::array<EmitterColours, colours + 1> emitterColours{
    {{_uiColour1, Colour::grey(0.7)},
     {{1, 0, 0}, {0.7, 0, 0}},
     {{0.9, 0.3, 1}, {0.75, 0, 0.8}},
     {{0.1, 0.82, 1}, {0, 0.56, 0.65}},
     {{0.2, 0.9, 0.1}, {0.15, 0.5, 0.07}},
     {{1, 0.95, 0.2}, {0.8, 0.8, 0}},
     {{1, 0.75, 0}, {0.7, 0.5, 0}}}};

// One of the two rays that a striped piece sends out along its line.
struct Beam {
    Orientation direction;
    // How far the head flies from its cell before it is removed.
    Vec2 way;
    /// Its sparks fly backwards.
    double emitterAngle;
    // Follows the colour's word in the frame name, as in "redxleft".
    const char* frameEnding;
    Millis time;
    // The scale that the picture reaches at the end; it grows along the line of flight only.
    Vec2 stretch;
};

constexpr Beam beams[] = {{Orientation::Horizontal, {-1000, 0}, 0, "xleft", 1000ms, {20, 1}},
                          {Orientation::Horizontal, {1000, 0}, 180, "xright", 1000ms, {20, 1}},
                          {Orientation::Vertical, {0, -600}, 90, "ytop", 800ms, {1, 20}},
                          {Orientation::Vertical, {0, 600}, 270, "ybottom", 800ms, {1, 20}}};

/// The corner towards which each fragment of a blast flies.
constexpr std::array<CellOffset, 4> fragmentCorners{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
constexpr int iceFragments = 8;
constexpr Millis lightningTime = 250ms;

// The x positions that the layer takes, one for each jolt, and the size to which it swells. The
// last offset must be 0, or the layer would stay out of place.
struct ShakePlan {
    std::vector<double> offsets;
    double scale;
};

ShakePlan planOf(Shake strength) {
    if (strength == Shake::Light)
        return {{3, -3, 0}, 1.01};
    if (strength == Shake::Medium)
        return {{5, -5, 0}, 1.025};
    return {{5, -5, 10, -10, 5, -5, 0}, 1.04};
}

// The colour variances are set to 0, so that the file's own spread does not tint the sparks. A
// colour number outside the table makes at() throw.
void setEmitterColour(Emitter& emitter, int colour) {
    EffectFile& settings = emitter.settings;
    settings.startColour = emitterColours.at(colour).start;
    settings.finishColour = emitterColours.at(colour).finish;
    settings.startColourVariance = settings.finishColourVariance = {0, 0, 0, 0};
}

/// An emitter that removes itself after `life`.
Handle<Emitter> addBurst(Group& layer, std::string_view file, Cell cell, Millis life) {
    const auto emitter = layer.addEmitter(file, cellPosition(cell));
    emitter->scope().after(life, [emitter] { emitter->remove(); });
    return emitter;
}

}  // namespace

// No colour, or the diamond's, has no fragments or beams of its own, so one of the ordinary
// colours is drawn at random. The result always suits getColourName().
int BoardView::colourOrAny(std::optional<int> colour) {
    return colour && *colour != diamondColour ? *colour : random.between(1, colours);
}

// The frame name is put together from word and number: "red" and 3 give "redfrag3".
Handle<Image> BoardView::addFragment(const std::string& word, int number, Cell cell) {
    const auto fragment = kit.getImage(*overlayDisplayGroup, word + "frag" + std::to_string(number),
                                       cellPosition(cell));
    fragment->setScale(0.5);
    return fragment;
}

void BoardView::cellCleared(Cell cell) {
    addBurst(*backgroundEmitterDisplayGroup, "minigame/effects/jellyremove.json", cell, 1s);
}

void BoardView::animateStriped(Cell cell, Orientation direction, std::optional<int> colour) {
    // Drawn once before the loop, so that both beams of a colourless piece match.
    const int shown = colourOrAny(colour);
    for (const Beam& beam : beams) {
        if (beam.direction != direction)
            continue;
        const auto head = emitterDisplayGroup->addGroup(cellPosition(cell));
        const auto sparks = head->addEmitter("minigame/effects/striped.json");
        // The sparks are left behind on the screen as the head flies on, which makes the trail.
        sparks->space = Emitter::Space::Screen;
        // The setting is in seconds and matches the flight, so that the sparks end with their
        // beam.
        sparks->settings.duration = beam.time / 1s;
        sparks->settings.angle = beam.emitterAngle;
        setEmitterColour(*sparks, shown);

        kit.getImage(*head, getColourName(shown) + beam.frameEnding)
            ->to({.time = beam.time,
                  .xScale = beam.stretch.x,
                  .yScale = beam.stretch.y,
                  .alpha = 0,
                  .easing = easing::outSine});
        const Vec2 end = head->position() + beam.way;
        head->to({.time = beam.time,
                  .x = end.x,
                  .y = end.y,
                  .easing = easing::outSine,
                  .removeAtEnd = true});
    }
}

void BoardView::animateWrapped(Cell cell, std::optional<int> colour, int radius) {
    constexpr Millis fadeTime = 400ms;
    const std::string word = getColourName(colourOrAny(colour));
    // A wider blast flies longer: radius 1 takes 1200 ms, radius 2 takes 1400 ms.
    const Millis flight = 1000ms + 200ms * radius;
    // This is the Random passed to the constructor, not a private one, so later draws by its other
    // users also follow from this seed.
    random.reseed(static_cast<std::uint64_t>(scope().now().count()));

    int number = 0;
    for (const CellOffset corner : fragmentCorners) {
        const auto fragment = addFragment(word, ++number, cell);
        // The corner gives the signs and the draws give the size. After both steps a fragment
        // flies 100 to 300 across and 40 to 160 up or down.
        CellOffset way{corner.x * random.between(50, 100), corner.y * random.between(40, 80)};
        way.x *= random.between(2, 3);
        way.y *= random.between(1, 2);
        fragment->to({.time = flight,
                      .x = fragment->x + way.x,
                      .y = fragment->y + way.y,
                      .rotation = random.between(0, 360),
                      .easing = easing::outSine});
        // The fade fills the last 400 ms of the flight, so both transitions end together and the
        // removal cuts nothing short. With radius 1 it starts at 800 ms.
        fragment->to(
            {.time = fadeTime, .delay = flight - fadeTime, .alpha = 0, .removeAtEnd = true});
    }
    addBurst(*emitterDisplayGroup, "minigame/effects/explosion.json", cell, 2s)->setScale(radius);
    addBurst(*emitterDisplayGroup, "minigame/effects/wrapped.json", cell, 2s);
}

void BoardView::animateDiamondSpawn(Cell from, Cell to) {
    // A diamond that appears in its own cell needs no bolt, but its burst still waits for the same
    // time.
    if (from != to)
        addLightning(cellPosition(from), cellPosition(to));
    scope().after(lightningTime, [this, to] {
        addBurst(*emitterDisplayGroup, "minigame/effects/diamondspawn.json", to, 500ms);
    });
}

// Stretches one picture from `from` to `to`. A way shorter than 262.5, three quarters of the long
// bolt, takes the small picture.
void BoardView::addLightning(Vec2 from, Vec2 to) {
    constexpr double longBolt = 350;
    const Vec2 way = to - from;
    const bool isShort = way.length() < 0.75 * longBolt;
    const auto bolt =
        kit.getImage(*emitterDisplayGroup, isShort ? "lightningsmall" : "lightning", from);
    // Anchored at its left end, the bolt stays fixed at `from` while it turns and grows.
    bolt->anchorX = 0;
    bolt->rotation = std::floor(std::atan2(way.y, way.x) * 180 / std::numbers::pi);
    bolt->xScale = 0.01;
    bolt->alpha = 0;
    bolt->blend = Blend::Screen;

    const Millis fade = lightningTime / 3;
    bolt->to({.time = fade, .alpha = 1});
    // The scale is the way divided by the picture's width, so that the tip lands on `to`: a way of
    // 300 with a picture 200 wide gives 1.5.
    bolt->to({.time = lightningTime, .xScale = way.length() / bolt->width});
    bolt->to({.time = fade, .delay = lightningTime - fade, .alpha = 0, .removeAtEnd = true});
}

void BoardView::animateDiamondDestroy(const Jelly& jelly, Cell cell) {
    setEmitterColour(
        *addBurst(*emitterDisplayGroup, "minigame/effects/diamonddestroy.json", cell, 1s),
        jelly.colour);
    // The piece must still be in `jellies`: after jellyRemoved() its id is gone and at() would
    // throw.
    jellies.at(jelly.id)->overload();
}

void BoardView::animateFrags(Cell cell) {
    for (int number = 1; number <= iceFragments; ++number) {
        const auto fragment = addFragment("ice", number, cell);
        // The splinters start one after another, from 20 ms for the first to 160 ms for the
        // eighth.
        const Millis start = 20ms * number;
        fragment->alpha = 0;
        fragment->to({.time = 200ms,
                      .delay = start,
                      .x = fragment->x + random.between(-80, 80),
                      .alpha = 1,
                      .easing = easing::outSine});
        // Sideways drift and fall are separate transitions with their own easing. The fall is the
        // longer one, so it does the removing.
        fragment->to({.time = 600ms,
                      .delay = start,
                      .y = fragment->y + random.between(400, 600),
                      .rotation = random.between(180, 720),
                      .easing = easing::inCirc,
                      .removeAtEnd = true});
    }
}

void BoardView::shakeJellyGroup(Shake strength) {
    constexpr Millis jolt = 50ms;
    // A shake that comes during another is dropped, whatever its strength; two at once would fight
    // over x and scale.
    if (std::exchange(isShaking, true))
        return;
    const ShakePlan plan = planOf(strength);
    Group& layer = *jellyDisplayGroup;
    layer.to({.time = jolt, .scale = plan.scale, .easing = easing::inOutBack});
    layer.to({.time = jolt, .delay = jolt, .scale = 1, .easing = easing::inOutBack});
    Millis start{0};
    for (const double offset : plan.offsets) {
        // The offsets are positions, not steps, for the layer rests at x 0.
        layer.to({.time = jolt, .delay = start, .x = offset, .easing = easing::inOutBack});
        start += jolt;
    }
    // By now `start` is the length of the whole plan: 150 ms for the three light jolts, 350 ms for
    // the seven strong ones.
    scope().after(start, [this] { isShaking = false; });
}

}  // namespace varnholt::match3
