#pragma once

#include "platform/display/fwd.h"
#include "platform/maths.h"
#include "platform/time/scheduler.h"

namespace varnholt {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A finger, or the mouse with its button down. Positions are in content units.
struct TouchEvent {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    double x = 0;
    double y = 0;
    double xStart = 0;
    double yStart = 0;
    Millis time{0};
    /// The object whose listener is being called; empty for the whole-screen listeners.
    Handle<Node> target;

    Vec2 position() const { return {x, y}; }
    Vec2 start() const { return {xStart, yStart}; }
    bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

struct WheelEvent {
    Vec2 position;
    /// Notches away from the player: up, or closer.
    double steps = 0;
};

struct KeyEvent {
    /// Lower case: "escape", "space", "up", "enter", "backspace", "p", "7" (either 7 key).
    std::string keyName;
    bool isDown = false;
    /// A key that is being held; only text fields get these.
    bool isRepeat = false;
    bool withShift = false;
    bool withControl = false;
};

/// Returns true when it has handled the event, which then goes no further.
using TouchHandler = std::function<bool(const TouchEvent&)>;
using WheelHandler = std::function<void(const WheelEvent&)>;

}  // namespace varnholt
