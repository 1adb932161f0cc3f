/*
 * Wraps the OpenGL objects and state for drawing batches of triangles. A Surface owns a
 * framebuffer and what is attached to it; GlState owns three vertex and index streams and
 * remembers the target aimed at. A draw needs the target set by aimAt and bound by bindTarget, its
 * vertices handed over by stream, and its programs, textures, scissor and blending set by apply,
 * before drawTriangles reads the bound indices. Both types make and delete OpenGL objects, so a
 * context must be current over their whole life.
 */
#include "platform/render/glstate.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>

namespace varnholt {

namespace {

const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

Surface::Surface(int width, int height, bool hasAlpha, bool hasStencil, bool isTexture)
    : width(width), height(height) {
    const GLenum format = hasAlpha ? GL_RGBA8 : GL_RGB8;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (isTexture) {
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
        // An array with a single layer, so that `apply` can bind it to the target it uses for
        // textures.
        glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, format, width, height, 1);
        // Pixel for pixel.
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, texture, 0, 0);
    } else {
        glGenRenderbuffers(1, &storage);
        glBindRenderbuffer(GL_RENDERBUFFER, storage);
        glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage);
    }
    if (hasStencil) {
        glGenRenderbuffers(1, &stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  stencil);
    }
}

Surface::~Surface() {
    glDeleteFramebuffers(1, &framebuffer);
    if (storage)
        glDeleteRenderbuffers(1, &storage);
    if (texture)
        glDeleteTextures(1, &texture);
    if (stencil)
        glDeleteRenderbuffers(1, &stencil);
}

Bitmap Surface::read() const {
    Bitmap bitmap(width, height);
    // This stays bound afterwards, so bindTarget has to come before any further drawing into the
    // target.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.data());
    return bitmap;
}

Bitmap upright(Bitmap bitmap) {
    const auto rowBytes = static_cast<std::size_t>(bitmap.width()) * 4;
    auto* bytes = reinterpret_cast<unsigned char*>(bitmap.data());
    std::vector<unsigned char> row(rowBytes);
    // The middle row of an odd height stays put: with 3 rows, 0 and 2 change places.
    for (int top = 0, bottom = bitmap.height() - 1; top < bottom; ++top, --bottom) {
        unsigned char* upper = bytes + top * rowBytes;
        unsigned char* lower = bytes + bottom * rowBytes;
        std::memcpy(row.data(), upper, rowBytes);
        std::memcpy(upper, lower, rowBytes);
        std::memcpy(lower, row.data(), rowBytes);
    }
    return bitmap;
}

GlState::GlState() {
    for (Stream& stream : streams) {
        glGenVertexArrays(1, &stream.vertexArray);
        glGenBuffers(1, &stream.vertexBuffer);
        glGenBuffers(1, &stream.indexBuffer);
        glBindVertexArray(stream.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, stream.vertexBuffer);
        // The vertex array remembers this binding but not that of GL_ARRAY_BUFFER, which is why
        // `stream` binds the vertex buffer again before filling it.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, stream.indexBuffer);

        GLuint location = 0;
        const auto attribute = [&](GLint size, GLenum type, std::size_t offset) {
            glEnableVertexAttribArray(location);
            // Bytes are normalised, so that 255 arrives as 1. Locations count up from 0 in the
            // order of the calls below.
            glVertexAttribPointer(location++, size, type, type != GL_FLOAT, sizeof(Vertex),
                                  bufferOffset(offset));
        };
        attribute(2, GL_FLOAT, offsetof(Vertex, x));
        attribute(3, GL_FLOAT, offsetof(Vertex, s));
        attribute(2, GL_FLOAT, offsetof(Vertex, u));
        attribute(4, GL_UNSIGNED_BYTE, offsetof(Vertex, colour));
        attribute(4, GL_FLOAT, offsetof(Vertex, parameters));
    }
    glEnable(GL_BLEND);
}

GlState::~GlState() {
    for (const Stream& stream : streams) {
        glDeleteBuffers(1, &stream.vertexBuffer);
        glDeleteBuffers(1, &stream.indexBuffer);
        glDeleteVertexArrays(1, &stream.vertexArray);
    }
}

void GlState::aimAt(unsigned framebuffer, int pixelWidth, int pixelHeight, bool isInWindow,
                    Millis time) {
    target = framebuffer;
    width = pixelWidth;
    height = pixelHeight;
    isWindow = isInWindow;
    now = time;
}

void GlState::bindTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, width, height);
    glEnable(GL_SCISSOR_TEST);
}

void GlState::stream(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    lastStream = (lastStream + 1) % streams.size();
    Stream& next = streams[lastStream];
    glBindVertexArray(next.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, next.vertexBuffer);
    fill(GL_ARRAY_BUFFER, next.vertexBytes, vertices.data(), vertices.size_bytes());
    fill(GL_ELEMENT_ARRAY_BUFFER, next.indexBytes, indices.data(), indices.size_bytes());
}

void GlState::fill(unsigned target, std::size_t& capacity, const void* data, std::size_t bytes) {
    // For example, 1000 bytes in a buffer without storage make room for 1500, and 1600 after that
    // make room for 3000.
    if (bytes > capacity) {
        // With room to grow, so that a frame a little larger than the last keeps the storage.
        capacity = std::max(bytes + bytes / 2, 2 * capacity);
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    }
    if (bytes > 0)
        glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

void GlState::drawTriangles(std::size_t first, std::size_t count) {
    // Reads from the index buffer that `stream` bound last; `first` becomes an offset in bytes, 4
    // to an index.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   bufferOffset(first * sizeof(std::uint32_t)));
}

void GlState::scissorTo(const Box& box) {
    // OpenGL counts scissor rows from the bottom: in a window 600 high, a box from 100 to 150
    // starts at 450. Fractions of a pixel are cut off.
    glScissor(static_cast<GLint>(box.x),
              static_cast<GLint>(isWindow ? height - box.bottom() : box.y),
              static_cast<GLsizei>(box.width), static_cast<GLsizei>(box.height));
}

void GlState::apply(const DrawState& state) {
    const double flip = isWindow ? -1 : 1;
    // Pixels from 0 to the width map to -1 to 1. In the window y 0 becomes 1, the top; in a bitmap
    // it becomes -1, the row that is read back first.
    programs.use(state.filter,
                 {.pixelsToClip = {2.0 / width, 0, 0, flip * 2 / height, -1, -flip},
                  .pixelsToMask = state.masking.texture ? &state.masking.pixelsToMask : nullptr,
                  .seconds = now / 1s});

    // The mask goes to unit 1 and the picture to unit 0, which is chosen last and so stays active
    // for later texture calls.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D_ARRAY, state.masking.texture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D_ARRAY, state.texture);

    scissorTo(state.scissor);

    // The colours count as already multiplied by their alpha. Over 0.5, an opaque 0.5 gives 0.75
    // with Screen, 0.25 with Multiply and 0.5 otherwise.
    if (state.blend == Blend::Screen)
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
    else
        glBlendFunc(state.blend == Blend::Multiply ? GL_DST_COLOR : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace varnholt
