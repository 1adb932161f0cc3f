#pragma once

// Marks in a stencil: draws of indices handed over after the frame's own, each with the value
// that it marks or that it passes, and how the marks and what they let through are drawn.

#include "platform/render/batcher.h"
#include "platform/render/glstate.h"

#include <vector>

namespace varnholt {

struct StencilDraw {
    /// Of the frame's, for a draw of its geometry.
    std::size_t batch;
    std::size_t first;
    std::size_t count;
    int reference;
    /// What it draws into lies within this box of pixels; none for the whole target.
    Box within;
};

/// Draws the marks with their values where the stencil passes `test`, unblended and without the
/// colour mask's say, each scissored to its box or to `whole` where that is empty.
void markCells(GlState& gl, unsigned blankTexture, const Box& whole,
               const std::vector<StencilDraw>& marks, std::size_t firstIndex, unsigned test,
               unsigned testMask);
/// Draws these of the frame's geometry where the stencil's value is at most their reference, each
/// in its batch's state and scissored to its box. Returns the number of draw calls.
int drawLayers(GlState& gl, const std::vector<Batch>& batches,
               const std::vector<StencilDraw>& draws, std::size_t firstIndex);
/// Draws these indices of a picture unblended.
void drawUnblended(GlState& gl, unsigned texture, const Box& whole, std::size_t firstIndex,
                   const StencilDraw& draw);
/// Draws without colour: only the stencil takes what follows.
void maskColours(bool isMasked);

}  // namespace varnholt
