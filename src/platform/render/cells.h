#pragma once

// The window's cells, as the damage lays them out: which a triangle reaches, whether a set of them
// holds any of a range, and the runs that cover them.

#include "platform/maths.h"
#include "platform/render/batcher.h"
#include "platform/render/damage.h"

#include <array>
#include <cstdint>
#include <vector>

namespace varnholt {

/// Of the cells of `Damage`.
struct CellRange {
    int firstColumn = 0;
    int lastColumn = -1;
    int firstRow = 0;
    int lastRow = -1;
};

/// The cells of a window of this many pixels, and their bits, 64 columns a word.
struct CellGrid {
    CellGrid(int width, int height)
        : side(Damage::cellPixels()), width(width), height(height),
          columns((width + side - 1) / side), rows((height + side - 1) / side),
          words((columns + 63) / 64) {}

    std::size_t count() const { return static_cast<std::size_t>(columns) * rows; }
    std::size_t at(int column, int row) const {
        return static_cast<std::size_t>(row) * columns + column;
    }
    /// The cell's pixels, cut by the window's edges.
    Box box(std::size_t cell) const;
    /// A bit a cell, in rows of whole words, all clear.
    std::vector<std::uint64_t> noBits() const {
        return std::vector<std::uint64_t>(static_cast<std::size_t>(words) * rows, 0);
    }
    void set(std::vector<std::uint64_t>& bits, int column, int row) const {
        bits[static_cast<std::size_t>(row) * words + column / 64] |= std::uint64_t{1}
                                                                     << (column % 64);
    }

    int side;
    int width;
    int height;
    int columns;
    int rows;
    int words;
};

/// Rows of a bit a cell, 64 columns a word: whether any bit is set within the range.
bool reachesAny(const std::vector<std::uint64_t>& bits, int words, const CellRange& range);

/// Whether a triangle may cover a pixel of the box: not where the box, grown by a pixel, lies
/// wholly beyond one of its sides, which no rounding of the rasteriser's can bring within. For
/// triangles no wider or taller than the window: the rasteriser's rounding of far larger ones is
/// its own.
bool mayCover(const Vertex& a, const Vertex& b, const Vertex& c, const Box& box);

/// The cells of a side of `side` pixels that a triangle's bounds reach within `cut`.
CellRange cellsReached(const Vertex& a, const Vertex& b, const Vertex& c, const Box& cut, int side,
                       int columns, int rows);

/// Rectangles of whole cells that cover the cells set in `cells` and no other: runs along the
/// rows, joined downwards where a run of the same columns continues them.
std::vector<Box> runsOf(const std::vector<unsigned char>& cells, int columns, int rows, int side,
                        int width, int height);

/// Whether a triangle of the frame comes within a cell of the window, as `Damage::comesNear` tells.
/// The sea's frame is the same in every still frame, and its wide triangles come in the same
/// order: the answer for the same corners in the same window is taken from the last frame.
class NearWindow {
public:
    bool comesNear(const Vertex& a, const Vertex& b, const Vertex& c, int width, int height);
    /// This frame's answers are the ones that the next frame takes.
    void endFrame();

private:
    /// In the order asked.
    struct Test {
        std::array<float, 6> corners;
        int width;
        int height;
        bool isNear = false;
        bool sameAs(const Test& other) const {
            return corners == other.corners && width == other.width && height == other.height;
        }
    };
    std::vector<Test> tests;
    std::vector<Test> lastTests;
};

}  // namespace varnholt
