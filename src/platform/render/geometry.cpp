/*
 * Computes with outlines: the points of a rounded box, area, hit test, bounds, triangles and steps
 * to the side. A closed outline is a bare list of points whose last one joins the first, by index
 * modulo its length. As y runs down the screen, a positive cross product is a clockwise turn, and
 * the sign of the area tells the direction. Repeated points need dropping before the side steps
 * are worked out, since a segment without length has no left.
 */
#include "platform/render/geometry.h"

#include "platform/display/transform.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <numeric>

namespace varnholt {

namespace {

double cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// With y running down, the left of a way to the right, (1, 0), is up, (0, -1).
Vec2 leftOf(Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    const double length = std::sqrt(way.x * way.x + way.y * way.y);
    return length > 0 ? Vec2{way.y / length, -way.x / length} : Vec2{};
}

}  // namespace

std::vector<Vec2> roundedOutline(const Box& box, Vec2 cornerRadii, double scale) {
    const Vec2 r{std::min(cornerRadii.x, box.width / 2), std::min(cornerRadii.y, box.height / 2)};
    // About a tenth of a pixel off the true curve.
    const double pixels = std::max(r.x, r.y) * scale;
    // A radius of 16 pixels gives 6 + 1 = 7 steps, so 8 points to a corner; no radius gives one
    // point.
    const int steps =
        pixels > 0 ? static_cast<int>(std::min(std::sqrt(pixels) * 1.7, 40.0)) + 1 : 0;
    const std::array<Vec2, 4> centres{{{box.right() - r.x, box.bottom() - r.y},
                                       {box.x + r.x, box.bottom() - r.y},
                                       {box.x + r.x, box.y + r.y},
                                       {box.right() - r.x, box.y + r.y}}};
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            const double angle = (corner + (steps ? 1.0 * step / steps : 0)) * std::numbers::pi / 2;
            outline.push_back(centres[corner] + Vec2{r.x * std::cos(angle), r.y * std::sin(angle)});
        }
    }
    // Where a radius takes up half a side, two arcs meet in one point, which would otherwise stand
    // twice.
    dropRepeats(outline, true);
    return outline;
}

double signedArea(std::span<const Vec2> outline) {
    double area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i)
        area += cross(outline[i], outline[(i + 1) % outline.size()]);
    return area;
}

bool encloses(std::span<const Vec2> outline, Vec2 point) {
    bool isInside = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % outline.size()];
        // Each edge crossed to the right of the point flips the answer. A corner level with the
        // point counts as not below it, so the two edges there are not both miscounted, and a
        // level edge is skipped before it could divide by 0.
        if ((a.y > point.y) != (b.y > point.y) &&
            point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
            isInside = !isInside;
    }
    return isInside;
}

Box boxAround(std::span<const Vec2> points) {
    Box box = points.empty() ? Box{} : Box{points[0].x, points[0].y};
    for (const Vec2 point : points)
        box = unite(box, {point.x, point.y});
    return box;
}

void dropRepeats(std::vector<Vec2>& points, bool isClosed) {
    const auto same = [](Vec2 a, Vec2 b) {
        return std::abs(a.x - b.x) + std::abs(a.y - b.y) < 1e-6;
    };
    points.erase(std::unique(points.begin(), points.end(), same), points.end());
    if (isClosed && points.size() > 1 && same(points.front(), points.back()))
        points.pop_back();
}

std::vector<int> triangulate(std::span<const Vec2> outline) {
    // Ear clipping: cut off a convex corner that has no other corner in it, until none is left.
    const double sense = signedArea(outline) < 0 ? -1 : 1;
    const auto turn = [&](int a, int b, int c) {
        return sense * cross(outline[b] - outline[a], outline[c] - outline[b]);
    };
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);

    std::vector<int> triangles;
    // `tries` counts the corners passed since the last cut, so a full round without an ear ends
    // the loop with the triangles found so far.
    for (std::size_t i = 0, tries = 0; left.size() >= 3 && tries < left.size();) {
        i %= left.size();
        const int a = left[(i + left.size() - 1) % left.size()];
        const int b = left[i];
        const int c = left[(i + 1) % left.size()];
        const auto isInEar = [&](int p) {
            return p != a && p != b && p != c && turn(a, b, p) > 0 && turn(b, c, p) > 0 &&
                   turn(c, a, p) >= 0;
        };
        // A corner on a straight line turns by 0 and is cut as well, as a triangle without area.
        if (turn(a, b, c) < 0 || std::ranges::any_of(left, isInEar)) {
            ++i;
            ++tries;
            continue;
        }
        triangles.insert(triangles.end(), {a, b, c});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
        tries = 0;
    }
    return triangles;
}

std::vector<Vec2> mitres(std::span<const Vec2> points, bool isClosed) {
    const std::size_t count = points.size();
    std::vector<Vec2> steps(count);
    for (std::size_t i = 0; i < count; ++i) {
        Vec2 before = leftOf(points[(i + count - 1) % count], points[i]);
        Vec2 after = leftOf(points[i], points[(i + 1) % count]);
        if (!isClosed && i == 0)
            before = after;
        if (!isClosed && i == count - 1)
            after = before;
        // The lower limit keeps a sharp corner from growing a spike.
        const Vec2 mean = (before + after) * 0.5;
        // At a right angle a mean of (0.5, -0.5) has the square 0.5 and gives the step (1, -1).
        // The limit of 0.25 holds a step to 2 units.
        steps[i] = mean * (1 / std::max(mean.x * mean.x + mean.y * mean.y, 0.25));
    }
    return steps;
}

}  // namespace varnholt
