/*
 * Works on the window's grid of square cells: turns a cell into pixels, a triangle into the range
 * of cells its bounds reach, and a set of cells into rectangles. The range from `cellsReached` is
 * the form that `reachesAny` tests against rows of bits, and an empty one reaches nothing.
 * `mayCover` is the finer test of one triangle against one box. `NearWindow` alone keeps state
 * between calls: its answers build up through a frame, until `endFrame` hands them to the next.
 */
#include "platform/render/cells.h"

#include <algorithm>

namespace varnholt {

Box CellGrid::box(std::size_t cell) const {
    const double x = 1.0 * static_cast<int>(cell % columns) * side;
    const double y = 1.0 * static_cast<int>(cell / columns) * side;
    return Box{x, y, std::min(x + side, 1.0 * width) - x, std::min(y + side, 1.0 * height) - y};
}

bool reachesAny(const std::vector<std::uint64_t>& bits, int words, const CellRange& range) {
    // An empty range, as a default `CellRange` is, must leave here: its last column of -1 would
    // make the shift below 64 bits, which is undefined.
    if (range.firstColumn > range.lastColumn || range.firstRow > range.lastRow)
        return false;
    for (int word = range.firstColumn / 64; word <= range.lastColumn / 64; ++word) {
        const int low = std::max(range.firstColumn - word * 64, 0);
        const int high = std::min(range.lastColumn - word * 64, 63);
        // The part of the range within this word. Columns 60 to 70 give bits 60 to 63 of word 0,
        // then bits 0 to 6 of word 1.
        const std::uint64_t span = (~std::uint64_t{0} >> (63 - high)) & (~std::uint64_t{0} << low);
        for (int row = range.firstRow; row <= range.lastRow; ++row)
            if (bits[static_cast<std::size_t>(row) * words + word] & span)
                return true;
    }
    return false;
}

bool mayCover(const Vertex& a, const Vertex& b, const Vertex& c, const Box& box) {
    // Its sign tells which way the corners turn; multiplied by it, `inward` is positive on the
    // inner side for either winding.
    const double turn =
        (double{b.x} - a.x) * (double{c.y} - a.y) - (double{b.y} - a.y) * (double{c.x} - a.x);
    const double left = box.x - 1;
    const double top = box.y - 1;
    const double right = box.right() + 1;
    const double bottom = box.bottom() + 1;
    // Within, a point lies on the side of each edge that the third corner lies on.
    const auto isBeyond = [&](const Vertex& from, const Vertex& to) {
        const auto inward = [&](double x, double y) {
            return ((double{to.x} - from.x) * (y - from.y) -
                    (double{to.y} - from.y) * (x - from.x)) *
                   turn;
        };
        // The box is convex, so with all four corners beyond an edge no point of it is within.
        return inward(left, top) < 0 && inward(right, top) < 0 && inward(left, bottom) < 0 &&
               inward(right, bottom) < 0;
    };
    return turn == 0 || !(isBeyond(a, b) || isBeyond(b, c) || isBeyond(c, a));
}

CellRange cellsReached(const Vertex& a, const Vertex& b, const Vertex& c, const Box& cut, int side,
                       int columns, int rows) {
    const double left = std::max<double>(std::min({a.x, b.x, c.x}), std::max(cut.x, 0.0));
    const double right = std::min<double>(std::max({a.x, b.x, c.x}), cut.right());
    const double top = std::max<double>(std::min({a.y, b.y, c.y}), std::max(cut.y, 0.0));
    const double bottom = std::min<double>(std::max({a.y, b.y, c.y}), cut.bottom());
    if (!(left < right && top < bottom) || right <= 0 || bottom <= 0)
        return {};
    // A bound on the window's edge would give one cell too many: 64 / 16 is column 4 of columns 0
    // to 3, hence the limit.
    return {static_cast<int>(left) / side, std::min(static_cast<int>(right) / side, columns - 1),
            static_cast<int>(top) / side, std::min(static_cast<int>(bottom) / side, rows - 1)};
}

std::vector<Box> runsOf(const std::vector<unsigned char>& cells, int columns, int rows, int side,
                        int width, int height) {
    std::vector<Box> found;
    std::vector<std::size_t> open;
    for (int row = 0; row < rows; ++row) {
        std::vector<std::size_t> runs;
        for (int column = 0; column < columns;) {
            if (!cells[static_cast<std::size_t>(row) * columns + column]) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < columns && cells[static_cast<std::size_t>(row) * columns + column])
                ++column;
            const double x = first * side;
            const double right = std::min(column * side, width);
            const double bottom = std::min((row + 1) * side, height);
            // Indices, since `found` may move its boxes as it grows. The edges are whole numbers,
            // so comparing them exactly is sound.
            const auto above = std::ranges::find_if(open, [&](std::size_t index) {
                return found[index].x == x && found[index].right() == right;
            });
            if (above != open.end()) {
                found[*above].height = bottom - found[*above].y;
                runs.push_back(*above);
            } else {
                found.push_back({x, 1.0 * row * side, right - x, bottom - row * side});
                runs.push_back(found.size() - 1);
            }
        }
        // Only this row's runs stay open, so a row without the run ends its rectangle.
        open = std::move(runs);
    }
    return found;
}

bool NearWindow::comesNear(const Vertex& a, const Vertex& b, const Vertex& c, int width,
                           int height) {
    Test test{{a.x, a.y, b.x, b.y, c.x, c.y}, width, height};
    const std::size_t place = tests.size();
    // Matched by place in the order asked: a triangle more or fewer shifts those after it, which
    // are then worked out anew.
    if (place < lastTests.size() && lastTests[place].sameAs(test)) {
        tests.push_back(lastTests[place]);
        return tests.back().isNear;
    }
    test.isNear =
        Damage::comesNear({Vec2{a.x, a.y}, Vec2{b.x, b.y}, Vec2{c.x, c.y}},
                          {0, 0, static_cast<double>(width), static_cast<double>(height)});
    tests.push_back(test);
    return test.isNear;
}

void NearWindow::endFrame() {
    std::swap(tests, lastTests);
    tests.clear();
}

}  // namespace varnholt
