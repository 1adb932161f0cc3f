#pragma once

#include "platform/display/image.h"
#include "platform/display/text.h"

#include <iterator>

namespace varnholt {

/// Where an object of depth `z` goes among `children` that are in ascending depth: after those of
/// its own depth. By hand, because the standard searches may not be given children that are out of
/// order, as a layer's may be; out of order it need not find the first deeper one.
template <class Children>
std::size_t placeByDepth(const Children& children, double z) {
    std::size_t low = 0;
    for (std::size_t high = std::size(children); low < high;) {
        const std::size_t middle = (low + high) / 2;
        if (children[middle]->z <= z)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

/// Holds other objects, drawn first to last, and hands its transform and alpha down to them. A
/// widget derives from it, takes the Display first in its constructor, and is made with `add`.
class Group : public Node {
public:
    explicit Group(Display& display) : Node(display) { isGroup = true; }

    /// Makes a T(display, arguments...) on top of the others.
    template <class T, class... Arguments>
    Handle<T> add(Arguments&&... arguments) {
        const Handle<T> made = new T(display(), std::forward<Arguments>(arguments)...);
        adopt(*made);
        return made;
    }

    Handle<Group> addGroup(Vec2 position = {});
    Handle<Rect> addRect(Vec2 centre, Vec2 size, Paint fill = {}, double cornerRadius = 0);
    Handle<Circle> addCircle(Vec2 centre, double radius, Paint fill = {});
    Handle<Polygon> addPolygon(Vec2 position, std::vector<Vec2> corners, Paint fill = {});
    Handle<Line> addLine(std::vector<Vec2> points, double strokeWidth = 1, Colour colour = {});
    Handle<Text> addText(std::string text, Vec2 position, TextStyle style);
    /// Without a size, at the picture's natural one. A missing picture leaves an empty image.
    Handle<Image> addImage(PicturePtr picture, Vec2 centre = {}, std::optional<Vec2> size = {});
    Handle<Image> addImage(std::string_view file, Vec2 centre = {}, std::optional<Vec2> size = {});
    Handle<Sprite> addSprite(SheetPtr sheet, Sequence sequence);
    Handle<Emitter> addEmitter(std::string_view effectFile, Vec2 position = {});

    /// Moves an object here, on top; its x and y stay as they are. Ignores a removed one.
    void insert(const Handle<Node>& child);
    /// The same, with `below` children beneath it.
    void insert(std::size_t below, const Handle<Node>& child);
    /// The same, at its place by `z` among children that are in ascending `z`.
    void insertByDepth(const Handle<Node>& child);
    void sortByDepth();
    /// Removes all children, the last first.
    void clear();

    std::size_t numChildren() const { return slots.size() - gaps; }
    /// From 0 at the bottom; empty when there is none.
    Handle<Node> child(std::size_t index) const;
    /// A copy, so the children may change while it is walked.
    std::vector<Handle<Node>> children() const;

    std::optional<Box> localBounds() const override;
    Group* asGroup() final { return this; }

protected:
    void draw(Painter& painter, const Transform& toPixels, double opacity) override;

private:
    friend class Input;
    friend class Node;

    void adopt(Node& child);
    bool takeFromParent(const Handle<Node>& child);
    void attach(std::size_t below, Node& child);
    void detach(Node& child);
    /// Where the child stands, if it is found among those of its depth.
    std::optional<std::size_t> slotByDepth(const Node& child) const;
    void closeGaps() const;
    void renumber() const;

    /// A child that leaves only empties its slot, so that leaving a huge layer takes no time.
    mutable std::vector<Node*> slots;
    mutable std::size_t gaps = 0;
};

}  // namespace varnholt
