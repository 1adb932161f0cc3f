/*
 * Draws a round gauge from 72 overlapping wedges behind a mask, with a white leader at the front
 * of the filled part. The leader's rotation is the only record of progress: `fraction` reads it,
 * and `layWedges` shows the wedges that it has passed. `goTo` and `goToEnd` both move it through
 * `sweep`, which lays the wedges again at each step.
 */
#include "utils/ui/progressring.h"

#include "platform/display/display.h"
#include "utils/ui/look.h"

namespace varnholt::ui {

namespace {

constexpr double radius = 50;
constexpr double frameSide = 108;
// Must divide 360 evenly, or the last wedge and the first would not be a full step apart.
constexpr int stepDegrees = 5;
/// A wedge is a little over two steps wide, so one step back it straddles the top.
constexpr double startAngle = -stepDegrees;
constexpr Colour wedgeColour{0.5, 0.1, 0.06};

// One edge points straight up and the other leans about 11 degrees clockwise. The wedge is longer
// than the radius, and the ring's mask trims its flat end.
Handle<Polygon> addWedge(Group& parent, Colour colour) {
    constexpr double length = 1.25 * radius;
    return parent.addPolygon({}, {{0, 0}, {0, -length}, {0.2 * length, -length}}, colour);
}

}  // namespace

ProgressRing::ProgressRing(Display& display, const Kit& kit) : Group(display) {
    const auto whole = addGroup();
    whole->setScale(0.7);
    const auto ring = whole->addGroup();
    ring->setMask(display.library().picture("images/assets/xpringmask.png"),
                  {-frameSide / 2, -frameSide / 2, frameSide, frameSide});
    ring->addCircle({}, radius, black.withAlpha(0.45));
    for (int angle = 0; angle < 360; angle += stepDegrees)
        wedges.push_back(addWedge(*ring, wedgeColour));
    leader = addWedge(*ring, white);
    kit.getImage(*whole, "xpring", {}, Vec2{frameSide, frameSide})->fill = black.withAlpha(0.55);
    reset();
}

// Sweeps from wherever the leader stands, so it can also run backwards. A fraction that is not a
// number counts as 0.
void ProgressRing::goTo(double fraction, Millis duration) {
    if (duration > 0ms)
        return sweep(std::isnan(fraction) ? 0 : mclamp(fraction, 0, 1), duration, {});
    reset();
    // Must follow `reset`, which makes the leader visible again through `layWedges`.
    leader->isVisible = false;
}

void ProgressRing::goToEnd() {
    leader->cancelTransitions();
    // The time is the share of the turn still ahead: from a rotation of 90 the sweep takes 0.75 s.
    // A leader at 0 or before counts as an empty ring.
    if (leader->rotation > 0)
        sweep(1, Millis(1s) * (1 - leader->rotation / 360), [this] { reset(); });
}

void ProgressRing::reset() {
    leader->cancelTransitions();
    leader->rotation = startAngle;
    layWedges();
}

// The rotation runs from -5 to 355, so 85 means a quarter.
double ProgressRing::fraction() const {
    return (leader->rotation - startAngle) / 360;
}

void ProgressRing::sweep(double fraction, Millis duration, Action onComplete) {
    leader->cancelTransitions();
    leader->to({.time = duration,
                .rotation = startAngle + fraction * 360,
                .onStep = [this](double) { layWedges(); },
                .onComplete = std::move(onComplete)});
}

void ProgressRing::layWedges() {
    leader->isVisible = true;
    double target = 0;
    for (const auto& wedge : wedges) {
        // The wedges rest at 0, 5, 10 and so on. With the leader at 12 the first three show, and
        // at -5 none do.
        wedge->rotation = target;
        // One that would lie under the leader need not be drawn.
        wedge->isVisible = target < leader->rotation;
        target += stepDegrees;
    }
}

}  // namespace varnholt::ui
