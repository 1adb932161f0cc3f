#pragma once

#include "platform/display/group.h"

namespace varnholt {

struct ScrollOptions {
    /// The window onto the content, in the parent's coordinates.
    Box frame;
    bool scrollsX = false;
    bool scrollsY = true;
    bool bounces = true;
    bool showsBar = false;
    Colour background{0, 0, 0, 0};
};

/// A clipped window that is dragged, flung or wheeled over its content. Its origin, and that of the
/// content, is its top left. A touch that a child passes on while it moves becomes a drag, and the
/// child that had the focus is told "cancelled".
class ScrollView : public Group {
public:
    ScrollView(Display& display, const ScrollOptions& options);

    /// Put things in here.
    const Handle<Group>& content() const { return contentGroup; }
    Vec2 viewSize() const { return {options.frame.width, options.frame.height}; }
    /// Until it is set, the content reaches as far right and down as what is in it.
    void setContentSize(Vec2 size) { fixedSize = size; }
    Vec2 contentSize() const;

    /// How far the content has been scrolled: from 0 to `maxOffset`, a bounce aside.
    Vec2 offset() const { return {-contentGroup->x, -contentGroup->y}; }
    Vec2 maxOffset() const;
    void scrollTo(Vec2 target, Millis time = {}, Easing curve = easing::inOutSine,
                  Action onComplete = {});
    /// Makes a touch that a child has been following into a drag.
    void takeFocus(const TouchEvent& event);
    bool isMoving() const { return moving; }

    /// Locked, it ignores the player.
    bool isLocked = false;
    /// After every change of the offset.
    Signal<> scrolled;
    /// When a drag, a fling, a bounce or `scrollTo` is over.
    Signal<> cameToRest;

    std::optional<Box> localBounds() const override;

private:
    bool handleTouch(const TouchEvent& event);
    void handleWheel(const WheelEvent& event);
    void drag(const TouchEvent& event);
    void release();
    void coast();
    void rest();
    void setOffset(Vec2 next);
    Vec2 clamped(Vec2 wanted) const;
    Vec2 alongAxes(Vec2 distance) const;

    ScrollOptions options;
    Handle<Group> contentGroup;
    Handle<Rect> bar;
    std::optional<Vec2> fixedSize;
    std::optional<int> dragTouch;
    Vec2 grabbedAt;
    Vec2 offsetAtGrab;
    Vec2 offsetLastFrame;
    /// Units a frame.
    Vec2 velocity;
    std::optional<Vec2> wheelTarget;
    Task motion;
    bool moving = false;
};

}  // namespace varnholt
