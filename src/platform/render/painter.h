#pragma once

// The painter: what the display tree draws with, and the frame's steps. It walks the tree into the
// batcher, has the tracer tell what changed, and draws that into the kept picture, over the
// picture beneath the particles where only they changed.

#include "platform/display/display.h"
#include "platform/render/batcher.h"
#include "platform/render/beneath.h"
#include "platform/render/boxsort.h"
#include "platform/render/cells.h"
#include "platform/render/damage.h"
#include "platform/render/glstate.h"
#include "platform/render/keptpicture.h"
#include "platform/render/textures.h"
#include "platform/render/tracer.h"

#include <algorithm>
#include <span>

namespace varnholt {

/// Gathers what display objects draw into as few batches as their order allows, and hands those to
/// OpenGL at the end.
class Painter {
public:
    using Quad = varnholt::Quad;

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

    /// Draws again only what has changed since the last call, into the picture of the window that
    /// it keeps, and copies that into the window's back buffer, unless the back buffer is the kept
    /// picture itself. Returns whether the window's picture changed.
    bool paintWindow(const Canvas& canvas, const Action& paint);
    /// The window keeps its back buffer and can show a part of it: then that buffer is the kept
    /// picture, drawn into straight, and it is never copied whole.
    void setWindowKeepsPicture(bool isKept);
    void setWaitsForDecoding(bool isWaited) { textures.setWaitsForDecoding(isWaited); }
    /// Where the last `paintWindow` changed the window's picture: the whole window, or boxes that
    /// do not overlap; none when it changed nothing.
    const std::vector<Box>& changedBoxes() const { return window.changed(); }
    /// The next `paintWindow` draws all, as after the window was covered.
    void redrawAll() { window.redrawAll(); }
    /// Lets go of the objects that it remembers having drawn.
    void forget();
    /// The picture of the window as the last `paintWindow` left it, before it is shown, from the
    /// top row down.
    Bitmap keptPicture() const;
    /// All that `paint` draws, as `paintWindow` would draw it on a blank window, but into a bitmap
    /// (from the top row down) and without any change to what it remembers.
    Bitmap paintWindowWhole(const Canvas& canvas, const Action& paint);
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
    /// Whether anything of this triangle could be seen, by its bounds.
    bool shows(Vec2 a, Vec2 b, Vec2 c) const {
        const double left = std::min({a.x, b.x, c.x});
        const double top = std::min({a.y, b.y, c.y});
        return shows(
            {left, top, std::max({a.x, b.x, c.x}) - left, std::max({a.y, b.y, c.y}) - top});
    }

private:
    /// What a picture is drawn for.
    enum class Aim { Window, WholeWindow, Bitmap };

    void paintInto(unsigned framebuffer, const Canvas& canvas, const Action& paint);
    void begin(unsigned framebuffer, const Canvas& canvas, Aim aim);
    /// Draws the object, and notes in the window's damage where it differs from the last frame.
    void drawTraced(Node& node, const Transform& toPixels, double opacity);
    /// Gathers all that `paint` draws, and finds what changed. Returns whether anything changed
    /// places, before or after particles.
    bool walk(const Action& paint);
    /// Draws what changed into the kept picture, which the frame aims at. Returns where it
    /// changed.
    std::vector<Box> redraw(KeptPicture& picture, bool isChanged, bool isReordered);
    /// Draws what was gathered, but only within these boxes of pixels, which do not overlap, and
    /// not in the cells of `over`, which it draws after them.
    void submitWithin(KeptPicture& picture, const std::vector<Box>& boxes,
                      const PictureBeneath::Plan* over = nullptr);
    /// Clears the boxes to the background.
    void clearBoxes(const std::vector<Box>& boxes);
    void drawBoxes(const std::vector<BoxSort::Draw>& draws, const std::vector<Box>& boxes);
    PictureBeneath::Frame beneathFrame() {
        return {.batch = batch,
                .tracer = tracer,
                .window = window,
                .nearWindow = nearWindow,
                .blank = blank,
                .width = target.width,
                .height = target.height,
                .background = target.background,
                .stats = lastStats};
    }
    void clearWhole();
    std::array<float, 4> clearColour() const;
    bool paintsWindow() const { return aim != Aim::Bitmap; }
    /// Draws what was gathered, and lets go of it.
    void submit();
    void drawGathered();
    /// All of `target`, in pixels.
    Box targetBox() const {
        return {0, 0, static_cast<double>(target.width), static_cast<double>(target.height)};
    }

    Textures textures;
    GlState gl;
    PicturePtr white;
    Batcher batch;
    Tracer tracer{batch, gl.programs};
    /// The window's picture, which each frame draws into only where something changed.
    KeptPicture window;
    PictureBeneath beneath;
    NearWindow nearWindow;

    Canvas target;
    Aim aim = Aim::Window;
    bool isCleared = false;
    /// The white picture's place, taken at the start of each frame in the window.
    const Residence* blank = nullptr;
    Box scissor;
    Masking masking;
    RenderStats lastStats;
};

/// The colour of a paint at (u, v), each from 0 to 1 across what it fills.
Colour colourAt(const Paint& paint, Vec2 uv, double opacity);

}  // namespace varnholt
