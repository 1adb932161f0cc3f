#pragma once

#include "platform/display/filter.h"
#include "platform/display/node.h"

namespace varnholt {

struct MeshPoint;

/// Anything with a size and a fill.
class Shape : public Node {
public:
    /// Before scaling. Texts, lines and polygons measure their own.
    double width = 0;
    double height = 0;
    /// The point of the shape that lies at (x, y): (0, 0) is its top left, (1, 1) its bottom right.
    double anchorX = 0.5;
    double anchorY = 0.5;
    /// Its colour; with a picture, the tint.
    Paint fill;
    /// Stretched over the shape. An image without one draws nothing.
    PicturePtr picture;
    Effect effect;
    Blend blend = Blend::Normal;
    bool isBlurred = false;

    void setAnchor(double alongX, double alongY);
    std::optional<Box> localBounds() const override { return box(); }
    Box box() const { return {-anchorX * width, -anchorY * height, width, height}; }

protected:
    Shape(Display& display, Vec2 position, Vec2 size);
    void dispose() override;
};

/// A shape with a smooth edge that can be stroked.
class Figure : public Shape {
public:
    /// The stroke lies half inside the edge and half outside.
    double strokeWidth = 0;
    Colour strokeColour;
    /// When set, the picture repeats at this size instead of being stretched.
    std::optional<Vec2> repeatEvery;

    void setStroke(double lineWidth, Colour colour);

protected:
    using Shape::Shape;
    /// `triangles` index `outline`; none means that it is convex.
    void drawOutline(Painter& painter, const Transform& toPixels, double opacity,
                     std::vector<Vec2> outline, const std::vector<int>& triangles = {});
    /// Where `points`, given in its own coordinates, lie on the screen, with the fill's picture and
    /// colour there. Turns them into pixels.
    std::vector<MeshPoint> filledPoints(std::vector<Vec2>& points, const Transform& toPixels,
                                        double opacity) const;
    /// `roundedOutline`, worked out again only when one of its inputs has changed: a still panel
    /// is drawn in every frame.
    const std::vector<Vec2>& rounded(const Box& box, Vec2 radii, double scale);

private:
    struct MadeOutline;
    void makeOutline(MadeOutline& made, const Transform& toPixels, double opacity,
                     std::vector<Vec2> outline, const std::vector<int>& triangles) const;
    /// Of the last frame in which it was drawn.
    std::shared_ptr<const MadeOutline> madeOutline;
    struct Rounding {
        Box box;
        Vec2 radii;
        double scale = 0;
        friend bool operator==(const Rounding&, const Rounding&) = default;
    };
    std::optional<Rounding> lastRounding;
    std::vector<Vec2> roundedCorners;
};

class Rect : public Figure {
public:
    Rect(Display& display, Vec2 position, Vec2 size, double cornerRadius = 0);

    double cornerRadius;

protected:
    void draw(Painter& painter, const Transform& toPixels, double opacity) override;
};

/// An ellipse, when its width and height differ.
class Circle : public Figure {
public:
    Circle(Display& display, Vec2 position, double radius);

protected:
    void draw(Painter& painter, const Transform& toPixels, double opacity) override;
    bool covers(Vec2 point) const override;
};

/// Any outline that does not cross itself. Its corners are measured from (x, y), until an anchor is
/// set: `setAnchor(0.5, 0.5)` puts the middle of its bounds there.
class Polygon : public Figure {
public:
    Polygon(Display& display, Vec2 position, std::vector<Vec2> corners);

protected:
    void draw(Painter& painter, const Transform& toPixels, double opacity) override;
    bool covers(Vec2 point) const override;

private:
    /// From the top left of its bounds.
    std::vector<Vec2> corners;
    std::vector<int> triangles;
};

/// Triangles that lie side by side as pieces of one area, such as the water of a map. It has no
/// soft edge, so that pieces which share their corners meet without a seam, and takes no touches.
class Mesh : public Figure {
public:
    /// The points are measured from (x, y), as a polygon's corners; `triangles` index them.
    Mesh(Display& display, Vec2 position, std::vector<Vec2> points, std::vector<int> triangles);

protected:
    void draw(Painter& painter, const Transform& toPixels, double opacity) override;
    bool covers(Vec2) const override { return false; }

private:
    /// From the top left of its bounds.
    std::vector<Vec2> points;
    std::vector<int> triangles;
};

/// An open line through points measured from (x, y), in the colour `fill`. It takes no touches.
class Line : public Shape {
public:
    Line(Display& display, std::vector<Vec2> points, double strokeWidth, Colour colour);

    double strokeWidth;

    void append(Vec2 point);
    std::optional<Box> localBounds() const override;

protected:
    void draw(Painter& painter, const Transform& toPixels, double opacity) override;
    bool covers(Vec2) const override { return false; }

private:
    std::vector<Vec2> points;
};

}  // namespace varnholt
