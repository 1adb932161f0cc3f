#pragma once

#include "platform/display/touch.h"
#include "platform/display/transform.h"
#include "platform/display/transition.h"
#include "platform/time/scope.h"

#include <cstdint>

namespace varnholt {

class Painter;

/// Lets an object show, and take touches, only where the picture is bright.
struct Mask {
    PicturePtr picture;
    /// Where the picture lies, in the object's own coordinates.
    Box box;
};

/// An object of the display tree. Make one with the `add` functions of its parent Group.
class Node : public Counted {
public:
    double x = 0;
    double y = 0;
    double xScale = 1;
    double yScale = 1;
    /// Degrees, clockwise.
    double rotation = 0;
    double alpha = 1;
    /// The depth key of `Group::insertByDepth`.
    double z = 0;
    bool isVisible = true;
    /// Takes touches even while it is invisible or at alpha 0.
    bool isHitTestable = false;
    /// Drawn with its origin on the nearest whole pixel of the window, wherever it stands, so that
    /// a move of it draws the same picture a whole number of pixels away.
    bool isOnWholePixels = false;

    Vec2 position() const { return {x, y}; }
    void setPosition(Vec2 position);
    void setScale(double scale) { xScale = yScale = scale; }

    Display& display() const { return *owner; }
    /// Null for the stage and for a removed object.
    Group* parent() const { return holder; }
    void toFront();
    void toBack();
    /// Its listeners, timers and transitions end at once; its memory goes with the frame.
    void remove() final;

    /// What it covers in its own coordinates. For a group: all that is in it, visible or not.
    virtual std::optional<Box> localBounds() const = 0;
    /// The same in its parent's coordinates, and on the screen.
    Box bounds() const;
    Box contentBounds() const;
    Transform transform() const;
    Transform contentTransform() const;
    Vec2 localToContent(Vec2 point) const { return contentTransform()(point); }
    Vec2 contentToLocal(Vec2 point) const { return contentTransform().inverse()(point); }

    /// Sets the listener; null takes it away. A group hears the touches on all that is in it.
    void onTouch(TouchHandler handler);
    /// A touch that ends about where it began is a tap too, whoever handled it as a touch.
    void onTap(TouchHandler handler);
    /// Hears the wheel while it, or something in it, is the topmost object that takes touches.
    void onWheel(WheelHandler handler);
    /// Lets no touch or tap through to what lies beneath.
    void swallowTouches();
    /// Whether it has a touch, tap or wheel listener of its own.
    bool listens() const;

    /// A null picture takes the mask away. Of nested masks only the innermost is drawn.
    void setMask(PicturePtr picture, Box box);
    /// Cuts off all outside `box`, which must stay upright on the screen.
    void setClip(std::optional<Box> box);
    const Mask* mask() const;
    const Box* clip() const;

    Task to(Transition transition);
    void cancelTransitions();
    /// For timers and listeners that shall end when the object is removed.
    Scope& scope();

    virtual Group* asGroup() { return nullptr; }

protected:
    explicit Node(Display& display);
    ~Node() override;

    /// Draws the object alone; `toPixels` and `opacity` include its own.
    virtual void draw(Painter& painter, const Transform& toPixels, double opacity) = 0;
    /// Whether a touch at this point of its own coordinates lands on it.
    virtual bool covers(Vec2 point) const;
    /// At the end of the frame of its removal: let go of all that may hold other objects. A widget
    /// drops the callbacks that it keeps here, or one that holds a handle would keep both alive.
    virtual void dispose();

private:
    friend class Display;
    friend class Emitter;
    friend class Group;
    friend class Input;
    friend class Painter;
    friend class Tracer;
    friend struct EndlessTransition;

    /// What few objects have, kept apart so that the many stay small.
    struct Extras;
    Extras& extras();
    void markRemoved();

    Display* owner;
    Group* holder = nullptr;
    /// Where it last stood among its parent's children.
    std::size_t slot = 0;
    /// It has a clip or a mask, so that the many without them are drawn without a look at `rare`.
    bool isCut = false;
    bool isGroup = false;
    /// It draws particles, which change in every frame while the rest stands still.
    bool isParticles = false;
    /// The transitions without end that move it, begun: it changes in every frame, as particles
    /// do.
    std::uint16_t endlessTransitions = 0;
    /// Drawn as particles are, over a picture of what lies beneath it.
    bool isLively() const { return isParticles || endlessTransitions > 0; }
    std::unique_ptr<Extras> rare;

    /// What it last drew into the window, by which the renderer tells what has changed there.
    struct Trace {
        /// Where its vertices, indices and drawing states lie among those of the frame, which the
        /// renderer keeps until the next one compares its own with them.
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        /// The first is the state in which its first index is drawn, which may have begun before.
        std::uint32_t firstBatch = 0;
        std::uint32_t batchCount = 0;
        /// In pixels, cut by its clips. Where its geometry is not kept, none: the renderer works
        /// them out from where that lay if it needs them.
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
        /// The window's frame in which it was drawn, and its place among the objects drawn then.
        std::uint32_t frame = 0;
        std::uint32_t order = 0;
        /// Where the renderer holds it among the objects that it has seen drawing, if it does.
        std::uint32_t slot = unheld;
        /// The renderer keeps the bounds of each of its triangles.
        bool hasFootprint = false;
        /// Its geometry is kept to compare with: not when it was drawn while the whole window was
        /// to be drawn again anyway, as in a pan.
        bool isKept = false;
        /// One of its drawing states reads the time, and so changes by itself.
        bool isTimed = false;
        /// It was drawn as particles are, and so is missing from the picture beneath them.
        bool isLively = false;

        static constexpr std::uint32_t unheld = ~std::uint32_t{0};
        Box box() const { return {left, top, right - left, bottom - top}; }
    };
    Trace drawn;
};

}  // namespace varnholt
