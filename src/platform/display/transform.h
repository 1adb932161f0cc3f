#pragma once

#include "platform/maths.h"

#include <span>
#include <vector>

namespace varnholt {

/// An affine map of the plane: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    friend bool operator==(const Transform&, const Transform&) = default;
    Vec2 operator()(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// First `inner`, then this.
    Transform operator*(const Transform& inner) const {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    bool isUpright() const { return b == 0 && c == 0; }
    bool isInvertible() const { return a * d != b * c; }
    Vec2 scale() const {
        return isUpright() ? Vec2{std::abs(a), std::abs(d)}
                           : Vec2{std::hypot(a, b), std::hypot(c, d)};
    }
    /// The same, shifted by less than half a unit each way to whole units: whole pixels, where it
    /// maps onto the window's.
    Transform onWholeUnits() const {
        return {a, b, c, d, std::floor(tx + 0.5), std::floor(ty + 0.5)};
    }
    /// The identity when there is no inverse.
    Transform inverse() const;
    /// The smallest upright box around the mapped one.
    Box around(const Box& box) const;
};

Box unite(const Box& first, const Box& second);
/// Of no width or height when they do not meet.
Box intersect(const Box& first, const Box& second);
/// Boxes that do not overlap and hold these: each joined into one around it with those that it
/// meets, or whose box around both holds no more than `mostAdded` pixels besides theirs. Joining
/// two may bring a third within reach.
std::vector<Box> joinClose(std::span<const Box> boxes, double mostAdded);

}  // namespace varnholt
