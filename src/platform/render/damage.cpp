#include "platform/render/damage.h"

#include "platform/display/transform.h"

#include <algorithm>
#include <array>

namespace varnholt {

void Damage::reset(int pixelWidth, int pixelHeight) {
    width = pixelWidth;
    height = pixelHeight;
    columns = (width + cellSide - 1) / cellSide;
    rows = (height + cellSide - 1) / cellSide;
    cells.assign(static_cast<std::size_t>(columns) * rows, 0);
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
    const std::array<Vec2, 3> corners{a, b, c};
    const int firstRow = static_cast<int>(top / cellSide);
    const int lastRow = std::min(static_cast<int>(bottom / cellSide), rows - 1);
    for (int row = firstRow; row <= lastRow; ++row) {
        // Where the triangle lies within the band: its corners there, and where its sides cross
        // the band's edges.
        const double from = std::max(top, 1.0 * row * cellSide);
        const double to = std::min(bottom, 1.0 * (row + 1) * cellSide);
        double left = window.right();
        double right = window.x;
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
        mark(row, std::max(left, window.x), std::min(right, window.right()));
    }
    // The triangle stands for the pixels that it covers, which the rasteriser finds the same way
    // whenever it is given the same corners; cut by a clip, its bounds do instead.
    if (window.width == width && window.height == height && window.x == 0 && window.y == 0) {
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
    const auto column = [this](double x) {
        return std::clamp(static_cast<int>(std::floor(x / cellSide)), 0, columns - 1);
    };
    const auto from = cells.begin() + row * columns + column(left);
    const auto to = cells.begin() + row * columns + column(right) + 1;
    marked += static_cast<std::size_t>(std::count(from, to, 0));
    std::fill(from, to, 1);
    isAny = true;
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
        std::vector<Box> found = inBands(band);
        if (found.size() <= most || band >= rows)
            return found;
    }
}

std::vector<Box> Damage::inBands(int rowsInBand) const {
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
                for (int row = top; row < bottom; ++row)
                    if (cells[static_cast<std::size_t>(row) * columns + at])
                        return true;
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
