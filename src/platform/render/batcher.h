#pragma once

// The batcher: gathers a frame's vertices and indices into batches of one drawing state each, and
// keeps the last frame's, which the tracer compares with.

#include "platform/display/bitmap.h"
#include "platform/display/filter.h"
#include "platform/display/picture.h"
#include "platform/display/transform.h"
#include "platform/render/textures.h"

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace varnholt {

/// Top left, bottom left, bottom right, top right, in pixels.
using Quad = std::array<Vec2, 4>;
Quad cornersOf(const Box& box);
Quad cornersOf(const Box& box, const Transform& transform);

/// How a piece of geometry is coloured and mixed into the picture.
struct Material {
    /// Null is plain white.
    const Picture* picture = nullptr;
    Effect effect;
    Blend blend = Blend::Normal;
};

struct MeshPoint {
    /// In pixels.
    Vec2 position;
    /// From 0 to 1 across the picture, which repeats beyond.
    Vec2 uv;
    Colour colour;
};

/// As the shaders read it.
struct Vertex {
    float x, y;
    float s, t, layer;
    float u, v;
    Pixel colour;
    std::array<float, 4> parameters;
};

struct Masking {
    unsigned texture = 0;
    Transform pixelsToMask;
    friend bool operator==(const Masking&, const Masking&) = default;
};

/// What a batch is drawn with.
struct DrawState {
    unsigned texture = 0;
    const Filter* filter = nullptr;
    Blend blend = Blend::Normal;
    Box scissor;
    Masking masking;
    friend bool operator==(const DrawState&, const DrawState&) = default;
};

struct Batch {
    DrawState state;
    std::size_t firstIndex;
};

/// What all the vertices of one piece of geometry share.
struct Stamp {
    Stamp(const Residence& home, const Material& material);
    Vertex at(Vec2 position, Vec2 uv, Pixel colour) const;

    Box place;
    float layer;
    std::array<float, 4> parameters;
    bool isAdded;
};

/// The geometry of a frame, as far as it has gone, and that of the last frame drawn.
class Batcher {
public:
    /// Opens a batch unless the last one has the same state. Returns the index of the next vertex.
    std::uint32_t beginGeometry(const Residence& home, const Material& material, const Box& scissor,
                                const Masking& masking);
    Vec2 vertexAt(std::uint32_t index) const { return {vertices[index].x, vertices[index].y}; }
    /// Where the batch ends among the indices.
    std::size_t endOf(std::size_t batch) const {
        return batch + 1 < batches.size() ? batches[batch + 1].firstIndex : indices.size();
    }
    void clear();
    /// This frame's geometry becomes the last one's, and the next frame begins with none.
    void keepAsLast();

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    /// The last frame's, from its object at the tracer's `lastKeptFrom` on.
    std::vector<Vertex> lastVertices;
    std::vector<std::uint32_t> lastIndices;
    std::vector<Batch> lastBatches;
};

}  // namespace varnholt
