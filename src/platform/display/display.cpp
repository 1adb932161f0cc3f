/*
 * Joins the scene under root to a Painter, which paints it into the window or into a picture.
 * painter() makes the Painter on first use, and settings given earlier wait in fields until then.
 * The drawing callbacks use gl directly, which they can because painter() has been called first.
 */
#include "platform/display/display.h"

#include "platform/render/fonts.h"
#include "platform/render/painter.h"

#include <algorithm>

namespace varnholt {

Display::Display(Scheduler& scheduler, const Files& files)
    : timeLine(scheduler), resources(files), typefaces(std::make_unique<Fonts>(files)),
      root(new Group(*this)), inputs(*this) {}

Display::~Display() {
    if (gl)
        gl->forget();
    // Done in the body, while the members that the nodes may refer to still exist. No later frame
    // will empty removed, so endFrame does it here.
    root.remove();
    endFrame();
}

void Display::setLanguage(std::string_view code) {
    typefaces->setLanguage(std::string(code));
}

void Display::resize(int pixelWidth, int pixelHeight) {
    if (pixelWidth < 1 || pixelHeight < 1 ||
        (pixelWidth == view.pixelWidth && pixelHeight == view.pixelHeight))
        return;
    // Set before the listeners run, so that they see the new size.
    view = {pixelWidth, pixelHeight};
    resized.forEach([this](const Action& listener) { timeLine.protect(listener); });
}

PicturePtr Display::capture(Group& group, Box area, double pixelsPerUnit, Colour background) {
    const auto pixels = [&](double units) {
        return static_cast<int>(std::clamp(std::round(units * pixelsPerUnit), 1.0, 8192.0));
    };
    // Moves the corner of area to pixel (0, 0): at 2 pixels a unit and an area.x of 10, x = 10
    // comes to 20 - 20 = 0.
    const Transform toPixels{pixelsPerUnit,          0, 0, pixelsPerUnit, -area.x * pixelsPerUnit,
                             -area.y * pixelsPerUnit};
    const Painter::Canvas canvas{pixels(area.width), pixels(area.height), background, toPixels,
                                 timeLine.now()};
    return Picture::of(painter().paintBitmap(canvas, [&] { gl->drawInPlace(group, toPixels, 1); }),
                       pixelsPerUnit);
}

PicturePtr Display::captureOnScreen(Node& node, Colour background) {
    Painter::Canvas canvas = {view.pixelWidth, view.pixelHeight, background, contentToPixels(),
                              timeLine.now()};
    canvas.background = background;
    // The canvas is as large as the window, so the node is painted where it stands there and not
    // moved to the corner.
    Transform toPixels = canvas.contentToPixels * node.contentTransform();
    if (node.isOnWholePixels)
        toPixels = toPixels.onWholeUnits();
    return Picture::of(painter().paintBitmap(canvas, [&] { gl->drawInPlace(node, toPixels, 1); }),
                       view.scale());
}

void Display::expect(const Picture& picture, Vec2 size) {
    painter().expect(picture, size * view.scale());
}

bool Display::render() {
    const Painter::Canvas canvas = {view.pixelWidth, view.pixelHeight, background,
                                    contentToPixels(), timeLine.now()};
    return painter().paintWindow(canvas, [&] { gl->drawNode(*root, canvas.contentToPixels, 1); });
}

std::span<const Box> Display::changedBoxes() const {
    return gl ? gl->changedBoxes() : std::span<const Box>();
}

void Display::setWindowKeepsPicture(bool isKept) {
    isPictureInWindow = isKept;
    if (gl)
        gl->setWindowKeepsPicture(isKept);
}

void Display::setWaitsForDecoding(bool isWaited) {
    waitsForDecoding = isWaited;
    if (gl)
        gl->setWaitsForDecoding(isWaited);
}

void Display::redrawAll() {
    if (gl)
        gl->redrawAll();
}

Bitmap Display::shownPicture() {
    // Makes the Painter if there is none, unlike changedBoxes and renderStats.
    return painter().keptPicture();
}

Bitmap Display::renderWhole() {
    const Painter::Canvas canvas = {view.pixelWidth, view.pixelHeight, background,
                                    contentToPixels(), timeLine.now()};
    return painter().paintWindowWhole(canvas,
                                      [&] { gl->drawNode(*root, canvas.contentToPixels, 1); });
}

void Display::endFrame() {
    // Letting go of a listener can destroy an owner that removes more.
    while (!removed.empty()) {
        // The exchange empties removed before the loop, so that nodes added by dispose or release
        // go into a fresh list for the next round, without disturbing this one.
        for (Node* node : std::exchange(removed, {})) {
            node->dispose();
            node->release();
        }
    }
}

RenderStats Display::renderStats() const {
    return gl ? gl->stats() : RenderStats{};
}

Painter& Display::painter() {
    if (!gl) {
        gl = std::make_unique<Painter>();
        gl->setWindowKeepsPicture(isPictureInWindow);
        gl->setWaitsForDecoding(waitsForDecoding);
    }
    return *gl;
}

Transform Display::contentToPixels() const {
    const double scale = view.scale();
    const Box visible = view.visible();
    // The corner of the visible box comes to pixel (0, 0): with a scale of 2 and a visible.x of
    // -50, content x = 0 lands on pixel 100.
    return {scale, 0, 0, scale, -visible.x * scale, -visible.y * scale};
}

}  // namespace varnholt
