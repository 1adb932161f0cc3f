#pragma once

#include "platform/display/touch.h"

#include <map>

namespace varnholt {

/// Sends touches, the wheel and keys to whom they concern.
///
/// A touch goes to the topmost object under it, then to those beneath, each group after its
/// children, and last to `touched`, until a listener handles it. An object without a listener
/// blocks nothing. A touch with a focus goes to that object, its groups and `touched` instead.
class Input {
public:
    explicit Input(Display& display);
    ~Input();

    /// The whole-screen listeners: touches that no object has handled.
    Signal<const TouchEvent&> touched;
    /// The wheel, where no object takes touches.
    Signal<const WheelEvent&> wheeled;
    /// Silent while a text field has the keyboard.
    Signal<const KeyEvent&> keyed;

    /// Sends the rest of a touch to `target`. The focus ends with the touch or the object.
    void setFocus(const Handle<Node>& target, int touchId);
    /// The same for every touch that is down, or comes down before all are lifted.
    void setFocus(const Handle<Node>& target);
    void releaseFocus(int touchId);
    void releaseFocus();
    Handle<Node> focusOf(int touchId) const;
    /// As `setFocus`, but the object that had the focus is told "cancelled", and no tap follows.
    void stealFocus(const Handle<Node>& thief, const TouchEvent& event);

    void focusField(const Handle<TextField>& field);
    Handle<TextField> focusedField() const;

    // What the window and the driver feed in.
    void touch(int id, TouchPhase phase, Vec2 position);
    void cancelTouches();
    void wheel(const WheelEvent& event);
    void key(const KeyEvent& event);
    void type(std::string_view text);
    void compose(std::string_view unfinished);

private:
    struct Finger {
        Vec2 start;
        Vec2 last;
        Handle<Node> focus;
        bool canTap = true;
    };
    using Targets = std::vector<Handle<Node>>;

    Targets listenersAt(Vec2 point) const;
    static bool collect(Node& node, Vec2 pointInParent, bool isHeard, Targets& targets);
    static Targets withGroups(const Handle<Node>& node);
    bool deliverTouch(const Targets& targets, TouchEvent event);
    void deliverTap(const Targets& targets, TouchEvent event);

    Display& display;
    std::map<int, Finger> fingers;
    Handle<Node> focusOfAll;
    Handle<TextField> field;
};

}  // namespace varnholt
