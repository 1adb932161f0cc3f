/*
 * Scrolls by placing the content group at minus the offset within a clipped view. Drags, wheel
 * steps, flings and `scrollTo` all end in `setOffset`, which also places the bar and tells the
 * listeners. They share one task, `motion`, which watches a drag, then coasts, or runs a timed
 * scroll, so each new movement cancels the last. `moving` stays true from the start of a movement
 * until `rest`.
 */
#include "platform/display/scrollview.h"

#include "platform/display/display.h"

#include <algorithm>

namespace varnholt {

namespace {

constexpr double dragThreshold = 10;
constexpr double wheelStep = 90;
/// For each frame: the speed that a fling keeps, and the share of an overshoot that is taken back.
constexpr double friction = 0.92;
constexpr double spring = 0.3;
/// How far the content follows a finger that drags it past its end.
constexpr double give = 0.4;
constexpr double barWidth = 4;

}  // namespace

ScrollView::ScrollView(Display& display, const ScrollOptions& options)
    : Group(display), options(options) {
    setPosition({options.frame.x, options.frame.y});
    setClip(localBounds());
    addRect(viewSize() * 0.5, viewSize(), options.background);
    contentGroup = addGroup();
    if (options.showsBar) {
        bar = addRect({viewSize().x - barWidth, 0}, {barWidth, 0}, Colour::grey(0.5, 0.7), 2);
        // The bar's y is now its top edge, as `setOffset` reckons it. Its height stays 0 until the
        // content first moves.
        bar->anchorY = 0;
    }
    onTouch([this](const TouchEvent& event) { return handleTouch(event); });
    onWheel([this](const WheelEvent& event) { handleWheel(event); });
}

Vec2 ScrollView::contentSize() const {
    if (fixedSize)
        return *fixedSize;
    const Box box = contentGroup->localBounds().value_or(Box{});
    return {box.right(), box.bottom()};
}

Vec2 ScrollView::maxOffset() const {
    // Content of 300 in a view of 400 gives -100, which becomes 0: there is nothing to scroll.
    const Vec2 beyond = contentSize() - viewSize();
    return {std::max(beyond.x, 0.0), std::max(beyond.y, 0.0)};
}

std::optional<Box> ScrollView::localBounds() const {
    return Box{0, 0, options.frame.width, options.frame.height};
}

void ScrollView::scrollTo(Vec2 target, Millis time, Easing curve, Action onComplete) {
    motion.cancel();
    wheelTarget.reset();
    const Vec2 from = offset();
    target = clamped(target);
    // `rest` comes before the callback, which may start another scroll: the other way round,
    // `rest` would clear the new one's `moving`.
    const auto arrive = [this, onComplete = std::move(onComplete)] {
        rest();
        if (onComplete)
            onComplete();
    };
    if (time <= Millis::zero()) {
        setOffset(target);
        arrive();
        return;
    }
    moving = true;
    motion = to({.time = time,
                 .easing = curve,
                 .onStep = [=, this](double done) { setOffset(from + (target - from) * done); },
                 .onComplete = arrive});
}

void ScrollView::takeFocus(const TouchEvent& event) {
    display().input().stealFocus(this, event);
    motion.cancel();
    wheelTarget.reset();
    moving = true;
    dragTouch = event.id;
    // Measured from where the finger is now, not where it began, so that the content does not jump
    // by the threshold.
    grabbedAt = contentToLocal(event.position());
    offsetAtGrab = offsetLastFrame = offset();
    velocity = {};
    motion = scope().onFrame([this] {
        // Smooths the speed over several frames: a steady 10 units a frame reads as 6, 8.4, then
        // 9.36. A finger that stops before it lifts lets the speed die away.
        velocity = velocity * 0.4 + (offset() - std::exchange(offsetLastFrame, offset())) * 0.6;
        // A child may have taken the touch away for good.
        if (dragTouch && display().input().focusOf(*dragTouch).get() != this)
            release();
    });
}

bool ScrollView::handleTouch(const TouchEvent& event) {
    // Comes before the test of `isLocked`, so that a drag under way can still go on and end after
    // the view is locked.
    if (dragTouch == event.id) {
        if (event.isOver())
            release();
        else
            drag(event);
        return true;
    }
    const Vec2 start = contentToLocal(event.start());
    if (isLocked || dragTouch || !localBounds()->contains(start))
        return false;

    // A touch on moving content takes hold at once, without the threshold. Otherwise only the way
    // along the scrolling axes counts: in an upright list a move of (30, 4) counts as 4 and is no
    // drag.
    const bool catchesFling = event.phase == TouchPhase::Began && moving;
    const bool isDrag =
        event.phase == TouchPhase::Moved &&
        alongAxes(contentToLocal(event.position()) - start).length() > dragThreshold;
    if (catchesFling || isDrag)
        takeFocus(event);
    return true;
}

void ScrollView::handleWheel(const WheelEvent& event) {
    if (isLocked || dragTouch)
        return;
    const double distance = -event.steps * wheelStep;
    const Vec2 step = alongAxes(options.scrollsY ? Vec2{0, distance} : Vec2{2 * distance, 0});
    // Quick steps add up from the last target, not from where the content has got to: two steps of
    // -1 from 0 lead to 90, then 180.
    const Vec2 target = clamped(wheelTarget.value_or(offset()) + step);
    scrollTo(target, 200ms, easing::outQuad);
    // Set after the call, because `scrollTo` clears it.
    wheelTarget = target;
}

void ScrollView::drag(const TouchEvent& event) {
    const Vec2 wanted = offsetAtGrab - alongAxes(contentToLocal(event.position()) - grabbedAt);
    const Vec2 within = clamped(wanted);
    // Dragged to -50, the content shows at -20, or stays at 0 if it does not bounce.
    setOffset(options.bounces ? within + (wanted - within) * give : within);
}

void ScrollView::release() {
    dragTouch.reset();
    motion.cancel();
    motion = scope().onFrame([this] { coast(); });
}

void ScrollView::coast() {
    const Vec2 next = offset() + velocity;
    const Vec2 within = clamped(next);
    // Each axis is treated by itself, so that one that meets its end does not brake the other. An
    // overshoot of 10 is drawn at 7, while the speed on that axis halves, or becomes 0 without
    // bounces.
    const Vec2 overshoot = options.bounces ? next - within : Vec2{};
    const double braking = options.bounces ? 0.5 : 0;
    velocity = {velocity.x * (next.x == within.x ? friction : braking),
                velocity.y * (next.y == within.y ? friction : braking)};

    const bool isSpent = velocity.length() < 0.3 && overshoot.length() < 0.5;
    setOffset(isSpent ? within : within + overshoot * (1 - spring));
    // Cancelled before `rest`, whose listeners may start a new motion that must not be ended here.
    if (isSpent) {
        motion.cancel();
        rest();
    }
}

void ScrollView::rest() {
    moving = false;
    wheelTarget.reset();
    if (bar)
        bar->to({.time = 300ms, .delay = 400ms, .alpha = 0});
    cameToRest.emit();
}

void ScrollView::setOffset(Vec2 next) {
    if (next == offset())
        return;
    contentGroup->setPosition(next * -1);
    if (bar && maxOffset().y > 0) {
        // A view of 400 over content of 1000 gives 0.4: the bar is 160 high, and at the last
        // offset, 600, it stands at 240 and ends at the bottom of the view. The fade begun by
        // `rest` has to be cancelled before alpha is set.
        const double share = viewSize().y / contentSize().y;
        bar->cancelTransitions();
        bar->alpha = 1;
        bar->height = viewSize().y * share;
        bar->y = next.y * share;
    }
    scrolled.emit();
}

Vec2 ScrollView::clamped(Vec2 wanted) const {
    // `maxOffset` is never below 0, as `std::clamp` needs its bounds in order.
    const Vec2 most = maxOffset();
    return {std::clamp(wanted.x, 0.0, most.x), std::clamp(wanted.y, 0.0, most.y)};
}

Vec2 ScrollView::alongAxes(Vec2 distance) const {
    return {options.scrollsX ? distance.x : 0, options.scrollsY ? distance.y : 0};
}

}  // namespace varnholt
