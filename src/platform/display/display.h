#pragma once

#include "platform/display/group.h"
#include "platform/display/input.h"
#include "platform/display/library.h"
#include "platform/display/viewport.h"

#include <span>

namespace varnholt {

class Fonts;

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    std::size_t textureBytes = 0;
    /// The atlas's pages, and the pictures that have a texture of their own.
    std::size_t textures = 0;
    /// Spent walking the tree and filling buffers; the graphics driver's time is not in it.
    Millis ownTime{0};
    /// Of the window that were drawn again, because something changed there.
    std::size_t redrawnPixels = 0;
    /// Of those, taken from the picture of the frame without its particles, and drawn over.
    std::size_t pixelsOverParticles = 0;
};

/// The display tree and all that serves it. It needs an OpenGL context only from the first
/// `render`, `capture` or `expect` on.
class Display {
public:
    Display(Scheduler& scheduler, const Files& files);
    ~Display();

    /// The root of the tree, in content units.
    Group& stage() const { return *root; }
    Input& input() { return inputs; }
    Library& library() { return resources; }
    Scheduler& scheduler() const { return timeLine; }
    Fonts& fonts() const { return *typefaces; }
    /// Picks the forms of characters that Japanese and Korean write differently.
    void setLanguage(std::string_view code);

    const Viewport& viewport() const { return view; }
    void resize(int pixelWidth, int pixelHeight);
    Signal<> resized;

    /// What shows where nothing is drawn.
    Colour background = black;

    /// Ends the transitions with this tag where they are.
    void cancelTransitions(std::string_view tag);

    /// Draws `area` of what is in `group` (in the group's own coordinates; the group's own
    /// transform, alpha and visibility aside) into a picture, now. This is also the canvas:
    /// compose in a group, capture it, remove the group.
    PicturePtr capture(Group& group, Box area, double pixelsPerUnit, Colour background = clear);
    /// One object as it stands on the screen, over the whole screen at its real resolution.
    PicturePtr captureOnScreen(Node& node, Colour background = black);
    PicturePtr captureScreen() { return captureOnScreen(*root, background); }

    /// The picture will soon be shown at this size, in content units: it is decoded ahead, on the
    /// second thread, for one of the next frames.
    void expect(const Picture& picture, Vec2 size);
    /// Every drawing, in the window or captured, first waits for the pictures that the second
    /// thread is decoding, so that a run on a fixed clock draws the same pixels each time. The
    /// game never waits: a frame does not stall for a picture that can come a frame late.
    void setWaitsForDecoding(bool isWaited);

    /// Draws the stage into the window: only what has changed since the last time, where it was
    /// and where it is. Returns whether the window's picture changed, and so must be shown.
    bool render();
    /// The boxes of pixels (rows from the top, not overlapping) in which the last `render` changed
    /// the window's picture; none when it changed nothing.
    std::span<const Box> changedBoxes() const;
    /// The window keeps its back buffer and can show a part of it: then `render` draws into that
    /// buffer, which holds the picture, instead of a picture of its own that it copies in whole.
    void setWindowKeepsPicture(bool isKept);
    /// The next `render` draws all, as when the window has been covered.
    void redrawAll();
    /// The window's picture as the last `render` left it.
    Bitmap shownPicture();
    /// The stage as `render` would draw it on a blank window, without changing what it keeps.
    Bitmap renderWhole();
    /// Frees what was removed during the frame.
    void endFrame();

    /// Of the last `render` or capture.
    RenderStats renderStats() const;
    /// Objects in the tree.
    std::size_t nodeCount() const { return nodes; }

private:
    friend class Emitter;
    friend class Node;

    static constexpr Colour clear{0, 0, 0, 0};
    static constexpr Colour black{0, 0, 0, 1};

    Painter& painter();
    Transform contentToPixels() const;

    Scheduler& timeLine;
    Library resources;
    std::unique_ptr<Fonts> typefaces;
    std::unique_ptr<Painter> gl;
    bool isPictureInWindow = false;
    bool waitsForDecoding = false;
    Viewport view;
    std::size_t nodes = 0;
    /// Seeds the emitters, so that particles never draw on the game's random numbers.
    std::uint64_t emittersMade = 0;
    std::vector<Node*> removed;
    std::map<std::string, Scope, std::less<>> tagged;
    Handle<Group> root;
    Input inputs;
};

}  // namespace varnholt
