#pragma once

// The tracer: follows each object's print from frame to frame (where its geometry lay, in which
// order, whether it drew the same) and turns what moved, changed or left into damage.

#include "platform/display/node.h"
#include "platform/render/batcher.h"
#include "platform/render/cells.h"
#include "platform/render/damage.h"
#include "platform/render/programs.h"

#include <cstdint>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

namespace varnholt {

/// The indices that an object drew in this frame, with its bounds on the screen.
struct DrawnSpan {
    std::size_t first;
    std::size_t end;
    float left, top, right, bottom;
};

/// The indices that an object of particles drew in this frame, with the key of the object.
struct ParticleSpan {
    std::size_t first;
    std::size_t end;
    std::uint32_t key;
};

/// A quad of a turned round picture, with the bounds of its ink: its pixels change only within.
struct InkedQuad {
    std::size_t firstVertex;
    Box within;
};

class Tracer {
public:
    Tracer(const Batcher& batcher, Programs& programs) : batch(batcher), programs(programs) {}

    /// Where the frame's geometry stood before an object drew.
    struct Start {
        std::size_t firstVertex;
        std::size_t firstIndex;
        std::size_t firstBatch;
        int submits;
        std::size_t firstInked;
    };

    /// Of a frame in the window of this many pixels.
    void beginFrame(int width, int height, Millis now);
    Start start() const {
        return {batch.vertices.size(), batch.indices.size(), batch.batches.size(), submits,
                inkedQuads.size()};
    }
    /// After the object drew from `start` on within `clip`: notes in the damage where it differs
    /// from the last frame.
    void trace(Node& node, const Start& start, const Box& clip);
    /// Once all is drawn: adds what was drawn in the last frame and not in this one, and what has
    /// changed places. Returns whether anything changed places, before or after particles.
    bool endWalk();
    /// The geometry gathered so far is drawn, for the window (which is then drawn whole) or not.
    void drawing(bool isWindow) {
        ++submits;
        if (isWindow)
            windowDamage.addAll();
    }
    /// The geometry gathered so far was let go of: the next frame has none of it to compare with.
    void letGo(bool isWindow);
    void noteInked(std::size_t firstVertex, const Box& within) {
        inkedQuads.push_back({firstVertex, within});
    }
    void clearInked() { inkedQuads.clear(); }
    /// The frame's geometry becomes the last one's.
    void keepAsLast() { lastKeptFrom = keptFrom; }
    /// Lets go of the objects that it remembers having drawn.
    void forget();

    std::uint32_t frameCount() const { return frame; }
    /// The cells of the window of the frame.
    CellGrid grid() const { return {width, height}; }
    /// Where the window changed.
    Damage& damage() { return windowDamage; }
    const Damage& damage() const { return windowDamage; }
    /// What changed of all but the particles, and for each of its boxes and triangles the number
    /// of objects of particles drawn before it.
    const Damage& otherDamage() const { return others; }
    const std::vector<std::uint32_t>& otherBoxesAfter() const { return boxesAfter; }
    const std::vector<std::uint32_t>& otherTrianglesAfter() const { return trianglesAfter; }
    /// The objects of particles in the order drawn.
    const std::vector<ParticleSpan>& particleSpans() const { return particles; }
    /// The objects drawn between the indices `from` and `to` whose bounds reach no cell set in
    /// `owned` (a bit a cell, in rows of whole words): none of their triangles need be looked at.
    std::vector<std::pair<std::size_t, std::size_t>>
    spansReachingNone(const std::vector<std::uint64_t>& owned, const CellGrid& grid,
                      std::size_t from, std::size_t to) const;

private:
    /// The same, once the damage is whole: the object keeps only where its geometry lies, and the
    /// next frame takes it as changed. `isCut` tells that a part of it was drawn already.
    void traceCovered(Node& node, const Start& start, bool isCut);
    /// Its print in this frame, and whether it drew the same as in the last.
    std::pair<Node::Trace, bool> printOf(const Node& node, const Start& start, const Box& clip,
                                         std::span<const InkedQuad> inked);
    /// Notes where an object drawn in the last frame too has changed.
    void compareWithLast(Node& node, Node::Trace& now, bool isAsBefore, bool isLively,
                         const Start& start, const Box& clip, std::span<const InkedQuad> inked);
    /// Gives an object that draws something a slot among those held, or marks its own as drawn
    /// in this frame.
    void hold(Node& node, bool drawsSomething);
    /// Its box on the screen in the last frame, worked out from that frame's geometry where it
    /// kept only where that lay.
    Box lastBox(const Node::Trace& trace) const;
    /// Of these vertices, cut by a clip, on whole pixels.
    static Box boundsOnPixels(std::span<const Vertex> drawn, const Box& cut);
    /// Where the object's geometry lies among the frame's, which it drew from these on.
    Node::Trace placeOf(const Start& start) const;
    /// Whether the object draws the same vertices, indices and states as in the last frame.
    bool isDrawnAsBefore(const Node::Trace& last, const Node::Trace& now);
    /// Its bounds on the screen, cut by the clips.
    void bound(Node::Trace& trace, const Box& clip) const;
    bool readsTime(const Node::Trace& trace);
    /// Narrows its bounds to where the ink of its pictures lies, when they are all it drew.
    static void cutToInk(Node::Trace& trace, std::span<const InkedQuad> inked, const Box& clip);
    void addWhereItWas(const Node& node);
    /// `isWhole` tells whether all its geometry is still at hand. Returns whether it keeps the
    /// bounds of each triangle.
    bool addWhereItIs(const Node& node, const Node::Trace& now, std::size_t firstIndex,
                      bool isWhole, std::span<const InkedQuad> inked, const Box& clip);
    /// It changes by itself, but only on its own triangles.
    void addTriangles(std::size_t firstIndex, const Box& clip, bool isLively);
    /// Adds the objects that have changed places, but nothing else, since the last frame.
    void addReordered();
    /// Adds to the window's damage, and to that of the picture beneath unless the object that is
    /// traced draws particles.
    void addDamage(const Box& box);
    void placeOtherDamage();
    Box windowBox() const {
        return {0, 0, static_cast<double>(width), static_cast<double>(height)};
    }

    const Batcher& batch;
    Programs& programs;
    int width = 0;
    int height = 0;

    Damage windowDamage;
    Damage others;
    std::vector<std::uint32_t> boxesAfter;
    std::vector<std::uint32_t> trianglesAfter;
    /// Counts the frames drawn into the window, from 1, and the objects drawn in this one.
    std::uint32_t frame = 0;
    std::uint32_t order = 0;
    /// Counts the times that gathered geometry was drawn: an object that saw one while it drew
    /// has a part of it drawn already.
    int submits = 0;
    /// The highest place in the last frame of the objects so far drawn in this one and in that.
    std::uint32_t highestBefore = 0;
    Millis keptTime{-1};
    bool isTimeMoving = false;
    bool isWalking = false;
    /// The objects drawn the same as in the last frame, with their places in it.
    struct Unchanged {
        std::uint32_t order;
        Box box;
    };
    std::vector<Unchanged> unchanged;
    /// Of the objects of many triangles that changed in the last frame: each triangle's bounds.
    std::unordered_map<const Node*, std::vector<Box>> footprints;
    bool isReordered = false;
    /// The objects that drew something into the window, each in its own slot while it goes on
    /// being drawn, with the last frame in which it was: so that finding those not drawn any more
    /// need not visit every object.
    std::vector<Handle<Node>> held;
    std::vector<std::uint32_t> heldFrame;
    std::vector<std::uint32_t> freeSlots;
    /// For each slot of `held`: a key of its own for the object that holds it, never used again.
    std::vector<std::uint32_t> heldKeys;
    std::uint32_t lastKey = 0;

    std::vector<ParticleSpan> particles;
    std::vector<DrawnSpan> drawnSpans;
    bool isTracingParticles = false;
    /// The quads of turned round pictures drawn so far in the frame's traced objects.
    std::vector<InkedQuad> inkedQuads;
    /// Something that was drawn after particles in the last frame is drawn before them now.
    bool isParticleReordered = false;

    /// The geometry of the last frame is kept from its object at `lastKeptFrom` on: what was
    /// gathered before is gone when the atlas made room halfway through it. `keptFrom` is the
    /// same of this frame, as far as it has gone.
    std::uint32_t lastKeptFrom = 0;
    std::uint32_t keptFrom = 0;
    /// A batch of this frame and one of the last whose states were found the same: most objects
    /// go on in the batch of the one before them.
    static constexpr std::pair noBatches{~std::size_t{0}, ~std::size_t{0}};
    std::pair<std::size_t, std::size_t> sameBatches = noBatches;
};

}  // namespace varnholt
