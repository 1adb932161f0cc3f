/*
 * Turns touches, wheel steps and held keys into the position and zoom of the world group. A touch
 * passes through onCameraTouch() to begin(), drag() or end(), which share one gesture; a wheel
 * step merely sets a target, which stepZoom() approaches frame by frame. Panning rests on the
 * grip, the offset from the world group to the finger, so the map stays under it. isFree() gates
 * touches, wheel and keys alike.
 */
#include "scenes/level/camera.h"

#include "city/view/cityview.h"
#include "core/numbers.h"
#include "platform/display/display.h"
#include "platform/display/transition.h"
#include "platform/services/services.h"
#include "scenes/level/levelcontext.h"
#include "utils/ui/kit.h"
#include "utils/ui/scenemanager.h"

#include <cmath>

namespace varnholt {

namespace {

/// A touch that stays within this of its start is a tap.
constexpr double dragThreshold = 5;
constexpr Millis tapsBlockedAfterDrag = 300ms;
/// A finger that lifts this soon after its last move has flung the map.
constexpr Millis flingTime = 150ms;
constexpr double flingShare = 0.2;
constexpr double doubleTapRadius = 10;
constexpr Millis doubleTapTime = 300ms;
constexpr double keyZoomStep = 0.05;
constexpr double zoomPerNotch = 1.15;
/// The share of the way to the wheel's zoom that is made in each frame.
constexpr double wheelZoomPace = 0.55;

/// The map is squashed vertically, and a pan makes up for it: a finger covers as many tiles
/// upwards as it would on the unsquashed map.
Vec2 unsquashed(Vec2 point) {
    return {point.x, point.y / _yScaleOffset};
}

bool isWithin(const TouchEvent& event, double limit) {
    const Vec2 way = unsquashed(event.position() - event.start());
    return std::abs(way.x) <= limit && std::abs(way.y) <= limit;
}

}  // namespace

Camera::Camera(LevelContext& level)
    : zoomsOnDoubleTap(level.services.device.platformName() == "Win"), level(level),
      world(level.cityView.layers.masterDisplayGroup), scope(level.services.scheduler) {
    Input& input = level.display.input();
    scope.listen(input.touched, [this](const TouchEvent& event) { onCameraTouch(event); });
    scope.listen(input.wheeled, [this](const WheelEvent& event) { onWheel(event); });
    world->onWheel([this](const WheelEvent& event) { onWheel(event); });
    scope.onFrame([this] { stepZoom(); });
}

bool Camera::isFree() const {
    return isListening && !level.interaction.touchHasSelection && !level.scenes.isOverlay();
}

// The mode stays at Move for 300 ms after a drag, and a second call in that time does not prolong
// the wait. The callback checks the mode again, because something else may have set it meanwhile.
void Camera::resetTouch() {
    gesture.reset();
    TouchMode& touchMode = level.interaction.touchMode;
    if (touchMode != TouchMode::Move || touchModeReset.isRunning())
        return;
    touchModeReset = scope.after(tapsBlockedAfterDrag, [&touchMode] {
        if (touchMode == TouchMode::Move)
            touchMode = TouchMode::None;
    });
}

void Camera::holdZoomKey(int direction) {
    keyZoomDirection = direction;
}

void Camera::lookAt(GridPoint tile, double zoom) {
    stopMoving();
    level.cityView.setZoom(zoom);
    level.cityView.centreOn(tile.x, tile.y);
}

void Camera::stopMoving() {
    glide.cancel();
    wheelZoom.reset();
}

void Camera::onCameraTouch(const TouchEvent& event) {
    if (!isFree()) {
        // A gesture under way when the camera lost its freedom must still be closed, or its grip
        // would outlive the finger.
        if (event.isOver())
            resetTouch();
        return;
    }
    touched.emit();
    if (event.phase == TouchPhase::Began)
        begin(event);
    else if (event.isOver())
        end(event);
    else if (gesture && gesture->touches.contains(event.id) && !isWithin(event, dragThreshold))
        drag(event);
}

const TouchEvent* Camera::otherTouch(const TouchEvent& event) const {
    for (const auto& [id, touch] : gesture->touches)
        if (id != event.id)
            return &touch;
    return nullptr;
}

void Camera::begin(const TouchEvent& event) {
    stopMoving();
    // A finger that lands twice means that somebody else took the end of its last touch.
    if (!gesture || gesture->touches.contains(event.id)) {
        // With the finger at 300 and the world group at 100 the grip is 200, so a move to 350 puts
        // the group at 150.
        gesture = Gesture{.firstTouch = event.id,
                          .grip = unsquashed(event.position()) - world->position()};
    } else if (const TouchEvent* other = otherTouch(event); other && !gesture->pinch) {
        const double distance = unsquashed(other->position() - event.position()).length();
        // Fingers on the same spot start no pinch, since pinchTo() divides by this distance.
        if (distance > 0) {
            gesture->pinch = Pinch{distance, level.cityView.zoom()};
            gesture->grip = (other->position() + event.position()) * 0.5 - world->position();
        }
    }
    gesture->touches[event.id] = event;
}

void Camera::drag(const TouchEvent& event) {
    // A reset still pending from the previous drag would otherwise clear the mode in the middle of
    // this one.
    touchModeReset.cancel();
    level.interaction.touchMode = TouchMode::Move;
    gesture->touches[event.id] = event;
    if (gesture->pinch)
        pinchTo(event);
    else if (event.id == gesture->firstTouch)
        world->setPosition(unsquashed(event.position()) - gesture->grip);

    // Last, because whoever loses the touch may end the gesture.
    if (Input& input = level.display.input(); input.focusOf(event.id) != world) {
        input.stealFocus(world, event);
        input.setFocus(world);
    }
}

void Camera::pinchTo(const TouchEvent& event) {
    // With a third finger down the zoom stays as it is.
    if (gesture->touches.size() != 2)
        return;
    const Vec2 other = otherTouch(event)->position();
    // Measured against the start of the pinch, not the previous event: fingers 100 apart at zoom 1
    // that spread to 150 give a zoom of 1.5. The grip grows by the same ratio, which keeps the
    // same spot between them.
    const double ratio = unsquashed(other - event.position()).length() / gesture->pinch->distance;
    const double zoom = gesture->pinch->zoom * ratio;
    if (zoom <= minZoom || zoom >= maxZoom)
        return;
    level.cityView.setZoom(zoom);
    world->setPosition((other + event.position()) * 0.5 - gesture->grip * ratio);
}

void Camera::end(const TouchEvent& event) {
    if (zoomsOnDoubleTap && isWithin(event, doubleTapRadius))
        checkDoubleTap(event);
    if (!gesture)
        return resetTouch();

    // The first finger's entry exists as long as the gesture does, because begin() stores it.
    // resetTouch() below wipes it, so this is worked out before.
    const bool isFling = level.interaction.touchMode == TouchMode::Move &&
                         event.time - gesture->touches.at(gesture->firstTouch).time < flingTime;
    // returnToMap() stands first so that it also runs after a slow release; a map that had to be
    // brought back gets no glide.
    if (!returnToMap() && isFling) {
        const Vec2 rest =
            world->position() + unsquashed(event.position() - event.start()) * flingShare;
        glide =
            scope.to(world, {.time = 300ms, .x = rest.x, .y = rest.y, .easing = easing::outSine});
    }
    level.display.input().releaseFocus();
    resetTouch();
}

void Camera::checkDoubleTap(const TouchEvent& event) {
    // The empty task is a stopwatch: while it runs, the first tap is less than 300 ms old.
    if (!secondTapWait.isRunning()) {
        secondTapWait = scope.after(doubleTapTime, [] {});
        return;
    }
    secondTapWait.cancel();
    const GridPoint tile = level.cityView.screenXYToGrid(unsquashed(event.position()));
    const bool zoomsIn = level.cityView.zoom() < maxZoom - 0.01;
    lookAt({tile.x - 2, tile.y - 2}, zoomsIn ? maxZoom : minZoom);
    // Close up, the clouds would only be in the way.
    level.cityView.layers.cloudDisplayGroup->alpha = zoomsIn ? 0 : 1;
}

/// True when the middle of the screen had left the map.
bool Camera::returnToMap() {
    const auto [x, y] = level.cityView.screenXYToGrid(level.kit.screen().centre());
    if (isOnMap(x, y))
        return false;
    level.cityView.centreOn(mclamp(x, 1, _maxTilesX), mclamp(y, 1, _maxTilesY));
    return true;
}

void Camera::onWheel(const WheelEvent& event) {
    // The mode outlasts a drag, so a gesture must exist too for the wheel to be ignored.
    if (!isFree() || (gesture && level.interaction.touchMode == TouchMode::Move))
        return;
    touched.emit();
    glide.cancel();
    // Quick steps add up from the earlier target, not from the zoom reached so far: from 1, two
    // notches aim at 1.3225.
    const double from = wheelZoom ? wheelZoom->target : level.cityView.zoom();
    wheelZoom = {event.position,
                 mclamp(from * std::pow(zoomPerNotch, event.steps), minZoom, maxZoom)};
}

void Camera::stepZoom() {
    const double zoom = level.cityView.zoom();
    if (!isFree()) {
        stopMoving();
    } else if (keyZoomDirection != 0) {
        zoomAbout(level.kit.screen().centre(), zoom + keyZoomDirection * keyZoomStep);
    } else if (wheelZoom && std::abs(wheelZoom->target - zoom) > 0.005) {
        // The gap shrinks to 0.45 of itself per frame: from 1 towards 1.15 it falls to 0.0028 in
        // five frames, and the sixth sets the target itself.
        zoomAbout(wheelZoom->pointer, std::lerp(zoom, wheelZoom->target, wheelZoomPace));
    } else if (wheelZoom) {
        zoomAbout(wheelZoom->pointer, wheelZoom->target);
        wheelZoom.reset();
        returnToMap();
    }
}

void Camera::zoomAbout(Vec2 point, double zoom) {
    const double before = level.cityView.zoom();
    level.cityView.setZoom(zoom);
    // The zoom is read back, so the shift fits what the view really took. With the point at 400,
    // the group at 100 and the zoom doubled, the group goes to -200: the spot 300 from its origin
    // is now 600 from it, still at 400.
    world->setPosition(point - (point - world->position()) * (level.cityView.zoom() / before));
}

}  // namespace varnholt
