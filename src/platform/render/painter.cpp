#include "platform/render/painter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <ctime>

namespace varnholt {

namespace {

Millis threadTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

Vec2 between(Vec2 from, Vec2 to, double share) {
    return from + (to - from) * share;
}

Box boundsOf(const Painter::Quad& q) {
    const double left = std::min(std::min(q[0].x, q[1].x), std::min(q[2].x, q[3].x));
    const double right = std::max(std::max(q[0].x, q[1].x), std::max(q[2].x, q[3].x));
    const double top = std::min(std::min(q[0].y, q[1].y), std::min(q[2].y, q[3].y));
    const double bottom = std::max(std::max(q[0].y, q[1].y), std::max(q[2].y, q[3].y));
    return {left, top, right - left, bottom - top};
}

/// Screen pixels to a pixel of the picture, along the side that is stretched more.
double magnification(const Painter::Quad& corners, const Picture& picture) {
    const auto squared = [](Vec2 side) { return side.x * side.x + side.y * side.y; };
    return std::sqrt(std::max(squared((corners[3] - corners[0]) * (1.0 / picture.pixelWidth())),
                              squared((corners[1] - corners[0]) * (1.0 / picture.pixelHeight()))));
}

Box onWholePixels(const Box& box) {
    const double x = std::round(box.x);
    const double y = std::round(box.y);
    return {x, y, std::round(box.right()) - x, std::round(box.bottom()) - y};
}

const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

Colour colourAt(const Paint& paint, Vec2 uv, double opacity) {
    const double t = std::clamp(paint.direction == Paint::Direction::Down ? uv.y : uv.x, 0.0, 1.0);
    const Colour& from = paint.from;
    const Colour& to = paint.to;
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, (from.a + (to.a - from.a) * t) * opacity};
}

Painter::Quad cornersOf(const Box& box) {
    return {Vec2{box.x, box.y}, Vec2{box.x, box.bottom()}, Vec2{box.right(), box.bottom()},
            Vec2{box.right(), box.y}};
}

Painter::Quad cornersOf(const Box& box, const Transform& transform) {
    return {transform({box.x, box.y}), transform({box.x, box.bottom()}),
            transform({box.right(), box.bottom()}), transform({box.right(), box.y})};
}

Painter::Painter()
    : textures([this] { submit(); }), white(Picture::of(Bitmap(1, 1, {255, 255, 255, 255}))) {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(2, buffers.data());
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);

    GLuint location = 0;
    const auto attribute = [&](GLint size, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, size, type, type != GL_FLOAT, sizeof(Vertex),
                              bufferOffset(offset));
    };
    attribute(2, GL_FLOAT, offsetof(Vertex, x));
    attribute(3, GL_FLOAT, offsetof(Vertex, s));
    attribute(2, GL_FLOAT, offsetof(Vertex, u));
    attribute(4, GL_UNSIGNED_BYTE, offsetof(Vertex, colour));
    attribute(4, GL_FLOAT, offsetof(Vertex, parameters));
    glEnable(GL_BLEND);
}

Painter::~Painter() {
    glDeleteBuffers(2, buffers.data());
    glDeleteVertexArrays(1, &vertexArray);
}

Painter::Stamp::Stamp(const Residence& home, const Material& material)
    : place(home.place), layer(static_cast<float>(home.layer)),
      parameters{static_cast<float>(material.effect.parameters[0]),
                 static_cast<float>(material.effect.parameters[1]),
                 static_cast<float>(material.effect.parameters[2]),
                 static_cast<float>(material.effect.parameters[3])},
      isAdded(material.blend == Blend::Add) {}

Painter::Vertex Painter::Stamp::at(Vec2 position, Vec2 uv, Pixel colour) const {
    // A premultiplied colour that covers nothing is simply added, within the same batch.
    if (isAdded)
        colour.a = 0;
    const auto f = [](double value) { return static_cast<float>(value); };
    return {f(position.x),
            f(position.y),
            f(place.x + uv.x * place.width),
            f(place.y + uv.y * place.height),
            layer,
            f(uv.x),
            f(uv.y),
            colour,
            parameters};
}

void Painter::paintWindow(const Canvas& canvas, const Action& paint) {
    paintInto(0, canvas, paint);
}

Bitmap Painter::paintBitmap(const Canvas& canvas, const Action& paint) {
    GLuint framebuffer = 0;
    GLuint storage = 0;
    glGenRenderbuffers(1, &storage);
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, canvas.width, canvas.height);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage);

    paintInto(framebuffer, canvas, paint);
    Bitmap bitmap(canvas.width, canvas.height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, canvas.width, canvas.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.data());

    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &storage);
    return bitmap;
}

void Painter::paintInto(unsigned framebuffer, const Canvas& canvas, const Action& paint) {
    target = canvas;
    targetFramebuffer = framebuffer;
    scissor = {0, 0, static_cast<double>(canvas.width), static_cast<double>(canvas.height)};
    masking = {};
    lastStats = {};
    textures.beginPicture(canvas.now);

    const Colour& back = canvas.background;
    const std::array<GLfloat, 4> clear{
        static_cast<float>(back.r * back.a), static_cast<float>(back.g * back.a),
        static_cast<float>(back.b * back.a), static_cast<float>(back.a)};
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glClearBufferfv(GL_COLOR, 0, clear.data());

    const Millis start = threadTime();
    paint();
    lastStats.ownTime = threadTime() - start;
    submit();
    lastStats.textureBytes = textures.bytes();
    lastStats.textures = textures.count();
}

void Painter::drawNode(Node& node, const Transform& parentToPixels, double parentOpacity) {
    if (node.isVisible && node.alpha > 0)
        drawInPlace(node, parentToPixels * node.transform(),
                    parentOpacity * std::min(node.alpha, 1.0));
}

void Painter::drawInPlace(Node& node, const Transform& toPixels, double opacity) {
    if (!node.isCut) {
        node.draw(*this, toPixels, opacity);
        return;
    }
    const Box* clip = node.clip();
    const Mask* mask = node.mask();
    if (!clip && !mask) {
        node.draw(*this, toPixels, opacity);
        return;
    }
    if (mask && !shows(toPixels.around(mask->box)))
        return;

    const Box outerScissor = scissor;
    const Masking outerMasking = masking;
    if (clip)
        scissor = intersect(scissor, onWholePixels(toPixels.around(*clip)));
    if (mask) {
        const Box& box = mask->box;
        const Transform maskToLocal{box.width, 0, 0, box.height, box.x, box.y};
        masking = {textures.alone(*mask->picture).texture, (toPixels * maskToLocal).inverse()};
    }
    if (scissor.width > 0 && scissor.height > 0)
        node.draw(*this, toPixels, opacity);
    scissor = outerScissor;
    masking = outerMasking;
}

void Painter::drawQuad(const Quad& corners, const Material& material, const Paint& tint,
                       double opacity) {
    const Box area = boundsOf(corners);
    if (!shows(area))
        return;
    // What is only just sliding into the window may come a frame late, rather than stall it.
    const bool isEntering = !scissor.contains(area.centre());
    const MakeDo makeDo = !paintsWindow() ? MakeDo::Never
                          : isEntering    ? MakeDo::WithOtherSizeOrNothing
                                          : MakeDo::WithOtherSize;
    const Picture& picture = material.picture ? *material.picture : *white;
    const Residence& home =
        material.effect && material.effect.filter->looksElsewhere
            ? textures.alone(picture)
            : textures.fitting(picture, magnification(corners, picture), makeDo);
    if (home.inked.width == 0)
        return;

    const std::uint32_t first = beginGeometry(home, material);
    const Stamp stamp(home, material);
    const bool isEven = tint.from == tint.to;
    const Pixel even = Pixel::of(tint.from.withAlpha(tint.from.a * opacity));
    for (const Vec2 uv : cornersOf(home.inked)) {
        const Vec2 position = between(between(corners[0], corners[3], uv.x),
                                      between(corners[1], corners[2], uv.x), uv.y);
        vertices.push_back(
            stamp.at(position, uv, isEven ? even : Pixel::of(colourAt(tint, uv, opacity))));
    }
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Painter::expect(const Picture& picture, const Box& box) {
    const double reach = target.height / 2.0;
    if (paintsWindow() &&
        shows({box.x - reach, box.y - reach, box.width + 2 * reach, box.height + 2 * reach}))
        expect(picture, Vec2{box.width, box.height});
}

void Painter::expect(const Picture& picture, Vec2 pixelSize) {
    textures.expect(
        picture, std::max(pixelSize.x / picture.pixelWidth(), pixelSize.y / picture.pixelHeight()));
}

void Painter::drawMesh(std::span<const MeshPoint> points, std::span<const int> triangles,
                       const Material& material) {
    const Residence& home =
        material.picture ? textures.alone(*material.picture) : textures.fitting(*white, 1);
    const std::uint32_t first = beginGeometry(home, material);
    const Stamp stamp(home, material);
    for (const MeshPoint& point : points)
        vertices.push_back(stamp.at(point.position, point.uv, Pixel::of(point.colour)));
    for (const int corner : triangles)
        indices.push_back(first + corner);
}

std::uint32_t Painter::beginGeometry(const Residence& home, const Material& material) {
    const State state{home.texture, material.effect.filter,
                      material.blend == Blend::Add ? Blend::Normal : material.blend, scissor,
                      masking};
    if (batches.empty() || !(batches.back().state == state))
        batches.push_back({state, indices.size()});
    return static_cast<std::uint32_t>(vertices.size());
}

void Painter::submit() {
    glBindFramebuffer(GL_FRAMEBUFFER, targetFramebuffer);
    glViewport(0, 0, target.width, target.height);
    glEnable(GL_SCISSOR_TEST);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STREAM_DRAW);

    for (std::size_t i = 0; i < batches.size(); ++i) {
        const std::size_t first = batches[i].firstIndex;
        const std::size_t end = i + 1 < batches.size() ? batches[i + 1].firstIndex : indices.size();
        apply(batches[i].state);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - first), GL_UNSIGNED_INT,
                       bufferOffset(first * sizeof(std::uint32_t)));
    }
    lastStats.drawCalls += static_cast<int>(batches.size());
    lastStats.triangles += static_cast<int>(indices.size() / 3);
    vertices.clear();
    indices.clear();
    batches.clear();
}

void Painter::apply(const State& state) {
    // The window's rows count from the bottom; a bitmap is read back from the top.
    const bool isWindow = paintsWindow();
    const double flip = isWindow ? -1 : 1;
    programs.use(state.filter,
                 {.pixelsToClip = {2.0 / target.width, 0, 0, flip * 2 / target.height, -1, -flip},
                  .pixelsToMask = state.masking.texture ? &state.masking.pixelsToMask : nullptr,
                  .seconds = target.now / 1s});

    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D_ARRAY, state.masking.texture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D_ARRAY, state.texture);

    const Box& box = state.scissor;
    glScissor(static_cast<GLint>(box.x),
              static_cast<GLint>(isWindow ? target.height - box.bottom() : box.y),
              static_cast<GLsizei>(box.width), static_cast<GLsizei>(box.height));

    if (state.blend == Blend::Screen)
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
    else
        glBlendFunc(state.blend == Blend::Multiply ? GL_DST_COLOR : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace varnholt
