#pragma once

// The box sort: which of the frame's triangles each box of pixels that is drawn again needs, batch
// by batch, so that a frame that changed in a few places draws little more than those.

#include "platform/render/batcher.h"
#include "platform/render/cells.h"
#include "platform/render/damage.h"
#include "platform/render/tracer.h"

#include <optional>
#include <vector>

namespace varnholt {

struct BoxSort {
    struct Draw {
        std::size_t batch;
        std::size_t box;
        std::size_t first;
        std::size_t count;
    };
    /// In the order of the batches: drawn so, they keep the order in every pixel, since the boxes
    /// do not overlap.
    std::vector<Draw> draws;
    /// The indices of the draws, one after the other.
    std::vector<std::uint32_t> chosen;
};

/// Where the stencil holds the changed pixels (`isStencilled`), a triangle that reaches only cells
/// in which nothing changed has nothing to draw; the cells set in `leftOut`, when given, are
/// drawn otherwise.
BoxSort sortIntoBoxes(const Batcher& batch, const Tracer& tracer, NearWindow& nearWindow,
                      const std::vector<Box>& boxes, bool isStencilled,
                      const std::vector<unsigned char>* leftOut);

/// Of the frame's vertices, only those that these indices use, in the order of their first use,
/// with the indices turned to them; none where they use many, which would cost more to sort out
/// than it saves.
std::optional<std::vector<Vertex>> compactVertices(const std::vector<Vertex>& vertices,
                                                   std::vector<std::uint32_t>& indices);

}  // namespace varnholt
