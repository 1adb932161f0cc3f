#pragma once

// The OpenGL state that the painter's parts draw with: the framebuffer drawn into, the programs
// and textures of a batch, the scissor, and the streams that hand the vertices and indices over.

#include "platform/display/bitmap.h"
#include "platform/render/batcher.h"
#include "platform/render/programs.h"

#include <array>
#include <span>

namespace varnholt {

/// A framebuffer with colour storage of its own.
struct Surface {
    /// The window has no alpha: the rasteriser blends into such a buffer a step apart, here and
    /// there, from one with alpha.
    /// A texture can be drawn from, as a layer of an array of one.
    Surface(int width, int height, bool hasAlpha = true, bool hasStencil = false,
            bool isTexture = false);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    /// From the bottom row up, as OpenGL reads it.
    Bitmap read() const;

    int width;
    int height;
    unsigned framebuffer = 0;
    unsigned storage = 0;
    unsigned texture = 0;
    unsigned stencil = 0;
};

/// Rows counted from the bottom, as OpenGL reads them from the window, turned round.
Bitmap upright(Bitmap bitmap);

class GlState {
public:
    GlState();
    ~GlState();
    GlState(const GlState&) = delete;
    GlState& operator=(const GlState&) = delete;

    /// What is drawn into from now on. The window's rows count from the bottom; a bitmap is read
    /// back from the top.
    void aimAt(unsigned framebuffer, int width, int height, bool isWindow, Millis now);
    unsigned framebuffer() const { return target; }
    /// Binds the framebuffer aimed at, over all of it, with the scissor on.
    void bindTarget();
    void apply(const DrawState& state);
    void scissorTo(const Box& box);
    /// Binds the stream after the last one, and fills it with these.
    void stream(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
    /// Of the indices in the stream, from `first` on.
    static void drawTriangles(std::size_t first, std::size_t count);

    Programs programs;

private:
    /// A vertex and an index buffer, whose storage is kept from one frame to the next: fresh
    /// storage in every frame costs the driver new pages to fill.
    struct Stream {
        unsigned vertexArray = 0;
        unsigned vertexBuffer = 0;
        unsigned indexBuffer = 0;
        std::size_t vertexBytes = 0;
        std::size_t indexBytes = 0;
    };
    static void fill(unsigned target, std::size_t& capacity, const void* data, std::size_t bytes);

    /// They take turns, so that a driver still reading the last one need not wait for it.
    std::array<Stream, 3> streams;
    std::size_t lastStream = 0;

    unsigned target = 0;
    int width = 0;
    int height = 0;
    bool isWindow = true;
    Millis now{0};
};

}  // namespace varnholt
