#include "platform/render/keptpicture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace varnholt {

void KeptPicture::setInWindow(bool isKept) {
    isInWindow = isKept;
    surface.reset();
    whole = false;
}

unsigned KeptPicture::fit(int pixelWidth, int pixelHeight, Colour back) {
    if (width != pixelWidth || height != pixelHeight)
        whole = false;
    width = pixelWidth;
    height = pixelHeight;
    if (!isInWindow && (!surface || surface->width != width || surface->height != height))
        surface = std::make_unique<Surface>(width, height, false, true);
    if (!(background == back))
        whole = false;
    background = back;
    changedBoxes.clear();
    return isInWindow ? 0 : surface->framebuffer;
}

void KeptPicture::keep(std::vector<Box> boxes) {
    changedBoxes = std::move(boxes);
    // Every frame goes into the kept picture: the window's own buffer, which holds it from frame
    // to frame when it is never swapped, or a framebuffer copied into the window.
    whole = true;
}

void KeptPicture::show() const {
    if (isInWindow)
        return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, surface->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Bitmap KeptPicture::read() const {
    if (surface && whole)
        return upright(surface->read());
    // Of the window's size, whatever was captured since.
    Bitmap bitmap(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.data());
    return upright(std::move(bitmap));
}

bool KeptPicture::hasStencil() {
    if (surface)
        return surface->stencil != 0;
    if (!windowHasStencil) {
        GLint bits = 0;
        glGetIntegerv(GL_STENCIL_BITS, &bits);
        windowHasStencil = bits >= 8;
    }
    return *windowHasStencil;
}

void KeptPicture::clearStencil() {
    glDisable(GL_SCISSOR_TEST);
    glStencilMask(0xff);
    glClearBufferfi(GL_DEPTH_STENCIL, 0, 1.0F, 0);
    glEnable(GL_SCISSOR_TEST);
    stencilValue = 0;
    isStencilKnown = true;
}

void KeptPicture::knowStencil() {
    if (!isStencilKnown)
        clearStencil();
}

KeptPicture::Marks KeptPicture::addMarks(Batcher& batch, const Residence& blank,
                                         const Damage& damage, const std::vector<Box>& boxes,
                                         Colour back) {
    // Drawn without colour, so only their places matter; then each box is filled with the
    // background, where marked. The smoke's many footprints and the water's wide triangles reach
    // far beyond the boxes.
    Marks marks;
    marks.marks = addMarksWithin(batch, blank, damage.exactBoxes(), damage.exactTriangles(), boxes,
                                 marks.indices);
    const Stamp stamp(blank, {});
    const Pixel fill = Pixel::of(back);
    marks.fill.first = marks.indices.size();
    for (const Box& box : boxes)
        for (const std::size_t i : {0, 1, 2, 0, 2, 3}) {
            marks.indices.push_back(static_cast<std::uint32_t>(batch.vertices.size()));
            batch.vertices.push_back(stamp.at(cornersOf(box)[i], {0.5, 0.5}, fill));
        }
    marks.fill.count = marks.indices.size() - marks.fill.first;
    return marks;
}

std::vector<StencilDraw> KeptPicture::addMarksWithin(Batcher& batch, const Residence& blank,
                                                     const std::vector<Box>& marks,
                                                     const std::vector<Damage::Triangle>& triangles,
                                                     const std::vector<Box>& within,
                                                     std::vector<std::uint32_t>& indices) {
    std::vector<Vertex>& vertices = batch.vertices;
    const Stamp stamp(blank, {});
    const Pixel colour{};
    const auto corner = [&](Vec2 at) {
        indices.push_back(static_cast<std::uint32_t>(vertices.size()));
        vertices.push_back(stamp.at(at, {0.5, 0.5}, colour));
    };
    std::vector<StencilDraw> draws{{0, indices.size(), 0, 0, {}}};
    // Both lie on whole pixels, and so does what they share.
    const auto cut = [&](const Box& mark, const Box& box) {
        if (mark.overlaps(box))
            for (const std::size_t i : {0, 1, 2, 0, 2, 3})
                corner(cornersOf(intersect(mark, box))[i]);
    };
    // The boxes lie apart, each on cells of its own, as the damage's rectangles do: then each
    // mark, of which the smoke gives a great many, finds the few boxes that it reaches through
    // its cells.
    const int side = Damage::cellPixels();
    const int columns = (width + side - 1) / side;
    const int rows = (height + side - 1) / side;
    const auto cellsOf = [&](const Box& box, auto each) {
        const auto cell = [side](double at, int count) {
            return std::clamp(static_cast<int>(std::floor(at / side)), 0, count - 1);
        };
        for (int row = cell(box.y, rows), last = cell(box.bottom(), rows); row <= last; ++row)
            for (int column = cell(box.x, columns), end = cell(box.right(), columns); column <= end;
                 ++column)
                each(static_cast<std::size_t>(row) * columns + column);
    };
    std::vector<std::int16_t>& owners = boxOwners;
    owners.assign(static_cast<std::size_t>(columns) * rows, -1);
    bool isApart =
        within.size() < static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max());
    for (std::size_t i = 0; i < within.size() && isApart; ++i) {
        const Box& box = within[i];
        // Its right and bottom edges lie on cells that it does not hold.
        if (box.width >= 1 && box.height >= 1)
            cellsOf({box.x, box.y, box.width - 1, box.height - 1}, [&](std::size_t cell) {
                isApart = isApart && owners[cell] < 0;
                owners[cell] = static_cast<std::int16_t>(i);
            });
    }
    if (isApart) {
        std::vector<std::int16_t> reached;
        for (const Box& mark : marks) {
            reached.clear();
            cellsOf(mark, [&](std::size_t cell) {
                if (owners[cell] >= 0)
                    reached.push_back(owners[cell]);
            });
            // In the order of the boxes, as each mark was cut before.
            std::ranges::sort(reached);
            const auto end = std::unique(reached.begin(), reached.end());
            for (auto box = reached.begin(); box != end; ++box)
                cut(mark, within[static_cast<std::size_t>(*box)]);
        }
    } else {
        for (const Box& mark : marks)
            for (const Box& box : within)
                cut(mark, box);
    }
    draws.back().count = indices.size() - draws.back().first;
    addTriangleMarks(batch, stamp, triangles, within, indices, draws);
    return draws;
}

void KeptPicture::addTriangleMarks(Batcher& batch, const Stamp& stamp,
                                   const std::vector<Damage::Triangle>& triangles,
                                   const std::vector<Box>& within,
                                   std::vector<std::uint32_t>& indices,
                                   std::vector<StencilDraw>& draws) {
    if (triangles.empty())
        return;
    std::vector<Vertex>& vertices = batch.vertices;
    const auto firstCorner = static_cast<std::uint32_t>(vertices.size());
    std::vector<Box> bounds;
    for (const Damage::Triangle& triangle : triangles) {
        for (const Vec2 at : triangle)
            vertices.push_back(stamp.at(at, {0.5, 0.5}, Pixel{}));
        const auto [left, right] = std::minmax({triangle[0].x, triangle[1].x, triangle[2].x});
        const auto [top, bottom] = std::minmax({triangle[0].y, triangle[1].y, triangle[2].y});
        bounds.push_back({left, top, right - left, bottom - top});
    }
    for (const Box& box : within) {
        const std::size_t first = indices.size();
        for (std::size_t i = 0; i < triangles.size(); ++i) {
            if (!bounds[i].overlaps(box))
                continue;
            for (std::uint32_t at = 0; at < 3; ++at)
                indices.push_back(firstCorner + 3 * static_cast<std::uint32_t>(i) + at);
        }
        if (indices.size() > first)
            draws.push_back({0, first, indices.size() - first, 0, box});
    }
}

void KeptPicture::stencilWith(GlState& gl, const Residence& blank, std::size_t firstIndex,
                              const Marks& marks) {
    // Each frame marks with a value of its own, so that the marks of the frames before need not
    // be cleared; once the values run out, they are. Those above are the cells drawn over the
    // picture beneath.
    if (!isStencilKnown || stencilValue + 1 >= lowestOverValue)
        clearStencil();
    ++stencilValue;
    glStencilMask(0xff);
    std::vector<StencilDraw> valued = marks.marks;
    for (StencilDraw& draw : valued)
        draw.reference = stencilValue;
    const Box whole{0, 0, static_cast<double>(width), static_cast<double>(height)};
    maskColours(true);
    markCells(gl, blank.texture, whole, valued, firstIndex, GL_ALWAYS, 0xff);
    maskColours(false);
    glStencilFunc(GL_EQUAL, stencilValue, 0xff);
    drawUnblended(gl, blank.texture, whole, firstIndex, marks.fill);
}

}  // namespace varnholt
