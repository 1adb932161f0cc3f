#pragma once

#include "platform/maths.h"

#include <array>
#include <vector>

namespace varnholt {

/// The parts of the window that must be drawn again, gathered on a grid of cells, so that many
/// small changes close together cost one rectangle.
class Damage {
public:
    /// Forgets all, for a window of this many pixels.
    void reset(int width, int height);
    /// A box of pixels, with y growing downwards.
    void add(const Box& box);
    /// Only the cells that the triangle reaches within `clip`: a thin one across the window, as
    /// the edge of the sea, takes a strip and not its whole bounds.
    void addTriangle(Vec2 a, Vec2 b, Vec2 c, const Box& clip);
    void addAll() { isAll = true; }

    /// Of the window's cells: 1 when whole.
    double share() const;
    bool isEmpty() const { return !isAll && !isAny; }
    bool isWhole() const { return isAll; }
    /// Nothing more that is added can change what is drawn again: it is whole or every cell is
    /// marked.
    bool isCovered() const { return isAll || marked == cells.size(); }
    /// Rectangles on whole pixels, apart from each other, that hold all that was added; no more
    /// than `most`, which must be above 0. Each is cut to the bounds of what it holds, so that a
    /// walker in the corner of a cell takes its own few pixels and not the cell's.
    std::vector<Box> rectangles(std::size_t most) const;
    /// The same, of the cells that are marked and not set in `leftOut`, which has a byte a cell.
    std::vector<Box> rectangles(std::size_t most, const std::vector<unsigned char>& leftOut) const;
    /// Rectangles on whole cells, apart from each other, that hold the cells set in `marked`, a
    /// byte a cell of a window of this many pixels; no more than `most`.
    static std::vector<Box> rectanglesOf(const std::vector<unsigned char>& marked, int width,
                                         int height, std::size_t most);
    /// The share of these boxes that holds what was added, counted in blocks of 4 by 4 pixels, as
    /// the rasteriser shades them.
    double filledShare(const std::vector<Box>& within) const;

    /// The cells' side in pixels, and whether the cell at this column and row was reached.
    static int cellPixels() { return cellSide; }
    bool isMarked(int column, int row) const {
        return isAll || cells[static_cast<std::size_t>(row) * columns + column] != 0;
    }

    using Triangle = std::array<Vec2, 3>;
    /// The bounds on whole pixels of the part of a triangle within a box, which hold the pixels
    /// that the rasteriser fills there; of no width or height where it reaches none.
    static Box boundsWithin(const Triangle& triangle, const Box& box);
    /// Whether the triangle comes within a cell of the box: one farther covers none of its
    /// pixels, however the rasteriser rounds.
    static bool comesNear(const Triangle& triangle, const Box& box);
    /// What was added, as it was added: boxes on whole pixels and triangles, all within the
    /// window. Together they hold every pixel that may have changed, and far fewer than the cells
    /// (a walker takes a few of its own pixels, but a cell of 16).
    const std::vector<Box>& exactBoxes() const { return boxes; }
    const std::vector<Triangle>& exactTriangles() const { return triangles; }

private:
    /// Pixels to a side: about a walker at the usual zoom.
    static constexpr int cellSide = 16;

    std::vector<Box> inBands(int rowsInBand, const unsigned char* leftOut) const;
    /// Cut to the bounds of what was added within each.
    std::vector<Box> cutToPieces(const std::vector<Box>& found) const;
    void mark(int row, double left, double right);

    int width = 0;
    int height = 0;
    int columns = 0;
    int rows = 0;
    std::vector<unsigned char> cells;
    /// How many cells of each row are marked.
    std::vector<int> markedInRow;
    std::vector<Box> boxes;
    std::vector<Triangle> triangles;
    std::size_t marked = 0;
    bool isAll = false;
    bool isAny = false;
};

}  // namespace varnholt
