/*
 * Inverts affine maps and works out the upright boxes that enclose, join or cut others.
 */
#include "platform/display/transform.h"

#include <algorithm>

namespace varnholt {

Transform Transform::inverse() const {
    if (!isInvertible())
        return {};
    // The shift is undone in the inverted axes: a scale of 2 with tx 10 becomes a scale of 0.5
    // with tx -5, which takes 10 back to 0.
    const double k = 1 / (a * d - b * c);
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

Box Transform::around(const Box& box) const {
    // The centre maps to the centre, and the sides add up without their signs: a quarter turn
    // makes a 4 by 2 box 2 by 4.
    const Vec2 centre = (*this)(box.centre());
    const double width = std::abs(a * box.width) + std::abs(c * box.height);
    const double height = std::abs(b * box.width) + std::abs(d * box.height);
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

Box unite(const Box& first, const Box& second) {
    const double x = std::min(first.x, second.x);
    const double y = std::min(first.y, second.y);
    return {x, y, std::max(first.right(), second.right()) - x,
            std::max(first.bottom(), second.bottom()) - y};
}

std::vector<Box> joinClose(std::span<const Box> boxes, double mostAdded) {
    const auto area = [](const Box& box) { return box.width * box.height; };
    std::vector<Box> joined;
    for (const Box& box : boxes) {
        Box taken = box;
        for (std::size_t i = 0; i < joined.size();) {
            const Box both = unite(joined[i], taken);
            // Two boxes of 10 by 10 with a gap of 2 between them add 22 * 10 - 200 = 20, so they
            // join if mostAdded is at least 20.
            if (!joined[i].overlaps(taken) &&
                area(both) - area(joined[i]) - area(taken) > mostAdded) {
                ++i;
                continue;
            }
            // Larger now, it may meet or come close to those already passed.
            taken = both;
            // The last box fills the gap, so the result does not keep the order of the input.
            joined[i] = joined.back();
            joined.pop_back();
            i = 0;
        }
        joined.push_back(taken);
    }
    return joined;
}

Box intersect(const Box& first, const Box& second) {
    const double x = std::max(first.x, second.x);
    const double y = std::max(first.y, second.y);
    // Without the 0, boxes that lie apart would get a negative size: 0 to 10 and 15 to 20 would
    // give -5.
    return {x, y, std::max(0.0, std::min(first.right(), second.right()) - x),
            std::max(0.0, std::min(first.bottom(), second.bottom()) - y)};
}

}  // namespace varnholt
