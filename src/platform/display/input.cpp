/*
 * Turns raw touches, wheel turns and keys into calls of listeners. A touch is kept as a finger
 * from its begin to its end; its events go to the objects that `collect` finds under it, or to the
 * focus and its groups, until one handles them. The lists hold handles, since a listener may
 * remove objects that are still to be asked. Listeners may also call back into this class, so a
 * finger is looked up again by id after they have run.
 */
#include "platform/display/input.h"

#include "platform/display/display.h"
#include "platform/display/nodeextras.h"
#include "platform/display/textfield.h"

#include <algorithm>

namespace varnholt {

namespace {

/// A touch that strays further than this is no tap.
constexpr double tapRadius = 10;

template <class Event>
void tell(Scheduler& scheduler, Signal<const Event&>& signal, const Event& event) {
    signal.forEach([&](const auto& listener) { scheduler.protect([&] { listener(event); }); });
}

bool isCutOff(const Node& node, Vec2 point) {
    if (const Box* clip = node.clip(); clip && !clip->contains(point))
        return true;
    const Mask* mask = node.mask();
    // The mask is asked in fractions of its box: with x 10 and width 40, a point at 30 is at 0.5.
    return mask && !mask->picture->isLitAt({(point.x - mask->box.x) / mask->box.width,
                                            (point.y - mask->box.y) / mask->box.height});
}

}  // namespace

Input::Input(Display& display) : display(display) {}

Input::~Input() = default;

void Input::setFocus(const Handle<Node>& target, int touchId) {
    if (const auto finger = fingers.find(touchId); finger != fingers.end())
        finger->second.focus = target;
}

void Input::setFocus(const Handle<Node>& target) {
    // A finger's own focus would win over the common one in `focusOf`, so these go first. With no
    // finger down nothing is kept, or the next touch would be caught by it.
    releaseFocus();
    if (!fingers.empty())
        focusOfAll = target;
}

void Input::releaseFocus(int touchId) {
    setFocus(nullptr, touchId);
}

void Input::releaseFocus() {
    focusOfAll = nullptr;
    for (auto& [id, finger] : fingers)
        finger.focus = nullptr;
}

Handle<Node> Input::focusOf(int touchId) const {
    const auto finger = fingers.find(touchId);
    return finger != fingers.end() && finger->second.focus ? finger->second.focus : focusOfAll;
}

void Input::stealFocus(const Handle<Node>& thief, const TouchEvent& event) {
    const Handle<Node> holder = focusOf(event.id);
    if (holder && holder != thief) {
        TouchEvent cancelled = event;
        cancelled.phase = TouchPhase::Cancelled;
        deliverTouch({holder}, cancelled);
    }
    if (const auto finger = fingers.find(event.id); finger != fingers.end()) {
        finger->second.focus = thief;
        finger->second.canTap = false;
    }
}

void Input::focusField(const Handle<TextField>& next) {
    field = next;
}

Handle<TextField> Input::focusedField() const {
    return field;
}

void Input::touch(int id, TouchPhase phase, Vec2 position) {
    if (phase == TouchPhase::Began) {
        // A second begin without an end: the old touch is cancelled where it was last seen, so its
        // listeners are not left waiting.
        if (const auto stuck = fingers.find(id); stuck != fingers.end())
            touch(id, TouchPhase::Cancelled, stuck->second.last);
        fingers[id] = {position, position};
    }
    const auto found = fingers.find(id);
    if (found == fingers.end())
        return;
    Finger& finger = found->second;
    finger.last = position;
    // Measured from the start, and not undone on the way back: moved by 6 and 8 it is exactly 10
    // away and can still tap; by 9 and 9 it cannot, even if it returns.
    if ((position - finger.start).length() > tapRadius)
        finger.canTap = false;

    const TouchEvent event{id,
                           phase,
                           position.x,
                           position.y,
                           finger.start.x,
                           finger.start.y,
                           display.scheduler().now()};
    // Found first, so that a tap never lands on what the end of its own touch has put there.
    const Targets tapped =
        phase == TouchPhase::Ended && finger.canTap ? listenersAt(position) : Targets();

    const Handle<Node> focus = focusOf(id);
    if (!deliverTouch(focus ? withGroups(focus) : listenersAt(position), event))
        tell(display.scheduler(), touched, event);

    // The finger goes before the tap is told, so a focus that a tap listener sets for this touch
    // finds nothing to hold on to.
    if (event.isOver())
        fingers.erase(id);
    if (fingers.empty())
        focusOfAll = nullptr;
    deliverTap(tapped, event);
}

void Input::cancelTouches() {
    // Relies on `touch` erasing a cancelled finger. The first one is fetched afresh in each round,
    // as listeners may change the map.
    while (!fingers.empty())
        touch(fingers.begin()->first, TouchPhase::Cancelled, fingers.begin()->second.last);
}

void Input::wheel(const WheelEvent& event) {
    const Targets targets = listenersAt(event.position);
    if (targets.empty()) {
        tell(display.scheduler(), wheeled, event);
        return;
    }
    // The topmost object and its groups are asked; what lies beneath is not, even if none of them
    // takes the wheel.
    for (const Handle<Node>& node : withGroups(targets.front())) {
        if (const auto listener = node->rare ? node->rare->wheel : nullptr) {
            display.scheduler().protect([&] { (*listener)(event); });
            return;
        }
    }
}

void Input::key(const KeyEvent& event) {
    if (const Handle<TextField> typing = field)
        display.scheduler().protect([&] { typing->handleKey(event); });
    else if (!event.isRepeat)
        tell(display.scheduler(), keyed, event);
}

void Input::type(std::string_view text) {
    if (field)
        field->type(text);
}

void Input::compose(std::string_view unfinished) {
    if (field)
        field->compose(unfinished);
}

Input::Targets Input::listenersAt(Vec2 point) const {
    Targets targets;
    collect(display.stage(), point, false, targets);
    return targets;
}

/// Adds the listeners in and of `node` in the order in which they hear a touch, and says whether it
/// is hit. That only matters when it has a listener or, `isHeard`, one of its groups has.
bool Input::collect(Node& node, Vec2 pointInParent, bool isHeard, Targets& targets) {
    const bool listens = node.listens();
    Group* group = node.asGroup();
    // A group goes on without a listener, since its children may have one. `isHitTestable` lets an
    // object be hit though it is invisible or its alpha is 0.
    if ((!listens && !isHeard && !group) ||
        (!node.isHitTestable && (!node.isVisible || node.alpha <= 0)))
        return false;
    const Transform transform = node.transform();
    if (!transform.isInvertible())
        return false;
    // An unrotated object at x 100 with xScale 2 sees its parent's 140 as 20.
    const Vec2 point = transform.inverse()(pointInParent);
    if ((!group && !node.covers(point)) || isCutOff(node, point))
        return false;

    // A group has no area of its own and is hit through a child. The last slot is asked first;
    // after a hit, the children left matter just for listeners in them.
    bool isHit = !group;
    for (std::size_t i = group ? group->slots.size() : 0; i-- > 0;)
        if (Node* child = group->slots[i])
            isHit |= collect(*child, point, !isHit && (listens || isHeard), targets);
    if (isHit && listens)
        targets.emplace_back(&node);
    return isHit;
}

Input::Targets Input::withGroups(const Handle<Node>& node) {
    Targets chain;
    for (Node* link = node.get(); link; link = link->parent())
        chain.emplace_back(link);
    return chain;
}

bool Input::deliverTouch(const Targets& targets, TouchEvent event) {
    return std::ranges::any_of(targets, [&](const Handle<Node>& node) {
        const auto listener = node && node->rare ? node->rare->touch : nullptr;
        if (!listener)
            return false;
        event.target = node;
        bool isHandled = true;  // also when it fails
        display.scheduler().protect([&] { isHandled = (*listener)(event); });
        return isHandled;
    });
}

void Input::deliverTap(const Targets& targets, TouchEvent event) {
    for (const Handle<Node>& node : targets) {
        // The touch has closed what it hit: what lay beneath was not meant.
        if (!node)
            return;
        // `rare` is there, as `collect` lists only objects for which `listens` is true. One
        // without a tap listener lets the tap through to the next.
        const auto listener = node->rare->tap;
        event.target = node;
        bool isHandled = listener != nullptr;
        if (listener)
            display.scheduler().protect([&] { isHandled = (*listener)(event); });
        if (isHandled)
            return;
    }
}

}  // namespace varnholt
