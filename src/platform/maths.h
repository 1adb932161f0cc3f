/*
 * Small value types for points, rectangles and colours, passed and returned by value. Their
 * equality compares each number exactly, with no tolerance, so two values that differ by a
 * rounding error count as different.
 */
#pragma once

#include <cmath>

namespace varnholt {

/// A point or a distance on the screen or in a display group; y grows downwards.
struct Vec2 {
    double x = 0;
    double y = 0;

    friend bool operator==(Vec2, Vec2) = default;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
    double length() const { return std::hypot(x, y); }
};

/// An upright rectangle, by its top left corner.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    friend bool operator==(const Box&, const Box&) = default;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    // All four edges belong to the box, so a point on the border between two adjoining boxes lies
    // in both.
    bool contains(Vec2 p) const {
        return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom();
    }
    // Strict, unlike `contains`: boxes that only touch do not overlap, as with x from 0 to 10
    // beside x from 10 to 20. A box of no width strictly inside another still does.
    bool overlaps(const Box& other) const {
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }
};

/// Red, green, blue and opacity, each from 0 to 1.
struct Colour {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    friend bool operator==(const Colour&, const Colour&) = default;
    static constexpr Colour grey(double level, double alpha = 1) {
        return {level, level, level, alpha};
    }
    // Dividing by 255.0 keeps the fraction: 51 gives 0.2. Nothing is clamped, and the opacity
    // stays 1.
    static constexpr Colour bytes(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }
    constexpr Colour withAlpha(double alpha) const { return {r, g, b, alpha}; }
};

/// A colour, or a gradient between two.
struct Paint {
    enum class Direction : unsigned char { Down, Right };

    // Implicit, so that a plain colour serves where a paint is wanted; it is a gradient whose two
    // ends are equal.
    constexpr Paint(Colour colour = {}) : from(colour), to(colour) {}
    constexpr Paint(double r, double g, double b, double a = 1) : Paint(Colour{r, g, b, a}) {}
    static constexpr Paint gradient(Colour from, Colour to, Direction direction = Direction::Down) {
        Paint paint(from);
        paint.to = to;
        paint.direction = direction;
        return paint;
    }
    // The direction counts even where both ends are the same colour.
    friend bool operator==(const Paint&, const Paint&) = default;

    Colour from;
    Colour to;
    Direction direction = Direction::Down;
};

}  // namespace varnholt
