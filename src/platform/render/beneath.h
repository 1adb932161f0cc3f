#pragma once

// The picture beneath the particles: the frame drawn without its particles, kept for the cells
// where only particles and what lies over them change. Those cells are copied from it into the
// window and drawn over, and the stencil's levels tell apart what lies before each object of
// particles.

#include "platform/display/display.h"
#include "platform/render/batcher.h"
#include "platform/render/cells.h"
#include "platform/render/glstate.h"
#include "platform/render/keptpicture.h"
#include "platform/render/marks.h"
#include "platform/render/tracer.h"

#include <memory>
#include <vector>

namespace varnholt {

class PictureBeneath {
public:
    /// What a frame draws over the picture beneath, gathered before anything is drawn.
    struct Plan {
        /// Whole cells, marked in the stencil each with the value of their particles' place.
        std::vector<StencilDraw> beneathMarks;
        /// The cells where only the pixels that the rest of the frame changed are drawn again,
        /// and those pixels.
        std::vector<StencilDraw> beneathChanged;
        std::vector<StencilDraw> changedMarks;
        /// Where the marks of the frames before are put back to 0 before any other is drawn.
        StencilDraw beneathZeros{};
        std::vector<StencilDraw> beneathDraws;
        /// The window's marks put back to 0 where the frames before drew so and this one does not.
        std::vector<StencilDraw> windowMarks;
        std::vector<StencilDraw> windowDraws;
        /// Handed over after the frame's own.
        std::vector<std::uint32_t> indices;
        /// The rectangles copied from the picture beneath into the window, each marking its cells
        /// with their level.
        std::vector<StencilDraw> copies;
        /// The cells that are drawn so, a byte each.
        std::vector<unsigned char> cells;
    };

    /// What a frame in the window gives it.
    struct Frame {
        Batcher& batch;
        const Tracer& tracer;
        KeptPicture& window;
        NearWindow& nearWindow;
        /// The white picture's place; none where the frame has none.
        const Residence* blank;
        int width;
        int height;
        Colour background;
        RenderStats& stats;
    };

    /// Whether some of the frame's damage can be drawn as the picture beneath and what lies over
    /// the particles; adds the marks of its cells to the frame's vertices.
    bool plan(const Frame& frame, bool isReorderedNow, Plan& plan);
    /// Before the window, so that the rasteriser turns from one picture to the other once.
    void drawBeneath(GlState& gl, const Frame& frame, const Plan& plan, std::size_t firstIndex);
    void drawOver(GlState& gl, const Frame& frame, const Plan& plan, std::size_t firstIndex);
    /// It holds nothing that may be used, as after the frame was drawn whole.
    void forget() { std::ranges::fill(keys, 0); }
    /// Lets go of the picture.
    void reset() { surface.reset(); }

    /// In its stencil: where the rest of the frame changed.
    static constexpr int changedMark = 0x80;
    /// Of the particles, that the stencil tells apart.
    static constexpr std::size_t mostLevels = 120;

private:
    class Planner;

    /// Made at the first frame that uses it.
    std::unique_ptr<Surface> surface;
    /// For each cell of the window, the key of the particles before which the picture holds the
    /// frame there; 0 where it holds nothing that may be used.
    std::vector<std::uint32_t> keys;
    /// The cells of the window whose marks may hold a value of the cells drawn over the picture
    /// beneath, which the next such frame puts back to 0 where it draws none.
    std::vector<unsigned char> overMarked;
    /// Its marks are known: a new picture may hold any.
    bool isStencilKnown = false;
};

}  // namespace varnholt
