/*
 * Shows one piece and runs its movements: gliding, flying in and out, blinking, throbbing and
 * bursting. Movement and throb act on the view itself, while the hint scales `body` and lights
 * `picture`, so the two can run together. The endless throb is kept in tasks, and whatever else
 * needs the scale cancels it first. A bomb also has a fuse and a number inside the view, and a
 * ring that lives outside it in the layer.
 */
#include "minigame/match3/jellyview.h"

#include "platform/display/emitter.h"
#include "utils/ui/look.h"

namespace varnholt::match3 {
namespace {

constexpr Millis flashTime = 350ms;
constexpr Millis flyTime = 500ms;

// The size at the peak of a beat, and the time that one beat takes.
struct Throb {
    double scale;
    Millis period;
};
/// By the number on the bomb, from 0.
constexpr std::array<Throb, 5> throbs{
    {{1.05, 1500ms}, {1.2, 900ms}, {1.15, 1100ms}, {1.1, 1300ms}, {1.05, 1500ms}}};

// A wrapped piece falls to the default and takes the plain frame of its colour; the constructor
// lays the wrapper over it.
std::string frameName(const Jelly& jelly) {
    switch (jelly.type) {
    case Kind::Horizontal:
        return getColourName(jelly.colour) + "x";
    case Kind::Vertical:
        return getColourName(jelly.colour) + "y";
    case Kind::Bomb:
        return getColourName(jelly.colour) + "bomb";
    case Kind::Diamond:
        return "colourdiamond";
    case Kind::Chocolate:
        return "ice";
    default:
        return getColourName(jelly.colour);
    }
}

// The fewer moments are left, the larger the number: 15 from 10 up, 20 from 9 to 6, and 22 in red
// from 5 down.
TextStyle countDownStyle(int bombTimer) {
    const bool isUrgent = bombTimer <= 5;
    const double size = isUrgent ? 22 : bombTimer <= 9 ? 20 : 15;
    return {.font = _monserratBlack,
            .size = size,
            .colour = isUrgent ? Colour{1, 0, 0} : ui::black,
            .maxWidth = 25};
}

// One round takes 2 s: the ring grows to half size, then to full size as it fades. It then calls
// itself, so the first two lines must undo the end of the round before.
void pulse(const Handle<Image>& ring) {
    ring->setScale(0.01);
    ring->alpha = 1;
    ring->to({.time = 1s, .scale = 0.5});
    ring->to({.time = 1s,
              .delay = 1s,
              .scale = 1,
              .alpha = 0,
              .easing = easing::outQuad,
              .onComplete = [ring] { pulse(ring); }});
}

}  // namespace

std::string getColourName(int colour) {
    constexpr std::array<const char*, colours> names{"red",   "purple", "blue",
                                                     "green", "yellow", "orange"};
    // The names count from 0 and the colours from 1, so 1 gives "red". A number outside the range
    // makes at() throw.
    return names.at(colour - 1);
}

// The picture is created inside `body`, so `body` must stay declared before `picture` in the
// class.
JellyView::JellyView(Display& display, const ui::Kit& kit, Group& layer, const Jelly& jelly,
                     Cell cell)
    : Group(display), type(jelly.type), restingCell(cell), targetCell(cell), body(addGroup()),
      picture(kit.getImage(*body, frameName(jelly))) {
    setPosition(cellPosition(cell));
    if (type == Kind::Wrapped) {
        picture->setScale(0.9);
        const auto wrapper = kit.getImage(*body, "wrapped");
        wrapper->alpha = 0.85;
        wrapper->blend = Blend::Screen;
        wrapper->effect = effects::glint();
    } else if (type == Kind::Chocolate) {
        picture->alpha = 0;
        // The chocolate in the centre takes a second to appear, any other only one step.
        picture->to({.time = cell == centreCell ? Millis(1s) : stepTime, .alpha = 1});
    } else if (type == Kind::Bomb) {
        addFuse(jelly.bombTimer);
        addRing(kit, layer);
    }
}

void JellyView::addFuse(int bombTimer) {
    constexpr Vec2 dial{-5, 5};
    body->addEmitter("minigame/effects/fuse.json", {20, -18})->space = Emitter::Space::Screen;
    body->addCircle(dial, 12, ui::white)->setStroke(1, ui::black);
    // Only a bomb gets this text, so updateCountDown() may be called for bombs alone.
    countDown = body->addText(std::to_string(bombTimer), dial, countDownStyle(bombTimer));
}

// The ring is a child of the layer, not of the bomb, so that it can lie behind all the pieces
// there. It therefore has to follow the bomb by itself.
void JellyView::addRing(const ui::Kit& kit, Group& layer) {
    const auto ring = kit.getImage(layer, "whitering", position());
    ring->toBack();
    pulse(ring);
    ring->scope().onLateUpdate([ring, bomb = Handle<Node>(this)] {
        // The handle turns empty once the bomb is gone, and then the ring must go too, as nobody
        // else removes it.
        if (bomb)
            ring->setPosition(bomb->position() + Vec2{0, 3});
        else
            ring->remove();
    });
}

// A new move may come while the last one runs. The piece then jumps to the end of the old glide
// and starts from there: on its way from A to B and sent to C, it is put on B and glides to C. So
// it never drifts off the cells.
void JellyView::glideTo(Cell target) {
    glide.cancel();
    restingCell = std::exchange(targetCell, target);
    setPosition(cellPosition(restingCell));
    const Vec2 end = cellPosition(target);
    glide = to({.time = stepTime, .x = end.x, .y = end.y, .onComplete = [this] {
                    restingCell = targetCell;
                }});
}

Vec2 JellyView::outwards(Vec2 reach) const {
    // The board's middle is the origin. With a reach of {1000, 500}, a piece one cell right of the
    // centre and two above it gets {1000, -1000}; the centre cell itself gets {0, 0}.
    return {(restingCell.x - centreCell.x) * reach.x, (restingCell.y - centreCell.y) * reach.y};
}

void JellyView::flyIn() {
    // Read before the jump, as it is the place to come back to.
    const Vec2 home = position();
    setPosition(outwards({800, 500}));
    setScale(10);
    alpha = 0;
    to({.time = flyTime,
        .x = home.x,
        .y = home.y,
        .scale = 1,
        .rotation = 360,
        .alpha = 1,
        .easing = easing::outCubic});
}

void JellyView::depart(Departure departure) {
    // The throb repeats until it is cancelled, and would fight with the transitions below over the
    // scale.
    throb.cancel();
    throbGlow.cancel();
    if (departure == Departure::Kill) {
        kill();
        return;
    }
    const Vec2 end = outwards({1000, 500});
    // The turn is added to the present rotation, because a piece that flew in already stands at
    // 360 and would not turn at all towards a fixed 360.
    Transition flight{.time = flyTime,
                      .x = end.x,
                      .y = end.y,
                      .rotation = rotation + 360,
                      .alpha = 0,
                      .easing = easing::inCubic,
                      .removeAtEnd = true};
    if (departure == Departure::FlyOutDestroy) {
        flight.scale = 5;
        flight.rotation = 1440;
        flight.easing = easing::inSine;
    }
    to(flight);
}

void JellyView::kill() {
    Transition shrink{.time = 250ms, .scale = 0.01, .easing = easing::inSine, .removeAtEnd = true};
    // A diamond first swells for one step. The shrinking is delayed by the same step, so that the
    // two do not overlap.
    if (type == Kind::Diamond) {
        to({.time = stepTime, .scale = 1.5, .easing = easing::outSine});
        shrink.time = shrink.delay = stepTime;
    }
    to(shrink);
}

void JellyView::flash() {
    // Clears a blink that is still running, so that the new one starts from normal size and light.
    resetFlash();
    picture->effect = effects::saturate(1);
    picture->to({.time = flashTime, .intensity = 1.4, .easing = easing::inCubic});
    picture->to(
        {.time = flashTime, .delay = flashTime, .intensity = 1, .easing = easing::outCubic});
    body->to({.time = flashTime, .scale = 1.1, .easing = easing::inCubic});
    body->to({.time = flashTime, .delay = flashTime, .scale = 1, .easing = easing::outCubic});
    isFlashing = true;
}

void JellyView::resetFlash() {
    // Without a blink nothing is cancelled, which spares other transitions of the picture, such as
    // the chocolate's fade-in.
    if (!std::exchange(isFlashing, false))
        return;
    picture->cancelTransitions();
    picture->effect = {};
    body->cancelTransitions();
    body->setScale(1);
}

void JellyView::updateCountDown(int bombTimer) {
    countDown->setStyle(countDownStyle(bombTimer));
    countDown->setText(std::to_string(bombTimer));
    // The table covers 4 down to 0; with more left the bomb only changes its number.
    if (bombTimer >= std::ssize(throbs))
        return;
    throb.cancel();
    throbGlow.cancel();
    // A cancelled beat stops at whatever size it had, so the next one must start from 1.
    setScale(1);
    const Throb& beat = throbs.at(bombTimer);
    throb = to({.time = beat.period,
                .scale = beat.scale,
                .easing = easing::continuousLoop,
                .iterations = 0});
    // A bomb that the hint has lit glows with its beat.
    if (isFlashing)
        throbGlow = picture->to({.time = beat.period,
                                 .intensity = beat.scale * beat.scale,
                                 .easing = easing::inCubic,
                                 .iterations = 0});
}

void JellyView::overload() {
    resetFlash();
    throb.cancel();
    throbGlow.cancel();
    const Vec2 home = position();
    Millis start{0};
    // Seventeen jolts of 50 ms take 850 ms; they swell to 4, die down again and end on 0, which is
    // `home`.
    for (const double offset : {1, -1, 2, -2, 3, -3, 4, -4, 4, -4, 3, -3, 2, -2, 1, -1, 0}) {
        to({.time = 50ms,
            .delay = start,
            .x = home.x + offset,
            .y = home.y + offset,
            .easing = easing::inOutBack});
        start += 50ms;
    }
    picture->effect = effects::saturate(1);
    picture->to({.time = diamondDestroyTime, .intensity = 4, .easing = easing::inCubic});
    // A piece that flew in stands at 360; from 0 it makes two full turns to 720.
    rotation = 0;
    // Fills the last second of `diamondDestroyTime`, which must therefore be at least 1 s.
    to({.time = 1s,
        .delay = diamondDestroyTime - 1s,
        .scale = 1.5,
        .rotation = 720,
        .easing = easing::inQuart});
}

}  // namespace varnholt::match3
