#pragma once

// The kept picture: the window's picture, kept from frame to frame so that each frame draws into
// it only where something changed, with the boxes drawn again, the marks of the pixels that
// changed within them, and the copy into the window.

#include "platform/render/batcher.h"
#include "platform/render/damage.h"
#include "platform/render/glstate.h"
#include "platform/render/marks.h"

#include <memory>
#include <optional>
#include <vector>

namespace varnholt {

class KeptPicture {
public:
    /// The window keeps its back buffer and can show a part of it: then that buffer is the kept
    /// picture, drawn into straight, and it is never copied whole.
    void setInWindow(bool isInWindow);
    /// Before a frame of this size and background, which draws all unless the picture holds the
    /// last one of the same. Returns the framebuffer to draw into.
    unsigned fit(int width, int height, Colour background);
    /// It holds what the window shows.
    bool isWhole() const { return whole; }
    void redrawAll() { whole = false; }
    /// After a frame, which drew again these boxes of it.
    void keep(std::vector<Box> changedBoxes);
    /// Where the last frame changed it.
    const std::vector<Box>& changed() const { return changedBoxes; }
    /// Copies it into the window's back buffer, unless that is the kept picture itself.
    void show() const;
    /// From the top row down.
    Bitmap read() const;

    /// Whether it can keep marks of its own beside the colours.
    bool hasStencil();
    /// Its marks may hold any value, as after a new picture, until the next frame that marks
    /// clears them.
    void forgetStencil() { isStencilKnown = false; }
    /// Clears its marks unless they are known.
    void knowStencil();
    /// The pixels of the damage within the boxes, to be marked, and then the boxes, to be cleared
    /// where marked, as indices added after the frame's; their vertices are added to the frame's.
    struct Marks {
        std::vector<StencilDraw> marks;
        StencilDraw fill{};
        std::vector<std::uint32_t> indices;
    };
    Marks addMarks(Batcher& batch, const Residence& blank, const Damage& damage,
                   const std::vector<Box>& boxes, Colour background);
    /// Marks what the marks cover, then fills the boxes only where marked, and leaves only marked
    /// pixels to be drawn.
    void stencilWith(GlState& gl, const Residence& blank, std::size_t firstIndex,
                     const Marks& marks);

    /// In the stencil: the value of the cells drawn over the picture beneath, and those of the
    /// rest of the frame below.
    static constexpr int lowestOverValue = 256 - 120;

private:
    /// Marks of these boxes on whole pixels and these triangles, but only within these boxes:
    /// where nothing is drawn, a mark is never read. The boxes are cut to each, and the triangles
    /// that reach one are drawn scissored to it, which leaves the pixels within as they are.
    std::vector<StencilDraw> addMarksWithin(Batcher& batch, const Residence& blank,
                                            const std::vector<Box>& marks,
                                            const std::vector<Damage::Triangle>& triangles,
                                            const std::vector<Box>& within,
                                            std::vector<std::uint32_t>& indices);
    /// The triangles' marks, in a draw for each box that they reach, scissored to it.
    static void addTriangleMarks(Batcher& batch, const Stamp& stamp,
                                 const std::vector<Damage::Triangle>& triangles,
                                 const std::vector<Box>& within,
                                 std::vector<std::uint32_t>& indices,
                                 std::vector<StencilDraw>& draws);
    void clearStencil();

    /// None while the window keeps its own.
    std::unique_ptr<Surface> surface;
    bool isInWindow = false;
    /// In pixels.
    int width = 0;
    int height = 0;
    std::vector<Box> changedBoxes;
    /// It holds what the window shows; not before the first frame of its size and background.
    bool whole = false;
    Colour background;
    std::optional<bool> windowHasStencil;
    /// The value of the last marks of the rest of the frame, and whether the marks are known at
    /// all: a new picture may hold any.
    int stencilValue = 0;
    bool isStencilKnown = false;
    /// Which box holds each cell, kept from frame to frame for its storage.
    std::vector<std::int16_t> boxOwners;
};

}  // namespace varnholt
