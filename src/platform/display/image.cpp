/*
 * Draws a picture as a four-cornered shape, and plays the frames of a sheet as such a picture.
 * Drawing asks `shown` for the picture, which a sprite derives from the clock at that moment: the
 * time played becomes a count of steps, and the count a place in the sequence. That time is
 * `head`, the part already settled, plus what has run since `since`, so `play`, `pause` and
 * `setTimeScale` settle it with `markTime` before they change anything.
 */
#include "platform/display/image.h"

#include "platform/render/geometry.h"
#include "platform/render/painter.h"

#include <algorithm>

namespace varnholt {

namespace {

PicturePtr firstFrame(const SheetPtr& sheet, const Sequence& sequence) {
    return sheet && !sequence.frames.empty() ? sheet->frame(sequence.frames[0]) : nullptr;
}

}  // namespace

Image::Image(Display& display, PicturePtr shown, std::optional<Vec2> size)
    : Shape(display, {}, size.value_or(shown ? shown->size() : Vec2{})) {
    picture = std::move(shown);
}

void Image::setCorners(const Corners& offsets) {
    corners = std::make_unique<Corners>(offsets);
}

std::array<Vec2, 4> Image::quad() const {
    const Painter::Quad q = cornersOf(box());
    if (!corners)
        return q;
    return {q[0] + corners->topLeft, q[1] + corners->bottomLeft, q[2] + corners->bottomRight,
            q[3] + corners->topRight};
}

void Image::draw(Painter& painter, const Transform& toPixels, double opacity) {
    // Pulled corners can reach outside the box, so an image with them is drawn without this test.
    if (const Box area = toPixels.around(box()); !corners && !painter.shows(area)) {
        if (picture && !isBlurred && toPixels.isUpright())
            painter.expect(*picture, area);
        return;
    }
    const Picture* current = shown().get();
    if (!current)
        return;
    Painter::Quad onScreen = quad();
    for (Vec2& corner : onScreen)
        corner = toPixels(corner);
    painter.drawQuad(onScreen, {isBlurred ? current->blurred().get() : current, effect, blend},
                     fill, opacity);
}

bool Image::covers(Vec2 point) const {
    return corners ? encloses(quad(), point) : Shape::covers(point);
}

Sequence Sequence::range(int first, int last, Millis time) {
    Sequence sequence{{first}, time};
    while (sequence.frames.back() != last)
        sequence.frames.push_back(sequence.frames.back() + (last > first ? 1 : -1));
    return sequence;
}

// The base is built before the members, so the first frame is read before `frames` and `first` are
// moved from.
Sprite::Sprite(Display& display, SheetPtr frames, Sequence first)
    : Image(display, firstFrame(frames, first)), sheet(std::move(frames)),
      sequence(std::move(first)) {}

void Sprite::setSequence(Sequence next) {
    sequence = std::move(next);
    playing = false;
    head = {};
    expectedAt = -1;
}

void Sprite::setFrame(int place) {
    const int count = std::max(static_cast<int>(sequence.frames.size()), 1);
    // Place 3 of 4 in 1000 ms gives 500 ms, which `stepsPlayed` turns back into 2 steps and
    // `placeAt` into place 3. An empty sequence counts as one frame, so nothing is divided by 0.
    head = sequence.time * (std::clamp(place, 1, count) - 1) / count;
    since = display().scheduler().now();
    expectedAt = -1;
}

int Sprite::frame() const {
    return placeAt(stepsPlayed());
}

long Sprite::stepsPlayed() const {
    const auto count = static_cast<double>(sequence.frames.size());
    // The small addition keeps a time that `setFrame` put exactly on a step from being rounded
    // down to the step before.
    return sequence.time > Millis::zero()
               ? static_cast<long>(played() / sequence.time * count + 1e-6)
               : 0;
}

int Sprite::placeAt(long step) const {
    const auto count = static_cast<long>(sequence.frames.size());
    if (count < 2 || sequence.time <= Millis::zero())
        return 1;
    // Four frames that bounce make a cycle of 6: steps 0 to 5 show places 1, 2, 3, 4, 3, 2. With
    // `loopCount` 2 they stop at step 12, which is place 1 again; without bouncing they stop at
    // step 7, place 4. A single bouncing frame would make the cycle 0, so it has returned above.
    const long cycle = sequence.bounces ? 2 * count - 2 : count;
    if (sequence.loopCount > 0)
        step = std::min(step, cycle * sequence.loopCount - (sequence.bounces ? 0 : 1));
    step %= cycle;
    return static_cast<int>(step < count ? step : cycle - step) + 1;
}

void Sprite::play() {
    markTime();
    playing = true;
}

void Sprite::pause() {
    markTime();
    playing = false;
}

void Sprite::setTimeScale(double scale) {
    markTime();
    timeScale = std::max(scale, 0.0);
}

const PicturePtr& Sprite::shown() {
    // Compared before it is copied: most frames show the picture of the last, and a copy would
    // touch the picture's count of owners in every frame.
    if (sheet && !sequence.frames.empty())
        if (const PicturePtr& now = sheet->frame(sequence.frames[frame() - 1]); now != picture)
            picture = now;
    return picture;
}

void Sprite::draw(Painter& painter, const Transform& toPixels, double opacity) {
    Image::draw(painter, toPixels, opacity);
    if (!playing || !picture || isBlurred || sequence.frames.empty())
        return;
    // Every frame up to one far enough ahead for a large sheet to be decoded in time, in the
    // order in which they will show: a walker that turns starts a loop of frames not yet seen,
    // and a swing comes back through its frames. Asked for again only once it moves on.
    const long step = stepsPlayed();
    if (step == expectedAt)
        return;
    expectedAt = step;
    constexpr long framesAhead = 3;
    const Box area = toPixels.around(box());
    for (long ahead = 1; ahead <= framesAhead; ++ahead)
        if (const PicturePtr& coming = sheet->frame(sequence.frames[placeAt(step + ahead) - 1]))
            painter.expect(*coming, area);
}

void Sprite::markTime() {
    // `played` reads `since`, so `head` must be taken first.
    head = played();
    since = display().scheduler().now();
}

Millis Sprite::played() const {
    return playing ? head + (display().scheduler().now() - since) * timeScale : head;
}

}  // namespace varnholt
