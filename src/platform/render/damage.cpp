#include "platform/render/damage.h"

#include "platform/display/transform.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <utility>

namespace varnholt {

namespace {

/// Where the triangle lies within the band of rows from `from` to `to`: from its corners there and
/// where its sides cross the band's edges. The left is beyond the right where it lies outside.
std::pair<double, double> spanOf(const Damage::Triangle& corners, double from, double to) {
    double left = std::numeric_limits<double>::max();
    double right = -left;
    const auto take = [&](double x) {
        left = std::min(left, x);
        right = std::max(right, x);
    };
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 p = corners[i];
        const Vec2 q = corners[(i + 1) % corners.size()];
        if (p.y >= from && p.y <= to)
            take(p.x);
        for (const double y : {from, to})
            if ((p.y < y) != (q.y < y))
                take(p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y));
    }
    return {left, right};
}

/// A convex polygon gains at most a corner at each side of a box that cuts it. Where rounding
/// leaves corners on either side of one, a cut of n corners keeps at most 3n / 2: a triangle cut
/// four times, at most 13.
struct Polygon {
    std::array<Vec2, 16> corners;
    std::size_t size = 0;
};

/// The part of a triangle within a box, as a polygon. Kept off the heap: it is worked out for
/// every triangle of the damage in every cell that it reaches.
void clip(const Damage::Triangle& triangle, const Box& box, Polygon& polygon, Polygon& spare) {
    polygon.size = 0;
    for (const Vec2 corner : triangle)
        polygon.corners[polygon.size++] = corner;
    Polygon* from = &polygon;
    Polygon* kept = &spare;
    // Against each side of the box in turn: keeps the corners within it, and where the edges
    // cross it.
    const auto cut = [&](auto isIn, auto crossing) {
        kept->size = 0;
        for (std::size_t i = 0; i < from->size; ++i) {
            const Vec2 p = from->corners[i];
            const Vec2 q = from->corners[(i + 1) % from->size];
            if (isIn(p))
                kept->corners[kept->size++] = p;
            if (isIn(p) != isIn(q))
                kept->corners[kept->size++] = crossing(p, q);
        }
        std::swap(from, kept);
    };
    const auto atX = [](Vec2 p, Vec2 q, double x) {
        return Vec2{x, p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x)};
    };
    const auto atY = [](Vec2 p, Vec2 q, double y) {
        return Vec2{p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y), y};
    };
    cut([&](Vec2 p) { return p.x >= box.x; }, [&](Vec2 p, Vec2 q) { return atX(p, q, box.x); });
    cut([&](Vec2 p) { return p.x <= box.right(); },
        [&](Vec2 p, Vec2 q) { return atX(p, q, box.right()); });
    cut([&](Vec2 p) { return p.y >= box.y; }, [&](Vec2 p, Vec2 q) { return atY(p, q, box.y); });
    cut([&](Vec2 p) { return p.y <= box.bottom(); },
        [&](Vec2 p, Vec2 q) { return atY(p, q, box.bottom()); });
    // After the four cuts, the last kept corners lie in `polygon` again.
}

}  // namespace

void Damage::reset(int pixelWidth, int pixelHeight) {
    width = pixelWidth;
    height = pixelHeight;
    columns = (width + cellSide - 1) / cellSide;
    rows = (height + cellSide - 1) / cellSide;
    cells.assign(static_cast<std::size_t>(columns) * rows, 0);
    markedInRow.assign(static_cast<std::size_t>(rows), 0);
    boxes.clear();
    triangles.clear();
    marked = 0;
    isAll = false;
    isAny = false;
}

void Damage::add(const Box& box) {
    // While everything moves, the rest of the frame's changes need not be looked at.
    if (isAll || marked == cells.size() || !(box.width > 0 && box.height > 0) || box.right() <= 0 ||
        box.bottom() <= 0 || box.x >= width || box.y >= height)
        return;
    const auto row = [this](double y) {
        return std::clamp(static_cast<int>(std::floor(y / cellSide)), 0, rows - 1);
    };
    for (int at = row(box.y), last = row(box.bottom()); at <= last; ++at)
        mark(at, box.x, box.right());
    // Every pixel that the box reaches into, however little.
    const double left = std::max(std::floor(box.x), 0.0);
    const double top = std::max(std::floor(box.y), 0.0);
    boxes.push_back({left, top, std::min(std::ceil(box.right()), 1.0 * width) - left,
                     std::min(std::ceil(box.bottom()), 1.0 * height) - top});
}

void Damage::addTriangle(Vec2 a, Vec2 b, Vec2 c, const Box& clip) {
    if (isAll || marked == cells.size())
        return;
    const Box window =
        intersect(clip, {0, 0, static_cast<double>(width), static_cast<double>(height)});
    const double top = std::max(std::min({a.y, b.y, c.y}), window.y);
    const double bottom = std::min(std::max({a.y, b.y, c.y}), window.bottom());
    if (!(top < bottom) || window.width <= 0 || std::max({a.x, b.x, c.x}) <= window.x ||
        std::min({a.x, b.x, c.x}) >= window.right())
        return;
    const Triangle corners{a, b, c};
    const int firstRow = static_cast<int>(top / cellSide);
    const int lastRow = std::min(static_cast<int>(bottom / cellSide), rows - 1);
    for (int row = firstRow; row <= lastRow; ++row) {
        const auto [left, right] = spanOf(corners, std::max(top, 1.0 * row * cellSide),
                                          std::min(bottom, 1.0 * (row + 1) * cellSide));
        mark(row, std::max(left, window.x), std::min(right, window.right()));
    }
    // The triangle stands for the pixels that it covers, which the rasteriser finds the same way
    // whenever it is given the same corners; cut by a clip, its bounds do instead. The sea's frame
    // around the map, whose triangles reach far across and below the window, covers none of it
    // at most zooms: it need not be marked, cut into every cell, nor drawn in every box.
    if (window.width == width && window.height == height && window.x == 0 && window.y == 0) {
        if (comesNear(corners, window))
            triangles.push_back({a, b, c});
        return;
    }
    const double left = std::max(std::floor(std::min({a.x, b.x, c.x})), window.x);
    const double right = std::min(std::ceil(std::max({a.x, b.x, c.x})), window.right());
    if (left < right)
        boxes.push_back({left, std::floor(top), right - left, std::ceil(bottom) - std::floor(top)});
}

void Damage::mark(int row, double left, double right) {
    if (!(left <= right))
        return;
    isAny = true;
    // In a pan most rows are whole long before the window is, and the rest of its objects
    // mark them again.
    int& inRow = markedInRow[static_cast<std::size_t>(row)];
    if (inRow == columns)
        return;
    const auto column = [this](double x) {
        return std::clamp(static_cast<int>(std::floor(x / cellSide)), 0, columns - 1);
    };
    const auto from = cells.begin() + row * columns + column(left);
    const auto to = cells.begin() + row * columns + column(right) + 1;
    const auto fresh = std::count(from, to, 0);
    inRow += static_cast<int>(fresh);
    marked += static_cast<std::size_t>(fresh);
    std::fill(from, to, 1);
}

double Damage::share() const {
    if (isAll)
        return 1;
    return cells.empty() ? 0 : static_cast<double>(marked) / cells.size();
}

std::vector<Box> Damage::rectangles(std::size_t most) const {
    if (isAll)
        return {{0, 0, static_cast<double>(width), static_cast<double>(height)}};
    // Coarser bands until few enough: each costs a pass over the frame's triangles.
    for (int band = 1;; band *= 2) {
        std::vector<Box> found = inBands(band, nullptr);
        if (found.size() <= most || band >= rows)
            return cutToPieces(found);
    }
}

std::vector<Box> Damage::rectangles(std::size_t most,
                                    const std::vector<unsigned char>& leftOut) const {
    if (isAll || leftOut.size() != cells.size())
        return rectangles(most);
    for (int band = 1;; band *= 2) {
        std::vector<Box> found = inBands(band, leftOut.data());
        if (found.size() <= most || band >= rows)
            return cutToPieces(found);
    }
}

std::vector<Box> Damage::rectanglesOf(const std::vector<unsigned char>& marked, int width,
                                      int height, std::size_t most) {
    Damage grid;
    grid.reset(width, height);
    if (marked.size() != grid.cells.size())
        return {};
    grid.cells = marked;
    grid.isAny = std::ranges::any_of(marked, [](unsigned char cell) { return cell != 0; });
    // On whole cells: nothing was added to cut them to.
    for (int band = 1;; band *= 2) {
        std::vector<Box> found = grid.inBands(band, nullptr);
        if (found.size() <= most || band >= grid.rows)
            return found;
    }
}

std::vector<Box> Damage::cutToPieces(const std::vector<Box>& found) const {
    // Which rectangle holds each cell, so that a piece finds the few that it reaches through its
    // cells. The rectangles lie on whole cells, apart from each other.
    std::vector<int> owners(cells.size(), -1);
    const auto cellsOf = [this](const Box& box, auto each) {
        const auto cell = [](double at, int count) {
            return std::clamp(static_cast<int>(std::floor(at / cellSide)), 0, count - 1);
        };
        for (int row = cell(box.y, rows), last = cell(box.bottom(), rows); row <= last; ++row)
            for (int column = cell(box.x, columns), end = cell(box.right(), columns); column <= end;
                 ++column)
                each(static_cast<std::size_t>(row) * columns + column);
    };
    for (std::size_t i = 0; i < found.size(); ++i) {
        const Box& box = found[i];
        // Its right and bottom edges lie on cells that it does not hold.
        cellsOf({box.x, box.y, box.width - 1, box.height - 1},
                [&](std::size_t cell) { owners[cell] = static_cast<int>(i); });
    }

    constexpr double far = std::numeric_limits<double>::max();
    struct Reach {
        double left = far;
        double top = far;
        double right = -far;
        double bottom = -far;
        std::size_t lastPiece = ~std::size_t{0};

        void take(double l, double t, double r, double b) {
            left = std::min(left, l);
            top = std::min(top, t);
            right = std::max(right, r);
            bottom = std::max(bottom, b);
        }
    };
    std::vector<Reach> reach(found.size());
    std::size_t piece = 0;
    // Each rectangle that the piece's bounds reach takes the piece's part within it, once.
    const auto reachFrom = [&](const Box& bounds, auto partWithin) {
        cellsOf(bounds, [&](std::size_t cell) {
            const int owner = owners[cell];
            if (owner < 0 || std::exchange(reach[owner].lastPiece, piece) == piece)
                return;
            const Box within = partWithin(found[owner]);
            if (within.width > 0 && within.height > 0)
                reach[owner].take(within.x, within.y, within.right(), within.bottom());
        });
    };
    for (const Box& box : boxes) {
        reachFrom(box, [&](const Box& owner) { return intersect(box, owner); });
        ++piece;
    }
    const Box window{0, 0, static_cast<double>(width), static_cast<double>(height)};
    for (const Triangle& triangle : triangles) {
        const auto [left, right] = std::minmax({triangle[0].x, triangle[1].x, triangle[2].x});
        const auto [top, bottom] = std::minmax({triangle[0].y, triangle[1].y, triangle[2].y});
        const Box bounds = intersect({left, top, right - left, bottom - top}, window);
        if (bounds.width > 0 && bounds.height > 0)
            reachFrom(bounds, [&](const Box& owner) { return boundsWithin(triangle, owner); });
        ++piece;
    }

    std::vector<Box> cut;
    cut.reserve(found.size());
    for (const Reach& r : reach)
        if (r.left < r.right && r.top < r.bottom)
            cut.push_back({r.left, r.top, r.right - r.left, r.bottom - r.top});
    return cut;
}

bool Damage::comesNear(const Triangle& triangle, const Box& box) {
    const auto [top, bottom] = std::minmax({triangle[0].y, triangle[1].y, triangle[2].y});
    const double from = std::max(top, box.y - cellSide);
    const double to = std::min(bottom, box.bottom() + cellSide);
    // In bands of a cell's rows, where its span comes within a cell of the box's sides.
    for (double band = from; band < to; band += cellSide) {
        const auto [left, right] = spanOf(triangle, band, std::min(band + cellSide, to));
        if (left <= right && right >= box.x - cellSide && left <= box.right() + cellSide)
            return true;
    }
    return false;
}

Box Damage::boundsWithin(const Triangle& triangle, const Box& box) {
    Polygon part;
    Polygon spare;
    clip(triangle, box, part, spare);
    if (part.size == 0)
        return {};
    double left = part.corners[0].x;
    double right = left;
    double top = part.corners[0].y;
    double bottom = top;
    for (const Vec2 corner : std::span(part.corners).first(part.size)) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    // The rasteriser fills the pixels whose centres it covers, which lie within its bounds on
    // whole pixels.
    if (!(left < right && top < bottom))
        return {};
    const double x = std::floor(left);
    const double y = std::floor(top);
    return {x, y, std::ceil(right) - x, std::ceil(bottom) - y};
}

double Damage::filledShare(const std::vector<Box>& within) const {
    if (isAll)
        return 1;
    constexpr int side = 4;
    const int blockColumns = (width + side - 1) / side;
    const int blockRows = (height + side - 1) / side;
    std::vector<unsigned char> filled(static_cast<std::size_t>(blockColumns) * blockRows, 0);
    // Every block that the span of pixels reaches into, however little.
    const auto fill = [&](int row, double left, double right) {
        const int from = std::max(static_cast<int>(std::floor(left / side)), 0);
        const int to = std::min(static_cast<int>(std::ceil(right / side)), blockColumns);
        if (from < to)
            std::fill_n(filled.begin() + static_cast<std::ptrdiff_t>(row) * blockColumns + from,
                        to - from, 1);
    };
    const auto rowsOf = [&](double top, double bottom) {
        return std::pair(std::max(static_cast<int>(std::floor(top / side)), 0),
                         std::min(static_cast<int>(std::ceil(bottom / side)), blockRows));
    };
    for (const Box& box : boxes)
        for (auto [row, end] = rowsOf(box.y, box.bottom()); row < end; ++row)
            fill(row, box.x, box.right());
    for (const Triangle& triangle : triangles) {
        const auto [top, bottom] = std::minmax({triangle[0].y, triangle[1].y, triangle[2].y});
        for (auto [row, end] = rowsOf(top, bottom); row < end; ++row) {
            const auto [left, right] = spanOf(triangle, std::max(top, 1.0 * row * side),
                                              std::min(bottom, 1.0 * (row + 1) * side));
            fill(row, left, right);
        }
    }
    std::size_t all = 0;
    std::size_t hit = 0;
    for (const Box& box : within) {
        const auto [firstRow, endRow] = rowsOf(box.y, box.bottom());
        const int from = static_cast<int>(std::floor(box.x / side));
        const int to = std::min(static_cast<int>(std::ceil(box.right() / side)), blockColumns);
        for (int row = firstRow; row < endRow; ++row) {
            const auto start = filled.begin() + static_cast<std::ptrdiff_t>(row) * blockColumns;
            hit += static_cast<std::size_t>(std::count(start + from, start + to, 1));
            all += static_cast<std::size_t>(to - from);
        }
    }
    return all == 0 ? 1 : static_cast<double>(hit) / all;
}

std::vector<Box> Damage::inBands(int rowsInBand, const unsigned char* leftOut) const {
    std::vector<Box> found;
    if (isEmpty())
        return found;
    const auto pixels = [](int cellCount, int limit) {
        return static_cast<double>(std::min(cellCount * cellSide, limit));
    };
    // The runs of the band above, which a run of the same columns continues downwards.
    std::vector<std::size_t> open;
    for (int top = 0; top < rows; top += rowsInBand) {
        const int bottom = std::min(top + rowsInBand, rows);
        std::vector<std::size_t> runs;
        for (int column = 0; column < columns;) {
            const auto isDamaged = [&](int at) {
                for (int row = top; row < bottom; ++row) {
                    const std::size_t cell = static_cast<std::size_t>(row) * columns + at;
                    if (cells[cell] && !(leftOut && leftOut[cell]))
                        return true;
                }
                return false;
            };
            if (!isDamaged(column)) {
                ++column;
                continue;
            }
            // A gap of a cell costs less drawn again than another rectangle.
            constexpr int gapJoined = 1;
            const int first = column;
            for (int end = column; end < columns && end <= column + gapJoined;) {
                if (isDamaged(end))
                    column = ++end;
                else
                    ++end;
            }
            const double x = pixels(first, width);
            const double right = pixels(column, width);
            const auto above = std::ranges::find_if(open, [&](std::size_t index) {
                return found[index].x == x && found[index].right() == right;
            });
            if (above != open.end()) {
                found[*above].height = pixels(bottom, height) - found[*above].y;
                runs.push_back(*above);
            } else {
                const double y = pixels(top, height);
                found.push_back({x, y, right - x, pixels(bottom, height) - y});
                runs.push_back(found.size() - 1);
            }
        }
        open = std::move(runs);
    }
    return found;
}

}  // namespace varnholt
