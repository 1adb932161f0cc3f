/*
 * Places a display object within its parent, holds its listeners, mask and clip, and takes it off
 * the display. These extras sit in `rare`, which `extras` makes on first use, so code that reads
 * them must expect null. Removal runs down the tree at once, but it marks and lists the objects
 * without deleting them.
 */
#include "platform/display/node.h"

#include "platform/display/display.h"
#include "platform/display/nodeextras.h"

#include <numbers>

namespace varnholt {

namespace {

// Shared, so that a caller with a copy of the pointer keeps the handler alive while it runs, even
// if the handler replaces itself. An empty handler becomes null, which `listens` counts as none.
template <class Handler>
std::shared_ptr<const Handler> shared(Handler handler) {
    return handler ? std::make_shared<const Handler>(std::move(handler)) : nullptr;
}

}  // namespace

Node::Node(Display& display) : owner(&display) {
    ++display.nodes;
}

Node::~Node() = default;

void Node::setPosition(Vec2 position) {
    x = position.x;
    y = position.y;
}

void Node::toFront() {
    if (holder)
        holder->insert(this);
}

void Node::toBack() {
    if (holder)
        holder->insert(0, this);
}

void Node::remove() {
    if (removed)
        return;
    if (holder)
        holder->detach(*this);
    markRemoved();
}

void Node::markRemoved() {
    // Set first, so that code run by closing the scope or cancelling transitions already finds the
    // object removed, and a `remove` from there returns at once.
    removed = true;
    holder = nullptr;
    --owner->nodes;
    owner->removed.push_back(this);
    if (rare) {
        rare->scope.close();
        rare->transitions.cancelAll();
    }
    if (Group* group = asGroup()) {
        group->gaps = 0;
        // The list is taken out before the walk, so nothing called on the way can change it.
        // Removing a group of three leaves takes 4 off `nodes`.
        for (Node* child : std::exchange(group->slots, {}))
            if (child)
                child->markRemoved();
    }
}

void Node::dispose() {
    rare.reset();
    isCut = false;
}

Transform Node::transform() const {
    if (rotation == 0)
        return {xScale, 0, 0, yScale, x, y};
    const double radians = rotation * std::numbers::pi / 180;
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    // Scaled, then turned, then moved: with rotation 90 and xScale 2, the point (1, 0) lands at
    // (x, y + 2).
    return {cos * xScale, sin * xScale, -sin * yScale, cos * yScale, x, y};
}

Transform Node::contentTransform() const {
    return holder ? holder->contentTransform() * transform() : transform();
}

Box Node::bounds() const {
    return transform().around(localBounds().value_or(Box{}));
}

Box Node::contentBounds() const {
    return contentTransform().around(localBounds().value_or(Box{}));
}

bool Node::covers(Vec2 point) const {
    const auto box = localBounds();
    return box && Transform{}.around(*box).contains(point);  // `around` rights a negative size
}

void Node::onTouch(TouchHandler handler) {
    if (!removed)
        extras().touch = shared(std::move(handler));
}

void Node::onTap(TouchHandler handler) {
    if (!removed)
        extras().tap = shared(std::move(handler));
}

void Node::onWheel(WheelHandler handler) {
    if (!removed)
        extras().wheel = shared(std::move(handler));
}

void Node::swallowTouches() {
    const auto swallow = [](const TouchEvent&) { return true; };
    onTouch(swallow);
    onTap(swallow);
}

bool Node::listens() const {
    return rare && (rare->touch || rare->tap || rare->wheel);
}

void Node::setMask(PicturePtr picture, Box box) {
    extras().mask = picture ? std::optional(Mask{std::move(picture), box}) : std::nullopt;
    isCut = rare->mask || rare->clip;
}

void Node::setClip(std::optional<Box> box) {
    extras().clip = box;
    isCut = rare->mask || rare->clip;
}

const Mask* Node::mask() const {
    return rare && rare->mask ? &*rare->mask : nullptr;
}

const Box* Node::clip() const {
    return rare && rare->clip ? &*rare->clip : nullptr;
}

Scope& Node::scope() {
    // After `dispose`, `extras` makes a fresh scope, so it is closed before it is handed out.
    if (removed)
        extras().scope.close();
    return extras().scope;
}

Node::Extras& Node::extras() {
    if (!rare)
        rare = std::make_unique<Extras>(owner->scheduler());
    return *rare;
}

}  // namespace varnholt
