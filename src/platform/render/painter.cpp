#include "platform/render/painter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <limits>
#include <numbers>
#include <numeric>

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

/// Where a picture drawn on these corners can change pixels, when its ink lies within `reach`
/// times the ellipse inscribed in it: none unless the corners are turned, where that is less
/// than their bounds.
std::optional<Box> inkedWithin(const Painter::Quad& corners, float reach) {
    const bool isUpright = (corners[0].x == corners[1].x && corners[0].y == corners[3].y) ||
                           (corners[0].y == corners[1].y && corners[0].x == corners[3].x);
    if (isUpright || reach >= std::numbers::sqrt2)
        return std::nullopt;
    // A transform's corners lie on a parallelogram, whose sides map the ellipse's axes.
    const Vec2 across = corners[3] - corners[0];
    const Vec2 down = corners[1] - corners[0];
    const Vec2 centre = between(corners[0], corners[2], 0.5);
    if ((centre - between(corners[1], corners[3], 0.5)).length() > 1e-6 * (across.length() + 1))
        return std::nullopt;
    // Half a pixel for the rasteriser's rounding of where each pixel samples, and more.
    const double halfWidth = 0.5 * reach * std::hypot(across.x, down.x) + 1;
    const double halfHeight = 0.5 * reach * std::hypot(across.y, down.y) + 1;
    return Box{centre.x - halfWidth, centre.y - halfHeight, 2 * halfWidth, 2 * halfHeight};
}

const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

/// Each box costs a pass over the frame's triangles and a draw call for each batch in it.
constexpr std::size_t mostBoxes = 64;
/// The share of the boxes' pixels that changed, from which the stencil would save too little to
/// pay for its marks and its test in every pixel drawn.
constexpr double stencilledBelow = 0.9;

/// Rows counted from the bottom, as OpenGL reads them from the window, turned round.
Bitmap upright(Bitmap bitmap) {
    const auto rowBytes = static_cast<std::size_t>(bitmap.width()) * 4;
    auto* bytes = reinterpret_cast<unsigned char*>(bitmap.data());
    std::vector<unsigned char> row(rowBytes);
    for (int top = 0, bottom = bitmap.height() - 1; top < bottom; ++top, --bottom) {
        unsigned char* upper = bytes + top * rowBytes;
        unsigned char* lower = bytes + bottom * rowBytes;
        std::memcpy(row.data(), upper, rowBytes);
        std::memcpy(upper, lower, rowBytes);
        std::memcpy(lower, row.data(), rowBytes);
    }
    return bitmap;
}

/// Of the cells of `Damage`.
struct CellRange {
    int firstColumn = 0;
    int lastColumn = -1;
    int firstRow = 0;
    int lastRow = -1;
};

/// Rows of a bit a cell, 64 columns a word: whether any bit is set within the range.
bool reachesAny(const std::vector<std::uint64_t>& bits, int words, const CellRange& range) {
    if (range.firstColumn > range.lastColumn || range.firstRow > range.lastRow)
        return false;
    for (int word = range.firstColumn / 64; word <= range.lastColumn / 64; ++word) {
        const int low = std::max(range.firstColumn - word * 64, 0);
        const int high = std::min(range.lastColumn - word * 64, 63);
        const std::uint64_t span = (~std::uint64_t{0} >> (63 - high)) & (~std::uint64_t{0} << low);
        for (int row = range.firstRow; row <= range.lastRow; ++row)
            if (bits[static_cast<std::size_t>(row) * words + word] & span)
                return true;
    }
    return false;
}

/// Whether a triangle may cover a pixel of the box: not where the box, grown by a pixel, lies
/// wholly beyond one of its sides, which no rounding of the rasteriser's can bring within. For
/// triangles no wider or taller than the window: the rasteriser's rounding of far larger ones is
/// its own.
template <class Vertex>
bool mayCover(const Vertex& a, const Vertex& b, const Vertex& c, const Box& box) {
    const double turn =
        (double{b.x} - a.x) * (double{c.y} - a.y) - (double{b.y} - a.y) * (double{c.x} - a.x);
    const double left = box.x - 1;
    const double top = box.y - 1;
    const double right = box.right() + 1;
    const double bottom = box.bottom() + 1;
    // Within, a point lies on the side of each edge that the third corner lies on.
    const auto isBeyond = [&](const Vertex& from, const Vertex& to) {
        const auto inward = [&](double x, double y) {
            return ((double{to.x} - from.x) * (y - from.y) -
                    (double{to.y} - from.y) * (x - from.x)) *
                   turn;
        };
        return inward(left, top) < 0 && inward(right, top) < 0 && inward(left, bottom) < 0 &&
               inward(right, bottom) < 0;
    };
    return turn == 0 || !(isBeyond(a, b) || isBeyond(b, c) || isBeyond(c, a));
}

}  // namespace

/// A framebuffer with colour storage of its own.
struct Painter::Surface {
    /// The window has no alpha: the rasteriser blends into such a buffer a step apart, here and
    /// there, from one with alpha.
    /// A texture can be drawn from, as a layer of an array of one.
    Surface(int width, int height, bool hasAlpha = true, bool hasStencil = false,
            bool isTexture = false)
        : width(width), height(height) {
        const GLenum format = hasAlpha ? GL_RGBA8 : GL_RGB8;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        if (isTexture) {
            glGenTextures(1, &texture);
            glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
            glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, format, width, height, 1);
            // Pixel for pixel.
            glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, texture, 0, 0);
        } else {
            glGenRenderbuffers(1, &storage);
            glBindRenderbuffer(GL_RENDERBUFFER, storage);
            glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                      storage);
        }
        if (hasStencil) {
            glGenRenderbuffers(1, &stencil);
            glBindRenderbuffer(GL_RENDERBUFFER, stencil);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                      stencil);
        }
    }
    ~Surface() {
        glDeleteFramebuffers(1, &framebuffer);
        if (storage)
            glDeleteRenderbuffers(1, &storage);
        if (texture)
            glDeleteTextures(1, &texture);
        if (stencil)
            glDeleteRenderbuffers(1, &stencil);
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    Bitmap read() const {
        Bitmap bitmap(width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.data());
        return bitmap;
    }

    int width;
    int height;
    GLuint framebuffer = 0;
    GLuint storage = 0;
    GLuint texture = 0;
    GLuint stencil = 0;
};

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
    for (Stream& stream : streams) {
        glGenVertexArrays(1, &stream.vertexArray);
        glGenBuffers(1, &stream.vertexBuffer);
        glGenBuffers(1, &stream.indexBuffer);
        glBindVertexArray(stream.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, stream.vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, stream.indexBuffer);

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
    }
    glEnable(GL_BLEND);
}

Painter::~Painter() {
    forget();
    kept.reset();
    beneath.reset();
    for (const Stream& stream : streams) {
        glDeleteBuffers(1, &stream.vertexBuffer);
        glDeleteBuffers(1, &stream.indexBuffer);
        glDeleteVertexArrays(1, &stream.vertexArray);
    }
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

void Painter::setWindowKeepsPicture(bool isKept) {
    isWindowKept = isKept;
    kept.reset();
    beneath.reset();
    isKeptWhole = false;
}

bool Painter::paintWindow(const Canvas& canvas, const Action& paint) {
    if (keptWidth != canvas.width || keptHeight != canvas.height)
        isKeptWhole = false;
    keptWidth = canvas.width;
    keptHeight = canvas.height;
    if (!isWindowKept && (!kept || kept->width != canvas.width || kept->height != canvas.height))
        kept = std::make_unique<Surface>(canvas.width, canvas.height, false, true);
    if (!(keptBackground == canvas.background))
        isKeptWhole = false;
    begin(isWindowKept ? 0 : kept->framebuffer, canvas, Aim::Window);
    changed.clear();
    damage.reset(canvas.width, canvas.height);
    otherDamage.reset(canvas.width, canvas.height);
    otherBoxesAfter.clear();
    otherTrianglesAfter.clear();
    particleSpans.clear();
    drawnSpans.clear();
    isParticleReordered = false;
    ++frame;
    order = 0;
    keptFrom = 0;
    sameBatches = noBatches;
    highestBefore = 0;
    isTimeMoving = std::exchange(keptTime, canvas.now) != canvas.now;
    textures.beginPicture(canvas.now);

    const Millis start = threadTime();
    isWalking = true;
    // Making room for it in the atlas draws the frame whole.
    blank = &textures.fitting(*white, 1);
    paint();
    isWalking = false;
    // What was drawn the last time and not now has gone, or is hidden, or has left the window.
    for (std::uint32_t slot = 0; slot < held.size(); ++slot) {
        // A removed object is held too, and is false.
        if (heldFrame[slot] == frame || held[slot] == Handle<Node>())
            continue;
        Node& node = *held[slot];
        isTracingParticles = node.drawn.isLively;
        addWhereItWas(node);
        isTracingParticles = false;
        if (node.drawn.hasFootprint)
            footprints.erase(&node);
        node.drawn.hasFootprint = false;
        node.drawn.slot = Node::Trace::unheld;
        held[slot] = nullptr;
        freeSlots.push_back(slot);
    }
    const bool isReorderedNow = std::exchange(isReordered, false) || isParticleReordered;
    if (isReorderedNow)
        addReordered();
    unchanged.clear();
    lastStats.ownTime = threadTime() - start;

    const bool isChanged = !damage.isEmpty() || !isKeptWhole;
    const Box window{0, 0, static_cast<double>(canvas.width), static_cast<double>(canvas.height)};
    if (!isKeptWhole || damage.isCovered()) {
        // All of it, as in a pan, without sorting the triangles into boxes. Into the kept picture,
        // and never into a window that keeps none, whose buffer the rasteriser blends into two
        // steps apart here and there: the frames after it, drawn into the kept one, would show
        // that as a change.
        drawGathered();
        // A new picture, of a new size, may hold any marks: the next frame that marks clears them.
        if (!isKeptWhole)
            isStencilKnown = false;
        // The picture beneath the particles is drawn again where it is needed once the frames
        // are still again, rather than in every frame of a pan.
        std::ranges::fill(beneathKeys, 0);
        lastStats.redrawnPixels = static_cast<std::size_t>(canvas.width) * canvas.height;
        changed = {window};
    } else if (isChanged) {
        const std::vector<Box> boxes = damage.rectangles(mostBoxes);
        Over over;
        if (gatherOver(isReorderedNow, over))
            submitWithin(damage.rectangles(mostBoxes, over.cells), &over);
        else
            submitWithin(boxes);
        for (const Box& box : boxes)
            lastStats.redrawnPixels += static_cast<std::size_t>(box.width * box.height);
        changed = boxes;
    }
    lastStats.textureBytes = textures.bytes();
    lastStats.textures = textures.count();
    // Every frame goes into the kept picture: the window's own buffer, which holds it from frame
    // to frame when it is never swapped, or a framebuffer copied into the window.
    isKeptWhole = true;
    keptBackground = canvas.background;
    // For the next frame, which compares what each object draws with what it drew in this one.
    std::swap(vertices, lastVertices);
    std::swap(indices, lastIndices);
    std::swap(batches, lastBatches);
    lastKeptFrom = keptFrom;
    vertices.clear();
    indices.clear();
    batches.clear();
    if (!isChanged || isWindowKept)
        return isChanged;

    glBindFramebuffer(GL_READ_FRAMEBUFFER, kept->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, canvas.width, canvas.height, 0, 0, canvas.width, canvas.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

void Painter::forget() {
    footprints.clear();
    for (const Handle<Node>& node : held)
        if (!(node == Handle<Node>()))
            node->drawn.slot = Node::Trace::unheld;
    held.clear();
    heldFrame.clear();
    heldKeys.clear();
    freeSlots.clear();
    std::ranges::fill(beneathKeys, 0);
}

Bitmap Painter::keptPicture() const {
    if (frame == 0)
        return {target.width, target.height};
    if (kept && isKeptWhole)
        return upright(kept->read());
    // Of the window's size, whatever was captured since.
    Bitmap bitmap(keptWidth, keptHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, keptWidth, keptHeight, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.data());
    return upright(std::move(bitmap));
}

Bitmap Painter::paintWindowWhole(const Canvas& canvas, const Action& paint) {
    const Surface surface(canvas.width, canvas.height, false);
    begin(surface.framebuffer, canvas, Aim::WholeWindow);
    // No pictures arrive from the background meanwhile, so that the same ones are at hand.
    paint();
    submit();
    vertices.clear();
    indices.clear();
    batches.clear();
    return upright(surface.read());
}

Bitmap Painter::paintBitmap(const Canvas& canvas, const Action& paint) {
    const Surface surface(canvas.width, canvas.height);
    paintInto(surface.framebuffer, canvas, paint);
    return surface.read();
}

void Painter::begin(unsigned framebuffer, const Canvas& canvas, Aim purpose) {
    target = canvas;
    targetFramebuffer = framebuffer;
    aim = purpose;
    isCleared = false;
    inkedQuads.clear();
    scissor = {0, 0, static_cast<double>(canvas.width), static_cast<double>(canvas.height)};
    masking = {};
    lastStats = {};
}

void Painter::paintInto(unsigned framebuffer, const Canvas& canvas, const Action& paint) {
    begin(framebuffer, canvas, Aim::Bitmap);
    textures.beginPicture(canvas.now);
    const Millis start = threadTime();
    paint();
    lastStats.ownTime = threadTime() - start;
    submit();
    lastStats.textureBytes = textures.bytes();
    lastStats.textures = textures.count();
}

std::array<float, 4> Painter::clearColour() const {
    // On whole steps of 255, so that a box filled with it matches a cleared window.
    const Pixel back = Pixel::of(target.background);
    return {back.r / 255.0F, back.g / 255.0F, back.b / 255.0F, back.a / 255.0F};
}

void Painter::clearWhole() {
    const std::array<GLfloat, 4> clear = clearColour();
    glBindFramebuffer(GL_FRAMEBUFFER, targetFramebuffer);
    glDisable(GL_SCISSOR_TEST);
    glClearBufferfv(GL_COLOR, 0, clear.data());
    isCleared = true;
}

void Painter::drawNode(Node& node, const Transform& parentToPixels, double parentOpacity) {
    if (!node.isVisible || node.alpha <= 0)
        return;
    Transform toPixels = parentToPixels * node.transform();
    if (node.isOnWholePixels)
        toPixels = toPixels.onWholeUnits();
    drawInPlace(node, toPixels, parentOpacity * std::min(node.alpha, 1.0));
}

void Painter::drawInPlace(Node& node, const Transform& toPixels, double opacity) {
    if (!node.isCut) {
        drawTraced(node, toPixels, opacity);
        return;
    }
    const Box* clip = node.clip();
    const Mask* mask = node.mask();
    if (!clip && !mask) {
        drawTraced(node, toPixels, opacity);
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
        drawTraced(node, toPixels, opacity);
    scissor = outerScissor;
    masking = outerMasking;
}

void Painter::drawTraced(Node& node, const Transform& toPixels, double opacity) {
    if (node.isGroup || aim != Aim::Window) {
        node.draw(*this, toPixels, opacity);
        return;
    }
    const std::size_t firstVertex = vertices.size();
    const std::size_t firstIndex = indices.size();
    const std::size_t firstBatch = batches.size();
    const int submitsBefore = submits;
    const std::size_t firstInked = inkedQuads.size();
    node.draw(*this, toPixels, opacity);
    // An object drawn within another's drawing keeps its quads to itself.
    const std::vector<InkedQuad> inked(inkedQuads.begin() + static_cast<std::ptrdiff_t>(firstInked),
                                       inkedQuads.end());
    inkedQuads.resize(firstInked);
    Node::Trace& last = node.drawn;
    Node::Trace now;
    // Once every cell is to be drawn again, as in a pan, the objects still to come can add
    // nothing to this frame's damage, and the frame is drawn whole, without the spans.
    if (damage.isCovered()) {
        traceCovered(node, firstVertex, firstBatch, submits != submitsBefore);
        return;
    }
    const bool isLively = node.isLively();
    isTracingParticles = isLively;
    bool isAsBefore = false;
    if (submits != submitsBefore) {
        // Its first part is drawn already: say that it changed, everywhere.
        now.right = static_cast<float>(target.width);
        now.bottom = static_cast<float>(target.height);
    } else {
        now = placeOf(firstVertex, firstIndex, firstBatch);
        now.isKept = true;
        isAsBefore = last.frame + 1 == frame && frame != 1 && isDrawnAsBefore(last, now);
        if (isAsBefore) {
            // The same vertices within the same clips.
            now.left = last.left;
            now.top = last.top;
            now.right = last.right;
            now.bottom = last.bottom;
            now.isTimed = last.isTimed;
        } else {
            bound(now);
            cutToInk(now, inked);
            now.isTimed = readsTime(now);
        }
    }
    now.frame = frame;
    now.order = order++;

    if (last.frame != frame - 1 || frame == 1) {
        addDamage(now.box());
    } else {
        if (!isAsBefore) {
            // Where it was drawn before it turned lively, the picture beneath holds it.
            isTracingParticles = last.isLively;
            addWhereItWas(node);
            isTracingParticles = isLively;
            now.hasFootprint = addWhereItIs(node, now, firstIndex, submits == submitsBefore, inked);
        } else if (now.isTimed && isTimeMoving) {
            // It changes by itself, but only on its own triangles.
            for (std::size_t i = firstIndex; i + 2 < indices.size(); i += 3) {
                const Vec2 a = vertexAt(indices[i]);
                const Vec2 b = vertexAt(indices[i + 1]);
                const Vec2 c = vertexAt(indices[i + 2]);
                damage.addTriangle(a, b, c, scissor);
                if (!isLively && !damage.isCovered())
                    otherDamage.addTriangle(a, b, c, scissor);
                placeOtherDamage();
            }
        } else {
            isReordered = isReordered || last.order < highestBefore;
            unchanged.push_back({last.order, now.box()});
        }
        // What lies before particles in the picture beneath them has changed.
        isParticleReordered = isParticleReordered || (isLively && last.order < highestBefore);
        highestBefore = std::max(highestBefore, last.order);
    }
    now.slot = last.slot;
    now.isLively = isLively;
    if (isAsBefore)
        now.hasFootprint = last.hasFootprint;
    last = now;
    hold(node, now.right > now.left);
    if (indices.size() > firstIndex && submits == submitsBefore)
        drawnSpans.push_back(
            {firstIndex, indices.size(), now.left, now.top, now.right, now.bottom});
    if (isLively && indices.size() > firstIndex && submits == submitsBefore)
        particleSpans.push_back({firstIndex, indices.size(),
                                 last.slot == Node::Trace::unheld ? 0 : heldKeys[last.slot]});
    isTracingParticles = false;
}

void Painter::traceCovered(Node& node, std::size_t firstVertex, std::size_t firstBatch,
                           bool isCut) {
    Node::Trace& trace = node.drawn;
    // Its triangles' places would only narrow a damage that is whole already.
    if (trace.hasFootprint)
        footprints.erase(&node);
    // Written in place, field by field: this is all that most objects of a pan cost here.
    const std::uint32_t slot = trace.slot;
    trace = {};
    trace.frame = frame;
    trace.order = order++;
    trace.slot = slot;
    if (isCut) {
        // Its first part is drawn already: say that it changed, everywhere.
        trace.right = static_cast<float>(target.width);
        trace.bottom = static_cast<float>(target.height);
    } else if (vertices.size() > firstVertex) {
        // Only where its geometry lies: its bounds are worked out from that if the next frame
        // needs them, which after a pan it does for the few objects before its damage is whole.
        // Its clip is that of every state in which it is drawn.
        trace.firstVertex = static_cast<std::uint32_t>(firstVertex);
        trace.vertexCount = static_cast<std::uint32_t>(vertices.size() - firstVertex);
        trace.firstBatch = static_cast<std::uint32_t>(std::min(firstBatch, batches.size() - 1));
    }
    hold(node, isCut || trace.vertexCount > 0);
}

void Painter::hold(Node& node, bool drawsSomething) {
    Node::Trace& trace = node.drawn;
    if (trace.slot != Node::Trace::unheld) {
        heldFrame[trace.slot] = frame;
        return;
    }
    if (!drawsSomething)
        return;
    if (freeSlots.empty()) {
        trace.slot = static_cast<std::uint32_t>(held.size());
        held.emplace_back(&node);
        heldFrame.push_back(frame);
        heldKeys.push_back(0);
    } else {
        trace.slot = freeSlots.back();
        freeSlots.pop_back();
        held[trace.slot] = &node;
        heldFrame[trace.slot] = frame;
    }
    heldKeys[trace.slot] = ++lastKey;
}

Box Painter::lastBox(const Node::Trace& trace) const {
    if (trace.isKept || trace.vertexCount == 0)
        return trace.box();
    // What was gathered before the atlas made room in the last frame is gone.
    if (trace.order < lastKeptFrom || trace.firstVertex + trace.vertexCount > lastVertices.size() ||
        trace.firstBatch >= lastBatches.size())
        return targetBox();
    return boundsOnPixels(std::span(lastVertices).subspan(trace.firstVertex, trace.vertexCount),
                          lastBatches[trace.firstBatch].state.scissor);
}

void Painter::addDamage(const Box& box) {
    damage.add(box);
    // A frame drawn whole, as in a pan, has no use for it.
    if (!isTracingParticles && !damage.isCovered())
        otherDamage.add(box);
    placeOtherDamage();
}

void Painter::placeOtherDamage() {
    // After the walk, what is gone or has changed places may have lain before any particles.
    const auto after = static_cast<std::uint32_t>(isWalking ? particleSpans.size() : 0);
    otherBoxesAfter.resize(otherDamage.exactBoxes().size(), after);
    otherTrianglesAfter.resize(otherDamage.exactTriangles().size(), after);
}

void Painter::addWhereItWas(const Node& node) {
    if (damage.isCovered())
        return;
    const auto found = node.drawn.hasFootprint ? footprints.find(&node) : footprints.end();
    if (found == footprints.end()) {
        addDamage(lastBox(node.drawn));
        return;
    }
    for (const Box& box : found->second)
        addDamage(box);
}

bool Painter::addWhereItIs(const Node& node, const Node::Trace& now, std::size_t firstIndex,
                           bool isWhole, std::span<const InkedQuad> inked) {
    // Particles spread far apart cost only their own places, now and when they move on.
    constexpr std::size_t fewTriangles = 2;
    if (!isWhole || indices.size() - firstIndex <= 3 * fewTriangles || damage.isCovered()) {
        if (node.drawn.hasFootprint)
            footprints.erase(&node);
        addDamage(now.box());
        return false;
    }
    std::vector<Box>& boxes = footprints[&node];
    boxes.clear();
    // A quad's two triangles begin at its first corner; the quads come in the order drawn.
    auto quad = inked.begin();
    for (std::size_t i = firstIndex; i + 2 < indices.size(); i += 3) {
        const Vec2 a = vertexAt(indices[i]);
        const Vec2 b = vertexAt(indices[i + 1]);
        const Vec2 c = vertexAt(indices[i + 2]);
        const double left = std::min({a.x, b.x, c.x});
        const double top = std::min({a.y, b.y, c.y});
        Box box = intersect(
            {left, top, std::max({a.x, b.x, c.x}) - left, std::max({a.y, b.y, c.y}) - top},
            scissor);
        while (quad != inked.end() && quad->firstVertex + 4 <= indices[i])
            ++quad;
        if (quad != inked.end() && quad->firstVertex <= indices[i]) {
            const Box within = intersect(box, quad->within);
            if (within.width > 0 && within.height > 0)
                box = within;
        }
        if (box.width > 0 && box.height > 0) {
            boxes.push_back(box);
            addDamage(box);
        }
        // The rest would only narrow a damage that is whole already; the next frame takes its
        // bounds instead.
        if (damage.isCovered()) {
            footprints.erase(&node);
            return false;
        }
    }
    return true;
}

void Painter::addReordered() {
    // Of two objects that have changed places, one is out of order going up the frame and the
    // other going down; whichever way blames less is drawn again.
    const auto blamed = [](auto from, auto to, auto isOutOfOrder) {
        std::vector<Box> boxes;
        double area = 0;
        std::optional<std::uint32_t> bound;
        for (auto it = from; it != to; ++it) {
            if (bound && isOutOfOrder(it->order, *bound)) {
                boxes.push_back(it->box);
                area += it->box.width * it->box.height;
            }
            bound = bound ? std::max(*bound, it->order, isOutOfOrder) : it->order;
        }
        return std::pair(area, boxes);
    };
    const auto upwards = blamed(unchanged.begin(), unchanged.end(), std::less<>());
    const auto downwards = blamed(unchanged.rbegin(), unchanged.rend(), std::greater<>());
    for (const Box& box : (upwards.first <= downwards.first ? upwards : downwards).second)
        addDamage(box);
}

Vec2 Painter::vertexAt(std::uint32_t index) const {
    return {vertices[index].x, vertices[index].y};
}

Node::Trace Painter::placeOf(std::size_t firstVertex, std::size_t firstIndex,
                             std::size_t firstBatch) const {
    // What draws nothing draws as before, whatever state it left open.
    if (vertices.size() == firstVertex)
        return {};
    // Its geometry may have gone on in the batch that was open before it.
    std::size_t batch = firstBatch;
    if (batch > 0 && (batch == batches.size() || batches[batch].firstIndex > firstIndex))
        --batch;
    const auto count = [](std::size_t from, std::size_t to) {
        return static_cast<std::uint32_t>(to - from);
    };
    return {.firstVertex = count(0, firstVertex),
            .vertexCount = count(firstVertex, vertices.size()),
            .firstIndex = count(0, firstIndex),
            .indexCount = count(firstIndex, indices.size()),
            .firstBatch = count(0, batch),
            .batchCount = count(batch, batches.size())};
}

bool Painter::isDrawnAsBefore(const Node::Trace& last, const Node::Trace& now) {
    // What was gathered before the atlas made room in the last frame is gone.
    if (!last.isKept || last.order < lastKeptFrom || last.vertexCount != now.vertexCount ||
        last.indexCount != now.indexCount || last.batchCount != now.batchCount ||
        last.firstVertex + last.vertexCount > lastVertices.size() ||
        last.firstIndex + last.indexCount > lastIndices.size() ||
        last.firstBatch + last.batchCount > lastBatches.size())
        return false;
    // Compared whole, which misses nothing that a print of them might.
    if (now.vertexCount > 0 &&
        std::memcmp(&vertices[now.firstVertex], &lastVertices[last.firstVertex],
                    now.vertexCount * sizeof(Vertex)) != 0)
        return false;
    // A still frame lays its objects out as the last one did: where the vertices begin at the
    // same place, the indices are compared whole.
    if (now.firstVertex == last.firstVertex) {
        if (now.indexCount > 0 &&
            std::memcmp(&indices[now.firstIndex], &lastIndices[last.firstIndex],
                        now.indexCount * sizeof(std::uint32_t)) != 0)
            return false;
    } else {
        for (std::uint32_t i = 0; i < now.indexCount; ++i)
            if (indices[now.firstIndex + i] - now.firstVertex !=
                lastIndices[last.firstIndex + i] - last.firstVertex)
                return false;
    }
    for (std::uint32_t i = 0; i < now.batchCount; ++i) {
        const std::pair<std::size_t, std::size_t> pair{now.firstBatch + i, last.firstBatch + i};
        const Batch& batch = batches[pair.first];
        const Batch& lastBatch = lastBatches[pair.second];
        // Where each state after the first begins within its geometry.
        if (i > 0 && batch.firstIndex - now.firstIndex != lastBatch.firstIndex - last.firstIndex)
            return false;
        if (pair != sameBatches && !(batch.state == lastBatch.state))
            return false;
        sameBatches = pair;
    }
    return true;
}

Box Painter::boundsOnPixels(std::span<const Vertex> drawn, const Box& cut) {
    float left = drawn.front().x;
    float right = left;
    float top = drawn.front().y;
    float bottom = top;
    for (const Vertex& vertex : drawn) {
        left = std::min(left, vertex.x);
        right = std::max(right, vertex.x);
        top = std::min(top, vertex.y);
        bottom = std::max(bottom, vertex.y);
    }
    const Box box = intersect({left, top, right - left, bottom - top}, cut);
    const double x = std::floor(box.x);
    const double y = std::floor(box.y);
    return {x, y, std::ceil(box.right()) - x, std::ceil(box.bottom()) - y};
}

void Painter::bound(Node::Trace& trace) const {
    if (trace.vertexCount == 0)
        return;
    const Box box =
        boundsOnPixels(std::span(vertices).subspan(trace.firstVertex, trace.vertexCount), scissor);
    trace.left = static_cast<float>(box.x);
    trace.top = static_cast<float>(box.y);
    trace.right = static_cast<float>(box.right());
    trace.bottom = static_cast<float>(box.bottom());
}

void Painter::cutToInk(Node::Trace& trace, std::span<const InkedQuad> inked) const {
    if (inked.empty() || 4 * inked.size() != trace.vertexCount)
        return;
    Box ink = inked.front().within;
    for (const InkedQuad& quad : inked)
        ink = unite(ink, quad.within);
    const Box within = intersect(trace.box(), intersect(ink, scissor));
    if (within.width <= 0 || within.height <= 0)
        return;
    const double left = std::floor(within.x);
    const double top = std::floor(within.y);
    trace.left = static_cast<float>(left);
    trace.top = static_cast<float>(top);
    trace.right = static_cast<float>(std::ceil(within.right()));
    trace.bottom = static_cast<float>(std::ceil(within.bottom()));
}

bool Painter::readsTime(const Node::Trace& trace) {
    for (std::size_t i = trace.firstBatch; i < trace.firstBatch + trace.batchCount; ++i)
        if (programs.usesTime(batches[i].state.filter))
            return true;
    return false;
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
    // Only where the picture itself is drawn: an effect may draw where it is clear.
    if (aim == Aim::Window && !material.effect)
        if (const std::optional<Box> within = inkedWithin(corners, home.inkReach))
            inkedQuads.push_back({first, *within});
    const Stamp stamp(home, material);
    const bool isEven = tint.from == tint.to;
    const Pixel even = Pixel::of(tint.from.withAlpha(tint.from.a * opacity));
    // Made in place and appended at once: most of a frame's vertices are these.
    // Each is written whole below.
    std::array<Vertex, 4> made;
    const Quad inked = cornersOf(home.inked);
    for (std::size_t i = 0; i < made.size(); ++i) {
        const Vec2 uv = inked[i];
        const Vec2 position = between(between(corners[0], corners[3], uv.x),
                                      between(corners[1], corners[2], uv.x), uv.y);
        made[i] = stamp.at(position, uv, isEven ? even : Pixel::of(colourAt(tint, uv, opacity)));
    }
    vertices.insert(vertices.end(), made.begin(), made.end());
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
    const std::size_t firstVertex = vertices.size();
    vertices.resize(firstVertex + points.size());
    // Most of a figure's points share their colour with the point before.
    const Colour* lastColour = nullptr;
    Pixel pixel;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!lastColour || !(points[i].colour == *lastColour))
            pixel = Pixel::of(points[i].colour);
        lastColour = &points[i].colour;
        vertices[firstVertex + i] = stamp.at(points[i].position, points[i].uv, pixel);
    }
    // A mesh as wide as the sea has most of its triangles out of sight, which would cost the
    // rasteriser and the damage each frame all the same.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        if (!shows(points[triangles[i]].position, points[triangles[i + 1]].position,
                   points[triangles[i + 2]].position))
            continue;
        for (std::size_t corner = i; corner < i + 3; ++corner)
            indices.push_back(first + triangles[corner]);
    }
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
    drawGathered();
    // The next frame has none of it to compare with.
    if (aim == Aim::Window)
        keptFrom = order;
    sameBatches = noBatches;
    drawnSpans.clear();
    vertices.clear();
    indices.clear();
    batches.clear();
}

void Painter::drawGathered() {
    ++submits;
    // Pictures are about to move in the atlas while the window's damage is not yet known, or a
    // picture that arrived as the frame began makes room for itself: this clears the kept
    // picture, which must then be drawn whole.
    if (aim == Aim::Window)
        damage.addAll();
    if (!isCleared)
        clearWhole();
    glBindFramebuffer(GL_FRAMEBUFFER, targetFramebuffer);
    glViewport(0, 0, target.width, target.height);
    glEnable(GL_SCISSOR_TEST);
    Stream& stream = nextStream(vertices);
    fill(GL_ELEMENT_ARRAY_BUFFER, stream.indexBytes, indices.data(),
         indices.size() * sizeof(std::uint32_t));

    for (std::size_t i = 0; i < batches.size(); ++i) {
        const std::size_t first = batches[i].firstIndex;
        const std::size_t end = i + 1 < batches.size() ? batches[i + 1].firstIndex : indices.size();
        apply(batches[i].state);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - first), GL_UNSIGNED_INT,
                       bufferOffset(first * sizeof(std::uint32_t)));
    }
    lastStats.drawCalls += static_cast<int>(batches.size());
    lastStats.triangles += static_cast<int>(indices.size() / 3);
}

bool Painter::comesNearWindow(const Vertex& a, const Vertex& b, const Vertex& c) {
    // The sea's frame is the same in every still frame, and these wide triangles come in the same
    // order: the answer for the same corners in the same window is taken from the last frame.
    NearTest test{{a.x, a.y, b.x, b.y, c.x, c.y}, target.width, target.height};
    const std::size_t place = nearTests.size();
    if (place < lastNearTests.size() && lastNearTests[place].sameAs(test)) {
        nearTests.push_back(lastNearTests[place]);
        return nearTests.back().isNear;
    }
    test.isNear = Damage::comesNear({Vec2{a.x, a.y}, Vec2{b.x, b.y}, Vec2{c.x, c.y}}, targetBox());
    nearTests.push_back(test);
    return test.isNear;
}

std::vector<std::pair<std::size_t, std::size_t>>
Painter::spansReachingNone(const std::vector<std::uint64_t>& owned, std::size_t from,
                           std::size_t to) const {
    const int side = Damage::cellPixels();
    const int columns = (target.width + side - 1) / side;
    const int rows = (target.height + side - 1) / side;
    const int words = (columns + 63) / 64;
    const auto cell = [&](float at, int count) {
        return std::clamp(static_cast<int>(at) / side, 0, count - 1);
    };
    std::vector<std::pair<std::size_t, std::size_t>> passedOver;
    for (const DrawnSpan& span : drawnSpans) {
        if (span.end <= from || span.first >= to)
            continue;
        if (span.right <= 0 || span.bottom <= 0 || span.left >= target.width ||
            span.top >= target.height ||
            !reachesAny(owned, words,
                        {cell(span.left, columns), cell(span.right, columns), cell(span.top, rows),
                         cell(span.bottom, rows)}))
            passedOver.emplace_back(span.first, span.end);
    }
    return passedOver;
}

void Painter::submitWithin(const std::vector<Box>& boxes, const Over* over) {
    ++submits;
    glBindFramebuffer(GL_FRAMEBUFFER, targetFramebuffer);
    glViewport(0, 0, target.width, target.height);
    glEnable(GL_SCISSOR_TEST);
    // The stencil holds only the pixels that changed, which are drawn again; the rest of each box
    // is passed over at about a third of the cost of drawing it. Marking costs a pass of its own,
    // and a stencilled pixel more to draw: boxes filled with change, as a turning picture's, are
    // drawn whole without it.
    const bool isStencilled = blank && damage.filledShare(boxes) < stencilledBelow && hasStencil();
    const Marks marks = isStencilled && !boxes.empty() ? addMarks(boxes) : Marks{};

    // Which box holds each square of the window, so that a triangle finds the few that it reaches
    // without a look at all the others. Where the stencil holds the changed pixels, a triangle
    // that reaches only cells in which nothing changed has nothing to draw.
    const int side = Damage::cellPixels();
    const int columns = (target.width + side - 1) / side;
    const int rows = (target.height + side - 1) / side;
    std::vector<std::int16_t> owners(static_cast<std::size_t>(columns) * rows, -1);
    // The same, a bit a cell, so that most triangles of a still frame, far from every box, are
    // passed over with a few tests along their rows.
    const int words = (columns + 63) / 64;
    std::vector<std::uint64_t> owned(static_cast<std::size_t>(words) * rows, 0);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& box = boxes[i];
        for (int row = static_cast<int>(box.y) / side; row * side < box.bottom(); ++row)
            for (int column = static_cast<int>(box.x) / side; column * side < box.right();
                 ++column) {
                const std::size_t cell = static_cast<std::size_t>(row) * columns + column;
                if ((!isStencilled || damage.isMarked(column, row)) &&
                    !(over && over->cells[cell])) {
                    owners[cell] = static_cast<std::int16_t>(i);
                    owned[static_cast<std::size_t>(row) * words + column / 64] |= std::uint64_t{1}
                                                                                  << (column % 64);
                }
            }
    }

    // For each batch, the triangles of each box that it reaches: drawn batch by batch, which keeps
    // the order in every pixel since the boxes do not overlap.
    struct Draw {
        std::size_t batch;
        std::size_t box;
        std::size_t first;
        std::size_t count;
    };
    std::vector<Draw> draws;
    std::vector<std::uint32_t> chosen;
    std::vector<std::vector<std::uint32_t>> inBox(boxes.size());
    std::vector<std::size_t> lastTaken(boxes.size());
    // An object whose bounds reach no box has none of its triangles looked at.
    const auto passedOver = spansReachingNone(owned, 0, indices.size());
    auto nextPassedOver = passedOver.begin();
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const std::size_t end = i + 1 < batches.size() ? batches[i + 1].firstIndex : indices.size();
        const Box& cut = batches[i].state.scissor;
        for (std::size_t index = batches[i].firstIndex; index < end; index += 3) {
            while (nextPassedOver != passedOver.end() && nextPassedOver->second <= index)
                ++nextPassedOver;
            if (nextPassedOver != passedOver.end() && nextPassedOver->first <= index) {
                index = std::min(nextPassedOver->second, end) - 3;
                continue;
            }
            const Vertex& a = vertices[indices[index]];
            const Vertex& b = vertices[indices[index + 1]];
            const Vertex& c = vertices[indices[index + 2]];
            const double left = std::max<double>(std::min({a.x, b.x, c.x}), cut.x);
            const double right = std::min<double>(std::max({a.x, b.x, c.x}), cut.right());
            const double top = std::max<double>(std::min({a.y, b.y, c.y}), cut.y);
            const double bottom = std::min<double>(std::max({a.y, b.y, c.y}), cut.bottom());
            if (!(left < right && top < bottom) || right <= 0 || bottom <= 0 ||
                left >= target.width || top >= target.height)
                continue;
            const int firstColumn = std::max(static_cast<int>(left) / side, 0);
            const int lastColumn = std::min(static_cast<int>(right) / side, columns - 1);
            const int firstRow = std::max(static_cast<int>(top) / side, 0);
            const int lastRow = std::min(static_cast<int>(bottom) / side, rows - 1);
            if (!reachesAny(owned, words, {firstColumn, lastColumn, firstRow, lastRow}))
                continue;
            // A triangle wider or taller than the window, as of the sea's frame around the map,
            // reaches every box by its bounds, and each would take a draw of its own for it.
            const bool isWide =
                std::max({a.x, b.x, c.x}) - std::min({a.x, b.x, c.x}) >= target.width ||
                std::max({a.y, b.y, c.y}) - std::min({a.y, b.y, c.y}) >= target.height;
            if (isWide && !comesNearWindow(a, b, c))
                continue;
            for (int row = firstRow; row <= lastRow; ++row) {
                for (int column = firstColumn; column <= lastColumn; ++column) {
                    const int owner = owners[static_cast<std::size_t>(row) * columns + column];
                    if (owner < 0 || lastTaken[owner] == index + 1)
                        continue;
                    lastTaken[owner] = index + 1;
                    // Of a quad that reaches a walker's box, the half beyond it: a third of the
                    // triangles of the dense city's boxes.
                    if (!isWide && !mayCover(a, b, c, intersect(cut, boxes[owner])))
                        continue;
                    inBox[owner].insert(inBox[owner].end(),
                                        indices.begin() + static_cast<std::ptrdiff_t>(index),
                                        indices.begin() + static_cast<std::ptrdiff_t>(index + 3));
                }
            }
        }
        for (std::size_t box = 0; box < boxes.size(); ++box) {
            if (inBox[box].empty())
                continue;
            draws.push_back({i, box, chosen.size(), inBox[box].size()});
            chosen.insert(chosen.end(), inBox[box].begin(), inBox[box].end());
            inBox[box].clear();
        }
    }
    const std::size_t firstMarkIndex = chosen.size();
    chosen.insert(chosen.end(), marks.indices.begin(), marks.indices.end());
    const std::size_t firstOverIndex = chosen.size();
    if (over)
        chosen.insert(chosen.end(), over->indices.begin(), over->indices.end());
    // Where the boxes use a few of the frame's vertices, as a still frame's do, only those are
    // handed over, in the order of their first use: the triangles and their corners stay as they
    // were. Where they use many, sorting them out would cost more than it saves.
    std::vector<Vertex> used;
    const bool isCompacted = chosen.size() < vertices.size() / 4;
    if (isCompacted) {
        constexpr std::uint32_t unused = ~std::uint32_t{0};
        std::vector<std::uint32_t> compactIndex(vertices.size(), unused);
        for (std::uint32_t& index : chosen) {
            if (compactIndex[index] == unused) {
                compactIndex[index] = static_cast<std::uint32_t>(used.size());
                used.push_back(vertices[index]);
            }
            index = compactIndex[index];
        }
    }
    Stream& stream = nextStream(isCompacted ? std::span<const Vertex>(used) : vertices);
    fill(GL_ELEMENT_ARRAY_BUFFER, stream.indexBytes, chosen.data(),
         chosen.size() * sizeof(std::uint32_t));
    if (over) {
        // Before the window, so that the rasteriser turns from one picture to the other once.
        drawBeneath(*over, firstOverIndex);
        // The cells drawn over the picture beneath are marked with values above those of the
        // rest of the frame, and the marks of the last such frame beyond them are put back to 0.
        // A window whose marks are not known is cleared first.
        if (!isStencilKnown)
            clearStencil();
    }

    if (boxes.empty()) {
        // All that changed lies in the cells drawn over the picture beneath.
    } else if (isStencilled) {
        stencilWith(firstMarkIndex, marks);
    } else {
        const std::array<GLfloat, 4> clear = clearColour();
        // A clear within each box: filling them all by one draw instead saved bare land nothing
        // that could be measured, and made each later opening of the build menu some 2 ms slower.
        for (const Box& box : boxes) {
            scissorTo(box);
            glClearBufferfv(GL_COLOR, 0, clear.data());
        }
    }
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const Draw& draw = draws[i];
        if (i == 0 || draws[i - 1].batch != draw.batch)
            apply(batches[draw.batch].state);
        scissorTo(intersect(batches[draw.batch].state.scissor, boxes[draw.box]));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(draw.count), GL_UNSIGNED_INT,
                       bufferOffset(draw.first * sizeof(std::uint32_t)));
    }
    if (isStencilled)
        glDisable(GL_STENCIL_TEST);
    if (over)
        drawOver(*over, firstOverIndex);
    std::swap(nearTests, lastNearTests);
    nearTests.clear();
    lastStats.drawCalls += static_cast<int>(draws.size());
    // The marks are not what the frame shows.
    lastStats.triangles += static_cast<int>(firstMarkIndex / 3);
}

namespace {

/// The cells of a side of `side` pixels that a triangle's bounds reach within `cut`.
template <class Vertex>
CellRange cellsReached(const Vertex& a, const Vertex& b, const Vertex& c, const Box& cut, int side,
                       int columns, int rows) {
    const double left = std::max<double>(std::min({a.x, b.x, c.x}), std::max(cut.x, 0.0));
    const double right = std::min<double>(std::max({a.x, b.x, c.x}), cut.right());
    const double top = std::max<double>(std::min({a.y, b.y, c.y}), std::max(cut.y, 0.0));
    const double bottom = std::min<double>(std::max({a.y, b.y, c.y}), cut.bottom());
    if (!(left < right && top < bottom) || right <= 0 || bottom <= 0)
        return {};
    return {static_cast<int>(left) / side, std::min(static_cast<int>(right) / side, columns - 1),
            static_cast<int>(top) / side, std::min(static_cast<int>(bottom) / side, rows - 1)};
}

/// Rectangles of whole cells that cover the cells set in `cells` and no other: runs along the
/// rows, joined downwards where a run of the same columns continues them.
std::vector<Box> runsOf(const std::vector<unsigned char>& cells, int columns, int rows, int side,
                        int width, int height) {
    std::vector<Box> found;
    std::vector<std::size_t> open;
    for (int row = 0; row < rows; ++row) {
        std::vector<std::size_t> runs;
        for (int column = 0; column < columns;) {
            if (!cells[static_cast<std::size_t>(row) * columns + column]) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < columns && cells[static_cast<std::size_t>(row) * columns + column])
                ++column;
            const double x = first * side;
            const double right = std::min(column * side, width);
            const double bottom = std::min((row + 1) * side, height);
            const auto above = std::ranges::find_if(open, [&](std::size_t index) {
                return found[index].x == x && found[index].right() == right;
            });
            if (above != open.end()) {
                found[*above].height = bottom - found[*above].y;
                runs.push_back(*above);
            } else {
                found.push_back({x, 1.0 * row * side, right - x, bottom - row * side});
                runs.push_back(found.size() - 1);
            }
        }
        open = std::move(runs);
    }
    return found;
}

}  // namespace

bool Painter::gatherOver(bool isReorderedNow, Over& over) {
    const int side = Damage::cellPixels();
    const int columns = (target.width + side - 1) / side;
    const int rows = (target.height + side - 1) / side;
    const auto cellCount = static_cast<std::size_t>(columns) * rows;
    if (beneathKeys.size() != cellCount)
        beneathKeys.assign(cellCount, 0);
    // What lay before particles may now lie after them, and the other way round, where nothing
    // changed: the picture beneath is drawn again wherever it is needed.
    if (isReorderedNow)
        std::ranges::fill(beneathKeys, 0);
    if (particleSpans.empty() || !blank || !hasStencil()) {
        // It is not kept up to date where the rest of the frame changed.
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                if (otherDamage.isMarked(column, row))
                    beneathKeys[static_cast<std::size_t>(row) * columns + column] = 0;
        return false;
    }

    // Each cell's level is the place of the first particles that reach it, counted from 1: the
    // picture beneath holds there all that is drawn before them, and the window takes that and
    // draws all that comes from them on. Stencil values tell the levels apart, and those beyond
    // the last are taken for it, which only draws a little more over the picture beneath.
    const std::size_t levels = std::min(particleSpans.size(), mostLevels);
    std::vector<unsigned char> level(cellCount, 0);
    std::size_t batch = 0;
    for (std::size_t span = 0; span < particleSpans.size(); ++span) {
        const auto value = static_cast<unsigned char>(std::min(span + 1, levels));
        for (std::size_t index = particleSpans[span].first; index < particleSpans[span].end;
             index += 3) {
            while (batch + 1 < batches.size() && batches[batch + 1].firstIndex <= index)
                ++batch;
            const CellRange range = cellsReached(
                vertices[indices[index]], vertices[indices[index + 1]],
                vertices[indices[index + 2]], batches[batch].state.scissor, side, columns, rows);
            for (int row = range.firstRow; row <= range.lastRow; ++row)
                for (int column = range.firstColumn; column <= range.lastColumn; ++column) {
                    unsigned char& at = level[static_cast<std::size_t>(row) * columns + column];
                    if (at == 0)
                        at = value;
                }
        }
    }
    const auto keyOf = [&](unsigned char value) { return particleSpans[value - 1].key; };
    // Where particles have gone, the picture beneath still holds what lies before those that it
    // was drawn for, while they are drawn: then the window takes that, and what comes from them on.
    std::vector<std::pair<std::uint32_t, unsigned char>> levelOfKey;
    for (std::size_t span = 0; span < levels; ++span)
        if (particleSpans[span].key != 0)
            levelOfKey.emplace_back(particleSpans[span].key, static_cast<unsigned char>(span + 1));
    std::ranges::sort(levelOfKey);
    for (std::size_t cell = 0; cell < cellCount; ++cell) {
        if (level[cell] != 0 || beneathKeys[cell] == 0)
            continue;
        const auto found = std::ranges::lower_bound(
            levelOfKey, beneathKeys[cell], {}, &std::pair<std::uint32_t, unsigned char>::first);
        if (found != levelOfKey.end() && found->first == beneathKeys[cell])
            level[cell] = found->second;
    }

    // Drawn over the picture beneath: the changed cells that particles reach. The picture is
    // drawn again, whole, in those of them where it holds nothing or what lies before other
    // particles, and where anything but particles changed, only there.
    over.cells.assign(cellCount, 0);
    std::vector<unsigned char> fresh(cellCount, 0);
    // The picture beneath holds in a cell only what is drawn before the cell's level: of what else
    // changed, only that is drawn again there, and the bounds of its pixels in each cell.
    const auto cellBox = [&](std::size_t cell) {
        const double x = 1.0 * static_cast<int>(cell % columns) * side;
        const double y = 1.0 * static_cast<int>(cell / columns) * side;
        return Box{x, y, std::min(x + side, 1.0 * target.width) - x,
                   std::min(y + side, 1.0 * target.height) - y};
    };
    const auto eachChangeBeneath = [&](auto take) {
        const auto within = [&](const Box& bounds, std::uint32_t after, auto cut) {
            const int lastColumn = std::min(static_cast<int>(bounds.right()) / side, columns - 1);
            const int lastRow = std::min(static_cast<int>(bounds.bottom()) / side, rows - 1);
            for (int row = std::max(static_cast<int>(bounds.y) / side, 0); row <= lastRow; ++row)
                for (int column = std::max(static_cast<int>(bounds.x) / side, 0);
                     column <= lastColumn; ++column) {
                    const std::size_t cell = static_cast<std::size_t>(row) * columns + column;
                    if (level[cell] <= after)
                        continue;
                    const Box part = cut(cellBox(cell));
                    if (part.width > 0 && part.height > 0)
                        take(cell, part);
                }
        };
        for (std::size_t i = 0; i < otherDamage.exactBoxes().size(); ++i) {
            const Box& box = otherDamage.exactBoxes()[i];
            within(box, otherBoxesAfter[i], [&](const Box& cell) { return intersect(box, cell); });
        }
        for (std::size_t i = 0; i < otherDamage.exactTriangles().size(); ++i) {
            const Damage::Triangle& triangle = otherDamage.exactTriangles()[i];
            const auto [left, right] = std::minmax({triangle[0].x, triangle[1].x, triangle[2].x});
            const auto [top, bottom] = std::minmax({triangle[0].y, triangle[1].y, triangle[2].y});
            within({std::max(left, 0.0), std::max(top, 0.0), right - std::max(left, 0.0),
                    bottom - std::max(top, 0.0)},
                   otherTrianglesAfter[i],
                   [&](const Box& cell) { return Damage::boundsWithin(triangle, cell); });
        }
    };
    std::vector<Box> changedBeneath(cellCount);
    eachChangeBeneath([&](std::size_t cell, const Box& cut) {
        Box& reach = changedBeneath[cell];
        reach = reach.width > 0 ? unite(reach, cut) : cut;
    });

    bool isAnyOver = false;
    bool isAnyFresh = false;
    bool isAnyChangedPixels = false;
    constexpr unsigned char wholeCell = 1;
    constexpr unsigned char changedPixels = 2;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const std::size_t cell = static_cast<std::size_t>(row) * columns + column;
            const bool isOther = otherDamage.isMarked(column, row);
            if (level[cell] == 0) {
                if (isOther)
                    beneathKeys[cell] = 0;
                continue;
            }
            if (!damage.isMarked(column, row))
                continue;
            over.cells[cell] = 1;
            isAnyOver = true;
            const std::uint32_t key = keyOf(level[cell]);
            if (key == 0 || beneathKeys[cell] != key) {
                fresh[cell] = wholeCell;
                isAnyFresh = true;
                beneathKeys[cell] = key;
            } else if (changedBeneath[cell].width > 0) {
                fresh[cell] = changedPixels;
                isAnyFresh = true;
                isAnyChangedPixels = true;
            }
        }
    }
    if (!isAnyOver)
        return false;
    if (!beneath || beneath->width != target.width || beneath->height != target.height) {
        beneath = std::make_unique<Surface>(target.width, target.height, false, true, true);
        isBeneathStencilKnown = false;
    }

    // The marks, as runs of cells of one level along the rows, drawn a level at a time.
    const Stamp stamp(*blank, {});
    const Pixel back = Pixel::of(target.background);
    const auto addRectangle = [&](const Box& box) {
        for (const std::size_t i : {0, 1, 2, 0, 2, 3}) {
            over.indices.push_back(static_cast<std::uint32_t>(vertices.size()));
            vertices.push_back(stamp.at(cornersOf(box)[i], {0.5, 0.5}, back));
        }
    };
    const auto markWith = [&](const std::vector<unsigned char>& which, unsigned char wanted,
                              auto valueOf, std::vector<Over::Draw>& marks, auto add) {
        struct Run {
            unsigned char level;
            Box box;
        };
        std::vector<Run> runs;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns;) {
                const std::size_t cell = static_cast<std::size_t>(row) * columns + column;
                if (which[cell] != wanted) {
                    ++column;
                    continue;
                }
                const int first = column;
                while (column < columns &&
                       which[static_cast<std::size_t>(row) * columns + column] == wanted &&
                       level[static_cast<std::size_t>(row) * columns + column] == level[cell])
                    ++column;
                const double bottom = std::min((row + 1) * side, target.height);
                runs.push_back({level[cell],
                                {1.0 * first * side, 1.0 * row * side,
                                 std::min(column * side, target.width) - 1.0 * first * side,
                                 bottom - row * side}});
            }
        }
        std::ranges::stable_sort(runs, {}, &Run::level);
        for (const Run& run : runs) {
            if (marks.empty() || marks.back().reference != valueOf(run.level))
                marks.push_back({0, over.indices.size(), 0, valueOf(run.level), {}});
            add(run.box);
            marks.back().count += 6;
        }
    };
    const auto mark = [&](const std::vector<unsigned char>& which, unsigned char wanted,
                          auto valueOf, std::vector<Over::Draw>& marks) {
        markWith(which, wanted, valueOf, marks, addRectangle);
    };
    // Of the window, higher values for earlier levels: a triangle from the particles of level s
    // on passes where the value is at least 256 - s, and the marks of the rest of the frame, all
    // below `lowestOverValue`, never do.
    const auto windowValue = [](unsigned char value) { return 256 - value; };
    static_assert(256 - mostLevels == lowestOverValue);
    // Marks of 0, drawn in the same pass as the others.
    const auto zeros = [&](const std::vector<Box>& boxes) {
        Over::Draw draw{0, over.indices.size(), 0, 0, {}};
        for (const Box& box : boxes)
            addRectangle(box);
        draw.count = over.indices.size() - draw.first;
        return draw;
    };
    // Of the picture beneath, the level with the highest bit, which the changed pixels of the
    // rest of the frame are marked with: a triangle before the particles of level s passes where
    // the value is at least that of s + 1.
    const auto beneathValue = [](unsigned char value) { return beneathMark | value; };

    // What each cell wants drawn, in pixels: the whole cell, or where a picture beneath is drawn
    // again only where the rest of the frame changed, the bounds of that within it.
    std::vector<Box> beneathReach(cellCount);
    std::vector<Box> windowReach(cellCount);
    for (std::size_t cell = 0; cell < cellCount; ++cell) {
        if (fresh[cell] == wholeCell)
            beneathReach[cell] = cellBox(cell);
        else if (fresh[cell] == changedPixels)
            beneathReach[cell] = changedBeneath[cell];
        if (over.cells[cell])
            windowReach[cell] = cellBox(cell);
    }

    // Each triangle, with the number of levels that begin at or before it, into the draws of each
    // picture that it is wanted in: for each rectangle of the cells that want it, drawn scissored
    // to that, so that the rasteriser passes over little more than those cells. The rectangles
    // do not overlap, so that each keeps the order of the frame in its pixels.
    const auto choose = [&](std::size_t from, std::size_t to, bool isBeneath,
                            const std::vector<unsigned char>& cells, const std::vector<Box>& reach,
                            std::vector<Over::Draw>& draws) {
        // Not only the cells that want it, but few: the stencil keeps the rest as it is.
        constexpr std::size_t mostBoxesOver = 24;
        const std::vector<Box> boxes =
            Damage::rectanglesOf(cells, target.width, target.height, mostBoxesOver);
        std::vector<std::vector<std::size_t>> cellsIn(boxes.size());
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (int row = static_cast<int>(boxes[i].y) / side;
                 row < rows && row * side < boxes[i].bottom(); ++row)
                for (int column = static_cast<int>(boxes[i].x) / side;
                     column < columns && column * side < boxes[i].right(); ++column) {
                    const std::size_t cell = static_cast<std::size_t>(row) * columns + column;
                    if (cells[cell] && reach[cell].width > 0 && reach[cell].height > 0)
                        cellsIn[i].push_back(cell);
                }
        // Each drawn only within the bounds of what its cells want, joined where they lie close:
        // the stencil passes nothing beyond, and the rasteriser would still pass over it. A few
        // walkers under the smoke want a few hundred pixels of a rectangle of thousands.
        std::vector<std::int32_t> owners(cellCount, -1);
        std::vector<Box> within;
        for (const std::vector<std::size_t>& wanting : cellsIn) {
            std::vector<Box> reaches;
            reaches.reserve(wanting.size());
            for (const std::size_t cell : wanting)
                reaches.push_back(reach[cell]);
            const std::size_t firstPiece = within.size();
            if (reaches.empty())
                continue;
            // The window's cells are wanted whole, and lie close together. Beneath, a piece of
            // more costs about what its triangles set up again and its draws do, some 256 pixels:
            // a walker's cells, which touch, join into its own bounds.
            constexpr double piecePixels = 256;
            const std::vector<Box> pieces =
                isBeneath ? joinClose(reaches, piecePixels)
                          : std::vector<Box>{std::accumulate(reaches.begin(), reaches.end(),
                                                             reaches.front(), unite)};
            within.insert(within.end(), pieces.begin(), pieces.end());
            for (const std::size_t cell : wanting)
                for (std::size_t piece = firstPiece; piece < within.size(); ++piece)
                    if (within[piece].overlaps(reach[cell])) {
                        owners[cell] = static_cast<std::int32_t>(piece);
                        break;
                    }
        }
        // The same, a bit a cell: an object whose bounds reach no cell that wants it has none of
        // its triangles looked at, as most of the ground and the buildings far from the few
        // cells of a walker beneath the smoke.
        const int words = (columns + 63) / 64;
        std::vector<std::uint64_t> owned(static_cast<std::size_t>(words) * rows, 0);
        for (std::size_t cell = 0; cell < cellCount; ++cell) {
            const auto column = static_cast<int>(cell % columns);
            if (owners[cell] >= 0)
                owned[(cell / columns) * words + column / 64] |= std::uint64_t{1} << (column % 64);
        }
        const auto passedOver = spansReachingNone(owned, from, to);
        auto nextPassedOver = passedOver.begin();
        std::vector<std::vector<std::uint32_t>> inBox(within.size());
        std::vector<std::size_t> lastTaken(within.size(), 0);
        // The levels of the cells that each draws in, where only they tell what the stencil
        // passes: so that its triangles go on in one draw past the particles of other cells.
        std::vector<std::vector<unsigned char>> levelsIn(within.size());
        for (const std::vector<std::size_t>& wanting : cellsIn)
            for (const std::size_t cell : wanting)
                levelsIn[owners[cell]].push_back(level[cell]);
        for (std::vector<unsigned char>& found : levelsIn) {
            std::ranges::sort(found);
            found.erase(std::unique(found.begin(), found.end()), found.end());
        }
        // The batch and the stencil's reference of what each has gathered.
        std::vector<std::pair<std::size_t, int>> open(within.size(), {0, -1});
        const auto flush = [&](std::size_t box) {
            if (inBox[box].empty())
                return;
            draws.push_back({open[box].first, over.indices.size(), inBox[box].size(),
                             open[box].second, within[box]});
            over.indices.insert(over.indices.end(), inBox[box].begin(), inBox[box].end());
            inBox[box].clear();
        };
        std::size_t begun = 0;
        std::size_t span = 0;
        std::size_t at = 0;
        for (std::size_t index = from; index < to; index += 3) {
            while (nextPassedOver != passedOver.end() && nextPassedOver->second <= index)
                ++nextPassedOver;
            if (nextPassedOver != passedOver.end() && nextPassedOver->first <= index) {
                index = std::min(nextPassedOver->second, to) - 3;
                continue;
            }
            while (begun < particleSpans.size() && particleSpans[begun].first <= index)
                ++begun;
            if (isBeneath) {
                while (span < particleSpans.size() && particleSpans[span].end <= index)
                    ++span;
                // The particles are never in the picture beneath.
                if (span < particleSpans.size() && particleSpans[span].first <= index) {
                    index = particleSpans[span].end - 3;
                    continue;
                }
            }
            while (at + 1 < batches.size() && batches[at + 1].firstIndex <= index)
                ++at;
            const auto reached = static_cast<unsigned char>(std::min(begun, levels));
            const Vertex& a = vertices[indices[index]];
            const Vertex& b = vertices[indices[index + 1]];
            const Vertex& c = vertices[indices[index + 2]];
            const Box& cut = batches[at].state.scissor;
            const CellRange range = cellsReached(a, b, c, cut, side, columns, rows);
            if (!reachesAny(owned, words, range))
                continue;
            const auto [left, right] = std::minmax({a.x, b.x, c.x});
            const auto [top, bottom] = std::minmax({a.y, b.y, c.y});
            const Box bounds{left, top, right - left, bottom - top};
            // The sea's frame around the map reaches every cell by its bounds, as it does every
            // box, and covers none of the window: some thousand triangles a frame beneath the
            // smoke, with a draw of their own in each piece.
            const bool isWide = bounds.width >= target.width || bounds.height >= target.height;
            if (isWide && !comesNearWindow(a, b, c))
                continue;
            for (int row = range.firstRow; row <= range.lastRow; ++row) {
                for (int column = range.firstColumn; column <= range.lastColumn; ++column) {
                    const std::size_t cell = static_cast<std::size_t>(row) * columns + column;
                    // Most cells that a triangle reaches belong to a draw that has it already.
                    const int owner = owners[cell];
                    if (owner < 0 || lastTaken[owner] == index + 1)
                        continue;
                    const bool isWanted =
                        (isBeneath ? level[cell] > reached : level[cell] <= reached) &&
                        bounds.overlaps(reach[cell]);
                    if (!isWanted)
                        continue;
                    lastTaken[owner] = index + 1;
                    // A quad's other half, beyond the piece, is set up and walked for nothing.
                    if (!isWide && !mayCover(a, b, c, intersect(cut, within[owner])))
                        continue;
                    // A triangle of the picture beneath passes where the level is above the
                    // particles that it follows, one of the window where it is at most theirs:
                    // of the levels of its draw's cells, only the nearest counts.
                    const std::vector<unsigned char>& present = levelsIn[owner];
                    const int reference =
                        isBeneath ? beneathValue(*std::ranges::upper_bound(present, reached))
                                  : windowValue(*(std::ranges::upper_bound(present, reached) - 1));
                    if (open[owner] != std::pair(at, reference)) {
                        flush(owner);
                        open[owner] = {at, reference};
                    }
                    inBox[owner].insert(inBox[owner].end(),
                                        indices.begin() + static_cast<std::ptrdiff_t>(index),
                                        indices.begin() + static_cast<std::ptrdiff_t>(index + 3));
                }
            }
        }
        for (std::size_t box = 0; box < within.size(); ++box)
            flush(box);
        return within;
    };
    if (isAnyFresh) {
        unsigned char highest = 0;
        for (std::size_t cell = 0; cell < cellCount; ++cell)
            if (fresh[cell])
                highest = std::max(highest, level[cell]);
        const std::vector<Box> drawnBeneath = choose(0, particleSpans[highest - 1].first, true,
                                                     fresh, beneathReach, over.beneathDraws);
        if (isAnyChangedPixels) {
            // Cut to the cells, whose reach holds them.
            Over::Draw& marks = over.changedMarks.emplace_back(
                Over::Draw{0, over.indices.size(), 0, beneathMark, {}});
            eachChangeBeneath([&](std::size_t cell, const Box& cut) {
                if (fresh[cell] == changedPixels)
                    addRectangle(cut);
            });
            marks.count = over.indices.size() - marks.first;
            mark(fresh, changedPixels, beneathValue, over.beneathChanged);
        }
        mark(fresh, wholeCell, beneathValue, over.beneathMarks);
        // Where this frame reads the marks of the picture beneath, those of the frames before
        // are put back to 0 first.
        std::vector<Box> read = runsOf(fresh, columns, rows, side, target.width, target.height);
        read.insert(read.end(), drawnBeneath.begin(), drawnBeneath.end());
        over.beneathZeros = zeros(read);
    }
    // The window's marks of the cells drawn so in the frames before, where this one draws none:
    // its draws would pass them.
    if (overMarked.size() != cellCount)
        overMarked.assign(cellCount, 0);
    std::vector<unsigned char> stale(cellCount, 0);
    bool isAnyStale = false;
    for (std::size_t cell = 0; cell < cellCount; ++cell) {
        stale[cell] = overMarked[cell] && !over.cells[cell] ? 1 : 0;
        isAnyStale = isAnyStale || stale[cell];
    }
    if (isAnyStale)
        over.windowMarks.push_back(
            zeros(runsOf(stale, columns, rows, side, target.width, target.height)));
    overMarked = over.cells;
    choose(particleSpans.front().first, indices.size(), false, over.cells, windowReach,
           over.windowDraws);
    // The copy: rectangles of the picture beneath, pixel for pixel, its rows counted from the
    // bottom as the window's are. Each cell takes its level's mark as it is copied, which saves
    // a pass of marks over all of them: every pixel samples the middle of its own texel, whatever
    // rectangle it lies in.
    const Residence whole{.texture = beneath->texture};
    const Stamp copy(whole, {});
    const Pixel white{255, 255, 255, 255};
    const double width = target.width;
    const double height = target.height;
    markWith(over.cells, 1, windowValue, over.copies, [&](const Box& box) {
        lastStats.pixelsOverParticles += static_cast<std::size_t>(box.width * box.height);
        for (const std::size_t i : {0, 1, 2, 0, 2, 3}) {
            const Vec2 at = cornersOf(box)[i];
            over.indices.push_back(static_cast<std::uint32_t>(vertices.size()));
            vertices.push_back(copy.at(at, {at.x / width, 1 - at.y / height}, white));
        }
    });
    return true;
}

void Painter::drawBeneath(const Over& over, std::size_t firstIndex) {
    if (over.beneathDraws.empty() && over.beneathMarks.empty() && over.beneathChanged.empty())
        return;
    glBindFramebuffer(GL_FRAMEBUFFER, beneath->framebuffer);
    glStencilMask(0xff);
    if (!isBeneathStencilKnown) {
        glDisable(GL_SCISSOR_TEST);
        glClearBufferfi(GL_DEPTH_STENCIL, 0, 1.0F, 0);
        isBeneathStencilKnown = true;
    }
    glEnable(GL_SCISSOR_TEST);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    markCells({over.beneathZeros}, firstIndex, GL_ALWAYS, 0xff);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (!over.changedMarks.empty()) {
        // The pixels where the rest of the frame changed, then the levels of their cells there
        // alone, filled with the background.
        glStencilMask(beneathMark);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        markCells(over.changedMarks, firstIndex, GL_ALWAYS, 0xff);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glStencilMask(0xff);
        markCells(over.beneathChanged, firstIndex, GL_EQUAL, beneathMark);
    }
    // Whole cells, filled with the background as they are marked.
    markCells(over.beneathMarks, firstIndex, GL_ALWAYS, 0xff);
    drawOverLayers(over.beneathDraws, firstIndex);
    glDisable(GL_STENCIL_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, targetFramebuffer);
}

void Painter::drawOver(const Over& over, std::size_t firstIndex) {
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    markCells(over.windowMarks, firstIndex, GL_ALWAYS, 0xff);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Unblended upright rectangles, each cell marked with its level as it is copied.
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    apply({.texture = beneath->texture, .scissor = targetBox()});
    glDisable(GL_BLEND);
    for (const Over::Draw& draw : over.copies) {
        glStencilFunc(GL_ALWAYS, draw.reference, 0xff);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(draw.count), GL_UNSIGNED_INT,
                       bufferOffset((firstIndex + draw.first) * sizeof(std::uint32_t)));
    }
    glEnable(GL_BLEND);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    drawOverLayers(over.windowDraws, firstIndex);
    glDisable(GL_STENCIL_TEST);
}

void Painter::markCells(const std::vector<Over::Draw>& marks, std::size_t firstIndex, unsigned test,
                        unsigned testMask) {
    const Box window = targetBox();
    glEnable(GL_STENCIL_TEST);
    apply({.texture = blank->texture, .scissor = window});
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glDisable(GL_BLEND);
    for (const Over::Draw& draw : marks) {
        scissorTo(draw.within.width > 0 ? draw.within : window);
        glStencilFunc(test, draw.reference, testMask);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(draw.count), GL_UNSIGNED_INT,
                       bufferOffset((firstIndex + draw.first) * sizeof(std::uint32_t)));
    }
    glEnable(GL_BLEND);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void Painter::drawOverLayers(const std::vector<Over::Draw>& draws, std::size_t firstIndex) {
    glEnable(GL_STENCIL_TEST);
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const Over::Draw& draw = draws[i];
        if (i == 0 || draws[i - 1].batch != draw.batch)
            apply(batches[draw.batch].state);
        scissorTo(intersect(batches[draw.batch].state.scissor, draw.within));
        glStencilFunc(GL_LEQUAL, draw.reference, 0xff);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(draw.count), GL_UNSIGNED_INT,
                       bufferOffset((firstIndex + draw.first) * sizeof(std::uint32_t)));
    }
    lastStats.drawCalls += static_cast<int>(draws.size());
}

bool Painter::hasStencil() {
    if (kept && targetFramebuffer == kept->framebuffer)
        return kept->stencil != 0;
    if (targetFramebuffer != 0)
        return false;
    if (!windowHasStencil) {
        GLint bits = 0;
        glGetIntegerv(GL_STENCIL_BITS, &bits);
        windowHasStencil = bits >= 8;
    }
    return *windowHasStencil;
}

std::vector<Painter::Over::Draw> Painter::addMarksWithin(
    const std::vector<Box>& marks, const std::vector<Damage::Triangle>& triangles,
    const std::vector<Box>& within, Pixel colour, std::vector<std::uint32_t>& indices) {
    const Stamp stamp(*blank, {});
    const auto corner = [&](Vec2 at) {
        indices.push_back(static_cast<std::uint32_t>(vertices.size()));
        vertices.push_back(stamp.at(at, {0.5, 0.5}, colour));
    };
    std::vector<Over::Draw> draws{{0, indices.size(), 0, 0, {}}};
    // Both lie on whole pixels, and so does what they share.
    const auto cut = [&](const Box& mark, const Box& box) {
        if (mark.overlaps(box))
            for (const std::size_t i : {0, 1, 2, 0, 2, 3})
                corner(cornersOf(intersect(mark, box))[i]);
    };
    // The boxes lie apart, each on cells of its own, as the damage's rectangles do: then each
    // mark, of which the smoke gives a great many, finds the few boxes that it reaches through
    // its cells.
    const int side = Damage::cellPixels();
    const int columns = (target.width + side - 1) / side;
    const int rows = (target.height + side - 1) / side;
    const auto cellsOf = [&](const Box& box, auto each) {
        const auto cell = [side](double at, int count) {
            return std::clamp(static_cast<int>(std::floor(at / side)), 0, count - 1);
        };
        for (int row = cell(box.y, rows), last = cell(box.bottom(), rows); row <= last; ++row)
            for (int column = cell(box.x, columns), end = cell(box.right(), columns); column <= end;
                 ++column)
                each(static_cast<std::size_t>(row) * columns + column);
    };
    std::vector<std::int16_t>& owners = boxOwners;
    owners.assign(static_cast<std::size_t>(columns) * rows, -1);
    bool isApart =
        within.size() < static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max());
    for (std::size_t i = 0; i < within.size() && isApart; ++i) {
        const Box& box = within[i];
        // Its right and bottom edges lie on cells that it does not hold.
        if (box.width >= 1 && box.height >= 1)
            cellsOf({box.x, box.y, box.width - 1, box.height - 1}, [&](std::size_t cell) {
                isApart = isApart && owners[cell] < 0;
                owners[cell] = static_cast<std::int16_t>(i);
            });
    }
    if (isApart) {
        std::vector<std::int16_t> reached;
        for (const Box& mark : marks) {
            reached.clear();
            cellsOf(mark, [&](std::size_t cell) {
                if (owners[cell] >= 0)
                    reached.push_back(owners[cell]);
            });
            // In the order of the boxes, as each mark was cut before.
            std::ranges::sort(reached);
            const auto end = std::unique(reached.begin(), reached.end());
            for (auto box = reached.begin(); box != end; ++box)
                cut(mark, within[static_cast<std::size_t>(*box)]);
        }
    } else {
        for (const Box& mark : marks)
            for (const Box& box : within)
                cut(mark, box);
    }
    draws.back().count = indices.size() - draws.back().first;
    if (triangles.empty())
        return draws;
    const auto firstCorner = static_cast<std::uint32_t>(vertices.size());
    std::vector<Box> bounds;
    for (const Damage::Triangle& triangle : triangles) {
        for (const Vec2 at : triangle)
            vertices.push_back(stamp.at(at, {0.5, 0.5}, colour));
        const auto [left, right] = std::minmax({triangle[0].x, triangle[1].x, triangle[2].x});
        const auto [top, bottom] = std::minmax({triangle[0].y, triangle[1].y, triangle[2].y});
        bounds.push_back({left, top, right - left, bottom - top});
    }
    for (const Box& box : within) {
        const std::size_t first = indices.size();
        for (std::size_t i = 0; i < triangles.size(); ++i) {
            if (!bounds[i].overlaps(box))
                continue;
            for (std::uint32_t at = 0; at < 3; ++at)
                indices.push_back(firstCorner + 3 * static_cast<std::uint32_t>(i) + at);
        }
        if (indices.size() > first)
            draws.push_back({0, first, indices.size() - first, 0, box});
    }
    return draws;
}

Painter::Marks Painter::addMarks(const std::vector<Box>& boxes) {
    // Drawn without colour, so only their places matter; then each box is filled with the
    // background, where marked. The smoke's many footprints and the water's wide triangles reach
    // far beyond the boxes.
    Marks marks;
    marks.marks =
        addMarksWithin(damage.exactBoxes(), damage.exactTriangles(), boxes, Pixel{}, marks.indices);
    const Stamp stamp(*blank, {});
    const Pixel back = Pixel::of(target.background);
    marks.fill.first = marks.indices.size();
    for (const Box& box : boxes)
        for (const std::size_t i : {0, 1, 2, 0, 2, 3}) {
            marks.indices.push_back(static_cast<std::uint32_t>(vertices.size()));
            vertices.push_back(stamp.at(cornersOf(box)[i], {0.5, 0.5}, back));
        }
    marks.fill.count = marks.indices.size() - marks.fill.first;
    return marks;
}

void Painter::drawUnblended(unsigned texture, std::size_t firstIndex, const Over::Draw& draw) {
    apply({.texture = texture, .scissor = targetBox()});
    glDisable(GL_BLEND);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(draw.count), GL_UNSIGNED_INT,
                   bufferOffset((firstIndex + draw.first) * sizeof(std::uint32_t)));
    glEnable(GL_BLEND);
}

void Painter::clearStencil() {
    glDisable(GL_SCISSOR_TEST);
    glStencilMask(0xff);
    glClearBufferfi(GL_DEPTH_STENCIL, 0, 1.0F, 0);
    glEnable(GL_SCISSOR_TEST);
    stencilValue = 0;
    isStencilKnown = true;
}

void Painter::stencilWith(std::size_t firstIndex, const Marks& marks) {
    // Each frame marks with a value of its own, so that the marks of the frames before need not
    // be cleared; once the values run out, they are. Those above are the cells drawn over the
    // picture beneath.
    if (!isStencilKnown || stencilValue + 1 >= lowestOverValue)
        clearStencil();
    ++stencilValue;
    glStencilMask(0xff);
    std::vector<Over::Draw> valued = marks.marks;
    for (Over::Draw& draw : valued)
        draw.reference = stencilValue;
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    markCells(valued, firstIndex, GL_ALWAYS, 0xff);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_EQUAL, stencilValue, 0xff);
    drawUnblended(blank->texture, firstIndex, marks.fill);
}

Painter::Stream& Painter::nextStream(std::span<const Vertex> drawn) {
    lastStream = (lastStream + 1) % streams.size();
    Stream& stream = streams[lastStream];
    glBindVertexArray(stream.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, stream.vertexBuffer);
    fill(GL_ARRAY_BUFFER, stream.vertexBytes, drawn.data(), drawn.size_bytes());
    return stream;
}

void Painter::fill(unsigned target, std::size_t& capacity, const void* data, std::size_t bytes) {
    if (bytes > capacity) {
        // With room to grow, so that a frame a little larger than the last keeps the storage.
        capacity = std::max(bytes + bytes / 2, 2 * capacity);
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    }
    if (bytes > 0)
        glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

void Painter::scissorTo(const Box& box) {
    const bool isWindow = paintsWindow();
    glScissor(static_cast<GLint>(box.x),
              static_cast<GLint>(isWindow ? target.height - box.bottom() : box.y),
              static_cast<GLsizei>(box.width), static_cast<GLsizei>(box.height));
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

    scissorTo(state.scissor);

    if (state.blend == Blend::Screen)
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
    else
        glBlendFunc(state.blend == Blend::Multiply ? GL_DST_COLOR : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace varnholt
