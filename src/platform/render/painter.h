#pragma once

#include "platform/display/display.h"
#include "platform/render/programs.h"
#include "platform/render/textures.h"

#include <span>

namespace varnholt {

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

/// Gathers what display objects draw into as few batches as their order allows, and hands those to
/// OpenGL at the end.
class Painter {
public:
    /// Top left, bottom left, bottom right, top right, in pixels.
    using Quad = std::array<Vec2, 4>;

    struct Canvas {
        int width = 0;
        int height = 0;
        Colour background;
        Transform contentToPixels;
        Millis now{0};
    };

    Painter();
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    void paintWindow(const Canvas& canvas, const Action& paint);
    Bitmap paintBitmap(const Canvas& canvas, const Action& paint);
    const RenderStats& stats() const { return lastStats; }

    // While painting:
    const Canvas& canvas() const { return target; }
    void drawNode(Node& node, const Transform& parentToPixels, double parentOpacity);
    /// As `drawNode`, with the node's own transform and opacity given.
    void drawInPlace(Node& node, const Transform& toPixels, double opacity);
    void drawQuad(const Quad& corners, const Material& material, const Paint& tint, double opacity);
    void drawMesh(std::span<const MeshPoint> points, std::span<const int> triangles,
                  const Material& material);
    /// The picture will soon be drawn at the size of this box of pixels, which is on the window or
    /// near it: then it is decoded ahead.
    void expect(const Picture& picture, const Box& box);
    /// At any time: the picture will be drawn this many pixels wide and high.
    void expect(const Picture& picture, Vec2 pixelSize);
    /// Whether anything within this box of pixels could be seen.
    bool shows(const Box& box) const { return box.overlaps(scissor); }

private:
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

    struct State {
        unsigned texture = 0;
        const Filter* filter = nullptr;
        Blend blend = Blend::Normal;
        Box scissor;
        Masking masking;
        friend bool operator==(const State&, const State&) = default;
    };

    struct Batch {
        State state;
        std::size_t firstIndex;
    };

    void paintInto(unsigned framebuffer, const Canvas& canvas, const Action& paint);
    /// What all the vertices of one piece of geometry share.
    struct Stamp {
        Stamp(const Residence& home, const Material& material);
        Vertex at(Vec2 position, Vec2 uv, Pixel colour) const;

        Box place;
        float layer;
        std::array<float, 4> parameters;
        bool isAdded;
    };

    /// Returns the index of the next vertex.
    std::uint32_t beginGeometry(const Residence& home, const Material& material);
    bool paintsWindow() const { return targetFramebuffer == 0; }
    void submit();
    void apply(const State& state);

    Textures textures;
    Programs programs;
    PicturePtr white;
    unsigned vertexArray = 0;
    std::array<unsigned, 2> buffers{};

    Canvas target;
    unsigned targetFramebuffer = 0;
    Box scissor;
    Masking masking;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    RenderStats lastStats;
};

/// The colour of a paint at (u, v), each from 0 to 1 across what it fills.
Colour colourAt(const Paint& paint, Vec2 uv, double opacity);
Painter::Quad cornersOf(const Box& box);
Painter::Quad cornersOf(const Box& box, const Transform& transform);

}  // namespace varnholt
