/*
 * Writes reference values into the stencil, then draws batches only where the stored values pass.
 * The stencil test is left on for the caller to turn off, whereas blending is turned back on after
 * each unblended draw.
 */
#include "platform/render/marks.h"

#include <GLES3/gl3.h>

namespace varnholt {

void markCells(GlState& gl, unsigned blankTexture, const Box& whole,
               const std::vector<StencilDraw>& marks, std::size_t firstIndex, unsigned test,
               unsigned testMask) {
    glEnable(GL_STENCIL_TEST);
    gl.apply({.texture = blankTexture, .scissor = whole});
    // The test's mask limits only the comparison: where it passes, the reference is written
    // regardless of that mask.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glDisable(GL_BLEND);
    for (const StencilDraw& draw : marks) {
        gl.scissorTo(draw.within.width > 0 ? draw.within : whole);
        glStencilFunc(test, draw.reference, testMask);
        GlState::drawTriangles(firstIndex + draw.first, draw.count);
    }
    glEnable(GL_BLEND);
    // Later draws then test the marks without altering them.
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

int drawLayers(GlState& gl, const std::vector<Batch>& batches,
               const std::vector<StencilDraw>& draws, std::size_t firstIndex) {
    glEnable(GL_STENCIL_TEST);
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const StencilDraw& draw = draws[i];
        if (i == 0 || draws[i - 1].batch != draw.batch)
            gl.apply(batches[draw.batch].state);
        // Set after the batch's state, which has a scissor of its own.
        gl.scissorTo(intersect(batches[draw.batch].state.scissor, draw.within));
        // The reference is the left operand: 3 passes where 3 or 5 is stored, not 2.
        glStencilFunc(GL_LEQUAL, draw.reference, 0xff);
        GlState::drawTriangles(firstIndex + draw.first, draw.count);
    }
    return static_cast<int>(draws.size());
}

void drawUnblended(GlState& gl, unsigned texture, const Box& whole, std::size_t firstIndex,
                   const StencilDraw& draw) {
    gl.apply({.texture = texture, .scissor = whole});
    glDisable(GL_BLEND);
    GlState::drawTriangles(firstIndex + draw.first, draw.count);
    glEnable(GL_BLEND);
}

// Stays in force until called with false.
void maskColours(bool isMasked) {
    const GLboolean write = isMasked ? GL_FALSE : GL_TRUE;
    glColorMask(write, write, write, write);
}

}  // namespace varnholt
