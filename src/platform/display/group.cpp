#include "platform/display/group.h"

#include "platform/display/display.h"
#include "platform/display/emitter.h"
#include "platform/render/painter.h"

#include <algorithm>

namespace varnholt {

namespace {

template <class T>
Handle<T> filled(Handle<T> shape, const Paint& fill) {
    shape->fill = fill;
    return shape;
}

template <class T>
Handle<T> placed(Handle<T> node, Vec2 position) {
    node->setPosition(position);
    return node;
}

}  // namespace

Handle<Group> Group::addGroup(Vec2 position) {
    return placed(add<Group>(), position);
}

Handle<Rect> Group::addRect(Vec2 centre, Vec2 size, Paint fill, double cornerRadius) {
    return filled(add<Rect>(centre, size, cornerRadius), fill);
}

Handle<Circle> Group::addCircle(Vec2 centre, double radius, Paint fill) {
    return filled(add<Circle>(centre, radius), fill);
}

Handle<Polygon> Group::addPolygon(Vec2 position, std::vector<Vec2> corners, Paint fill) {
    return filled(add<Polygon>(position, std::move(corners)), fill);
}

Handle<Line> Group::addLine(std::vector<Vec2> points, double strokeWidth, Colour colour) {
    return add<Line>(std::move(points), strokeWidth, colour);
}

Handle<Text> Group::addText(std::string text, Vec2 position, TextStyle style) {
    return add<Text>(std::move(text), position, std::move(style));
}

Handle<Image> Group::addImage(PicturePtr picture, Vec2 centre, std::optional<Vec2> size) {
    return placed(add<Image>(std::move(picture), size), centre);
}

Handle<Image> Group::addImage(std::string_view file, Vec2 centre, std::optional<Vec2> size) {
    return addImage(display().library().picture(file), centre, size);
}

Handle<Sprite> Group::addSprite(SheetPtr sheet, Sequence sequence) {
    return add<Sprite>(std::move(sheet), std::move(sequence));
}

Handle<Emitter> Group::addEmitter(std::string_view effectFile, Vec2 position) {
    const auto effect = display().library().effect(effectFile);
    return placed(add<Emitter>(effect ? *effect : EffectFile{}), position);
}

void Group::insert(const Handle<Node>& child) {
    if (takeFromParent(child))
        attach(numChildren(), *child);
}

void Group::insert(std::size_t below, const Handle<Node>& child) {
    if (takeFromParent(child))
        attach(below, *child);
}

void Group::insertByDepth(const Handle<Node>& child) {
    if (!takeFromParent(child))
        return;
    closeGaps();
    attach(placeByDepth(slots, child->z), *child);
}

void Group::sortByDepth() {
    closeGaps();
    if (!std::ranges::is_sorted(slots, {}, &Node::z))
        std::ranges::stable_sort(slots, {}, &Node::z);
}

void Group::clear() {
    while (numChildren() > 0) {
        closeGaps();
        slots.back()->slot = slots.size() - 1;
        slots.back()->remove();
    }
}

Handle<Node> Group::child(std::size_t index) const {
    closeGaps();
    return index < slots.size() ? slots[index] : nullptr;
}

std::vector<Handle<Node>> Group::children() const {
    closeGaps();
    return {slots.begin(), slots.end()};
}

std::optional<Box> Group::localBounds() const {
    std::optional<Box> all;
    for (const Node* child : slots) {
        const auto box = child ? child->localBounds() : std::nullopt;
        if (!box)
            continue;
        const Box here = child->transform().around(*box);
        all = all ? unite(*all, here) : here;
    }
    return all;
}

void Group::draw(Painter& painter, const Transform& toPixels, double opacity) {
    // The children lie all over the heap: asking for those a few places ahead while this one is
    // drawn hides most of the wait for memory in a layer of thousands. Each is asked for whole,
    // since drawing an image reads some six lines of the cache of it, from its place in the
    // tree through what the renderer last noted of it to its picture and effect.
    constexpr std::size_t ahead = 4;
    constexpr std::size_t cacheLine = 64;
    constexpr std::size_t linesRead = 6;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (i + ahead < slots.size()) {
            const char* next = reinterpret_cast<const char*>(slots[i + ahead]);
            for (std::size_t line = 0; line < linesRead; ++line)
                __builtin_prefetch(next + line * cacheLine);
        }
        if (Node* child = slots[i])
            painter.drawNode(*child, toPixels, opacity);
    }
}

void Group::adopt(Node& child) {
    if (isRemoved())
        child.remove();
    else
        attach(numChildren(), child);
}

bool Group::takeFromParent(const Handle<Node>& child) {
    if (!child)
        return false;
    if (isRemoved()) {
        child->remove();
        return false;
    }
    for (const Node* above = this; above; above = above->holder)
        if (above == child.get())
            throw std::logic_error("a group cannot be put into itself");
    if (child->holder)
        child->holder->detach(*child);
    return true;
}

void Group::attach(std::size_t below, Node& child) {
    child.holder = this;
    if (below >= numChildren()) {
        below = slots.size();
    } else {
        closeGaps();
    }
    child.slot = below;
    slots.insert(slots.begin() + static_cast<std::ptrdiff_t>(below), &child);
}

void Group::detach(Node& child) {
    // Scanning pointers beats touching every child, up to layers that hold the whole map.
    constexpr std::size_t mostToScan = 8192;
    if (child.slot >= slots.size() || slots[child.slot] != &child) {
        if (const auto found = slotByDepth(child))
            child.slot = *found;
        else if (slots.size() > mostToScan)
            renumber();
        else
            child.slot = std::ranges::find(slots, &child) - slots.begin();
    }
    child.holder = nullptr;
    if (child.slot == slots.size() - 1) {
        slots.pop_back();
        return;
    }
    slots[child.slot] = nullptr;
    if (++gaps > slots.size() / 2) {
        closeGaps();
        renumber();
    }
}

std::optional<std::size_t> Group::slotByDepth(const Node& child) const {
    // A child that came in by depth lies among those of its own depth, found as `insertByDepth`
    // finds its place, which reads a few children near the top of the search again and again; in
    // a layer out of order it may not be found so, and is looked for in full.
    std::size_t low = 0;
    for (std::size_t high = slots.size(); low < high;) {
        const std::size_t middle = (low + high) / 2;
        // A gap takes the depth of the next child after it, or of none.
        std::size_t filled = middle;
        while (filled < high && !slots[filled])
            ++filled;
        if (filled == high) {
            high = middle;
            continue;
        }
        if (slots[filled]->z < child.z)
            low = filled + 1;
        else
            high = middle;
    }
    for (; low < slots.size() && (!slots[low] || slots[low]->z == child.z); ++low)
        if (slots[low] == &child)
            return low;
    return std::nullopt;
}

void Group::closeGaps() const {
    if (std::exchange(gaps, 0) > 0)
        std::erase(slots, nullptr);
}

void Group::renumber() const {
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i])
            slots[i]->slot = i;
}

}  // namespace varnholt
