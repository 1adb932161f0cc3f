#include "platform/render/painter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <ctime>
#include <numbers>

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

/// Each box costs a pass over the frame's triangles and a draw call for each batch in it.
constexpr std::size_t mostBoxes = 64;
/// The share of the boxes' pixels that changed, from which the stencil would save too little to
/// pay for its marks and its test in every pixel drawn.
constexpr double stencilledBelow = 0.9;

}  // namespace

Colour colourAt(const Paint& paint, Vec2 uv, double opacity) {
    const double t = std::clamp(paint.direction == Paint::Direction::Down ? uv.y : uv.x, 0.0, 1.0);
    const Colour& from = paint.from;
    const Colour& to = paint.to;
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, (from.a + (to.a - from.a) * t) * opacity};
}

Painter::Painter()
    : textures([this] { submit(); }), white(Picture::of(Bitmap(1, 1, {255, 255, 255, 255}))) {}

Painter::~Painter() {
    forget();
}

void Painter::setWindowKeepsPicture(bool isKept) {
    window.setInWindow(isKept);
    beneath.reset();
}

bool Painter::paintWindow(const Canvas& canvas, const Action& paint) {
    begin(window.fit(canvas.width, canvas.height, canvas.background), canvas, Aim::Window);
    tracer.beginFrame(canvas.width, canvas.height, canvas.now);
    textures.beginPicture(canvas.now);

    const Millis start = threadTime();
    const bool isReordered = walk(paint);
    lastStats.ownTime = threadTime() - start;

    const bool isChanged = !tracer.damage().isEmpty() || !window.isWhole();
    window.keep(redraw(window, isChanged, isReordered));
    lastStats.textureBytes = textures.bytes();
    lastStats.textures = textures.count();
    // For the next frame, which compares what each object draws with what it drew in this one.
    batch.keepAsLast();
    tracer.keepAsLast();
    if (isChanged)
        window.show();
    return isChanged;
}

bool Painter::walk(const Action& paint) {
    // Making room for it in the atlas draws the frame whole.
    blank = &textures.fitting(*white, 1);
    paint();
    return tracer.endWalk();
}

std::vector<Box> Painter::redraw(KeptPicture& picture, bool isChanged, bool isReordered) {
    const Damage& damage = tracer.damage();
    if (!picture.isWhole() || damage.isCovered()) {
        // All of it, as in a pan, without sorting the triangles into boxes. Into the kept picture,
        // and never into a window that keeps none, whose buffer the rasteriser blends into two
        // steps apart here and there: the frames after it, drawn into the kept one, would show
        // that as a change.
        drawGathered();
        // A new picture, of a new size, may hold any marks: the next frame that marks clears them.
        if (!picture.isWhole())
            picture.forgetStencil();
        // The picture beneath the particles is drawn again where it is needed once the frames
        // are still again, rather than in every frame of a pan.
        beneath.forget();
        lastStats.redrawnPixels = static_cast<std::size_t>(target.width) * target.height;
        return {targetBox()};
    }
    if (!isChanged)
        return {};
    std::vector<Box> boxes = damage.rectangles(mostBoxes);
    PictureBeneath::Plan over;
    if (beneath.plan(beneathFrame(), isReordered, over))
        submitWithin(picture, damage.rectangles(mostBoxes, over.cells), &over);
    else
        submitWithin(picture, boxes);
    for (const Box& box : boxes)
        lastStats.redrawnPixels += static_cast<std::size_t>(box.width * box.height);
    return boxes;
}

void Painter::forget() {
    tracer.forget();
    beneath.forget();
}

Bitmap Painter::keptPicture() const {
    if (tracer.frameCount() == 0)
        return {target.width, target.height};
    return window.read();
}

Bitmap Painter::paintWindowWhole(const Canvas& canvas, const Action& paint) {
    const Surface surface(canvas.width, canvas.height, false);
    begin(surface.framebuffer, canvas, Aim::WholeWindow);
    // No pictures arrive from the background meanwhile, so that the same ones are at hand.
    paint();
    submit();
    batch.clear();
    return upright(surface.read());
}

Bitmap Painter::paintBitmap(const Canvas& canvas, const Action& paint) {
    const Surface surface(canvas.width, canvas.height);
    paintInto(surface.framebuffer, canvas, paint);
    return surface.read();
}

void Painter::begin(unsigned framebuffer, const Canvas& canvas, Aim purpose) {
    target = canvas;
    gl.aimAt(framebuffer, canvas.width, canvas.height, purpose != Aim::Bitmap, canvas.now);
    aim = purpose;
    isCleared = false;
    tracer.clearInked();
    scissor = targetBox();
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
    glBindFramebuffer(GL_FRAMEBUFFER, gl.framebuffer());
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
    const Tracer::Start start = tracer.start();
    node.draw(*this, toPixels, opacity);
    tracer.trace(node, start, scissor);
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

    const std::uint32_t first = batch.beginGeometry(home, material, scissor, masking);
    // Only where the picture itself is drawn: an effect may draw where it is clear.
    if (aim == Aim::Window && !material.effect)
        if (const std::optional<Box> within = inkedWithin(corners, home.inkReach))
            tracer.noteInked(first, *within);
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
    batch.vertices.insert(batch.vertices.end(), made.begin(), made.end());
    batch.indices.insert(batch.indices.end(),
                         {first, first + 1, first + 2, first, first + 2, first + 3});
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
    const std::uint32_t first = batch.beginGeometry(home, material, scissor, masking);
    const Stamp stamp(home, material);
    std::vector<Vertex>& vertices = batch.vertices;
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
            batch.indices.push_back(first + triangles[corner]);
    }
}

void Painter::submit() {
    drawGathered();
    tracer.letGo(aim == Aim::Window);
    batch.clear();
}

void Painter::drawGathered() {
    // Pictures are about to move in the atlas while the window's damage is not yet known, or a
    // picture that arrived as the frame began makes room for itself: this clears the kept
    // picture, which must then be drawn whole.
    tracer.drawing(aim == Aim::Window);
    if (!isCleared)
        clearWhole();
    gl.bindTarget();
    gl.stream(batch.vertices, batch.indices);
    for (std::size_t i = 0; i < batch.batches.size(); ++i) {
        const std::size_t first = batch.batches[i].firstIndex;
        gl.apply(batch.batches[i].state);
        GlState::drawTriangles(first, batch.endOf(i) - first);
    }
    lastStats.drawCalls += static_cast<int>(batch.batches.size());
    lastStats.triangles += static_cast<int>(batch.indices.size() / 3);
}

void Painter::submitWithin(KeptPicture& picture, const std::vector<Box>& boxes,
                           const PictureBeneath::Plan* over) {
    gl.bindTarget();
    const Damage& damage = tracer.damage();
    // The stencil holds only the pixels that changed, which are drawn again; the rest of each box
    // is passed over at about a third of the cost of drawing it. Marking costs a pass of its own,
    // and a stencilled pixel more to draw: boxes filled with change, as a turning picture's, are
    // drawn whole without it.
    const bool isStencilled =
        blank && damage.filledShare(boxes) < stencilledBelow && picture.hasStencil();
    const KeptPicture::Marks marks =
        isStencilled && !boxes.empty()
            ? picture.addMarks(batch, *blank, damage, boxes, target.background)
            : KeptPicture::Marks{};
    BoxSort sorted = sortIntoBoxes(batch, tracer, nearWindow, boxes, isStencilled,
                                   over ? &over->cells : nullptr);
    std::vector<std::uint32_t>& chosen = sorted.chosen;
    const std::size_t firstMarkIndex = chosen.size();
    chosen.insert(chosen.end(), marks.indices.begin(), marks.indices.end());
    const std::size_t firstOverIndex = chosen.size();
    if (over)
        chosen.insert(chosen.end(), over->indices.begin(), over->indices.end());
    // Where the boxes use a few of the frame's vertices, as a still frame's do, only those are
    // handed over: the triangles and their corners stay as they were.
    const std::optional<std::vector<Vertex>> used = compactVertices(batch.vertices, chosen);
    gl.stream(used ? std::span<const Vertex>(*used) : std::span<const Vertex>(batch.vertices),
              chosen);
    const PictureBeneath::Frame frame = beneathFrame();
    if (over) {
        beneath.drawBeneath(gl, frame, *over, firstOverIndex);
        // The cells drawn over the picture beneath are marked with values above those of the
        // rest of the frame, and the marks of the last such frame beyond them are put back to 0.
        // A window whose marks are not known is cleared first.
        picture.knowStencil();
    }
    if (boxes.empty()) {
        // All that changed lies in the cells drawn over the picture beneath.
    } else if (isStencilled) {
        picture.stencilWith(gl, *blank, firstMarkIndex, marks);
    } else {
        clearBoxes(boxes);
    }
    drawBoxes(sorted.draws, boxes);
    if (isStencilled)
        glDisable(GL_STENCIL_TEST);
    if (over)
        beneath.drawOver(gl, frame, *over, firstOverIndex);
    nearWindow.endFrame();
    lastStats.drawCalls += static_cast<int>(sorted.draws.size());
    // The marks are not what the frame shows.
    lastStats.triangles += static_cast<int>(firstMarkIndex / 3);
}

void Painter::clearBoxes(const std::vector<Box>& boxes) {
    const std::array<GLfloat, 4> clear = clearColour();
    // A clear within each box: filling them all by one draw instead saved bare land nothing that
    // could be measured, and made each later opening of the build menu some 2 ms slower.
    for (const Box& box : boxes) {
        gl.scissorTo(box);
        glClearBufferfv(GL_COLOR, 0, clear.data());
    }
}

void Painter::drawBoxes(const std::vector<BoxSort::Draw>& draws, const std::vector<Box>& boxes) {
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const BoxSort::Draw& draw = draws[i];
        const DrawState& state = batch.batches[draw.batch].state;
        if (i == 0 || draws[i - 1].batch != draw.batch)
            gl.apply(state);
        gl.scissorTo(intersect(state.scissor, boxes[draw.box]));
        GlState::drawTriangles(draw.first, draw.count);
    }
}

}  // namespace varnholt
