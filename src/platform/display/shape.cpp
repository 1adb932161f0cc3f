/*
 * Turns rectangles, circles, polygons, meshes and lines into triangles or quads in window pixels
 * and hands them to the painter. Plain upright rectangles are snapped to whole pixels and drawn as
 * quads; other outlines go through `drawOutline`, which keeps its meshes until an input changes.
 * Meshes and lines are worked out at each draw. Sizes and anchors are in the object's own
 * coordinates, while soft edges and stroke widths are reckoned in pixels, after the transform.
 */
#include "platform/display/shape.h"

#include "platform/render/geometry.h"
#include "platform/render/painter.h"

namespace varnholt {

namespace {

constexpr std::array<int, 6> quadTriangles{0, 1, 2, 0, 2, 3};

// Four rows of points in pixels, one row after the other, and the bands between them. It is empty
// where there is no line to draw.
struct Stroke {
    std::vector<MeshPoint> points;
    std::vector<int> triangles;
};

/// Joins two rows of `count` points, `first` and the one after it, into a band.
void addBand(std::vector<int>& triangles, int first, int count, bool isClosed) {
    for (int i = 0; i < (isClosed ? count : count - 1); ++i) {
        // With 4 points to a row, the last quad of a closed band is 3, 0, 4, 7: the remainder
        // leads back to the first point. An open band stops one quad earlier and never wraps.
        const int a = first + i;
        const int b = first + (i + 1) % count;
        const std::array quad{a, b, b + count, a + count};
        for (const int corner : quadTriangles)
            triangles.push_back(quad[corner]);
    }
}

/// A line through points given in pixels, whose sides fade out over one pixel; none through fewer
/// than two.
Stroke strokeOf(std::span<const Vec2> points, bool isClosed, double pixelsWide, Colour colour) {
    if (points.size() < 2)
        return {};
    // A width of 3 gives a core from -1 to 1 and fades out at -2 and 2. A line thinner than a
    // pixel has no core and is made fainter instead: 0.4 wide, it peaks at 0.4 of its alpha.
    const double core = std::max(pixelsWide - 1, 0.0) / 2;
    const double strength = std::min(pixelsWide, 1.0) * colour.a;
    const std::vector<Vec2> steps = mitres(points, isClosed);
    const int count = static_cast<int>(points.size());

    Stroke stroke;
    // The rows must run from one side to the other, since each band joins a row to the next.
    for (const auto& [offset, alpha] :
         {std::pair{-core - 1, 0.0}, {-core, strength}, {core, strength}, {core + 1, 0.0}})
        for (int i = 0; i < count; ++i)
            stroke.points.push_back({points[i] + steps[i] * offset, {}, colour.withAlpha(alpha)});
    for (int band = 0; band < 3; ++band)
        addBand(stroke.triangles, band * count, count, isClosed);
    return stroke;
}

void drawStroke(Painter& painter, const Stroke& stroke, const Material& material) {
    if (!stroke.points.empty())
        painter.drawMesh(stroke.points, stroke.triangles, material);
}

// One factor for widths, so that a stroke is equally wide on all sides even when the scales
// differ: 2 and 4 give 3.
double meanScale(const Transform& transform) {
    const Vec2 scale = transform.scale();
    return (scale.x + scale.y) / 2;
}

/// Keeps hairlines and the edges of panels crisp.
Box snapped(const Box& box) {
    const double x = std::round(box.x);
    const double y = std::round(box.y);
    // Rounds the far edge, not the length, so that boxes which share an edge still meet: from 10.4
    // to 20.6 becomes 10 to 21, and a neighbour that starts at 20.6 starts at 21 too. What is
    // thinner than a quarter of a pixel vanishes; anything else gets at least one pixel.
    const auto extent = [](double from, double to, double wanted) {
        return wanted < 0.25 ? 0 : std::max(std::round(to) - from, 1.0);
    };
    return {x, y, extent(x, box.right(), box.width), extent(y, box.bottom(), box.height)};
}

}  // namespace

Shape::Shape(Display& display, Vec2 position, Vec2 size)
    : Node(display), width(size.x), height(size.y) {
    setPosition(position);
}

void Shape::setAnchor(double alongX, double alongY) {
    anchorX = alongX;
    anchorY = alongY;
}

void Shape::dispose() {
    picture.reset();
    Node::dispose();
}

void Figure::setStroke(double lineWidth, Colour colour) {
    strokeWidth = lineWidth;
    strokeColour = colour;
}

/// What a figure's outline is made of on the screen, and the meshes made of it.
struct Figure::MadeOutline {
    // Holds what `makeOutline` reads. A new input has to be added here, where it is stored and
    // where it is compared in `drawOutline`, or a stale mesh goes on being drawn. Picture, effect
    // and blend are missing because they are passed at each draw and do not shape the mesh.
    struct Inputs {
        Transform toPixels;
        double opacity = 0;
        Box box;
        Paint fill;
        double strokeWidth = 0;
        Colour strokeColour;
        std::optional<Vec2> repeatEvery;
        std::vector<Vec2> outline;
        std::vector<int> triangles;
        friend bool operator==(const Inputs&, const Inputs&) = default;
    };
    Inputs inputs;
    std::vector<MeshPoint> fill;
    std::vector<int> corners;
    Stroke stroke;
};

void Figure::drawOutline(Painter& painter, const Transform& toPixels, double opacity,
                         std::vector<Vec2> outline, const std::vector<int>& triangles) {
    const Box whole = box();
    // The stroke is centred on the outline, so about half of its width lies outside the box; a
    // margin of the full width leaves some room at the corners.
    const Box reach{whole.x - strokeWidth, whole.y - strokeWidth, whole.width + 2 * strokeWidth,
                    whole.height + 2 * strokeWidth};
    // A width or height of 0 must not reach `filledPoints`, which divides by both.
    if (outline.size() < 3 || width == 0 || height == 0 || !painter.shows(toPixels.around(reach)))
        return;

    // A still panel is drawn in every frame: its meshes are made again only when one of their
    // inputs has changed.
    const bool isMade =
        madeOutline && madeOutline->inputs.toPixels == toPixels &&
        madeOutline->inputs.opacity == opacity && madeOutline->inputs.box == whole &&
        madeOutline->inputs.fill == fill && madeOutline->inputs.strokeWidth == strokeWidth &&
        madeOutline->inputs.strokeColour == strokeColour &&
        madeOutline->inputs.repeatEvery == repeatEvery && madeOutline->inputs.outline == outline &&
        madeOutline->inputs.triangles == triangles;
    if (!isMade) {
        // A fresh object, so that no old stroke is left in it when the width has become 0.
        auto made = std::make_shared<MadeOutline>();
        // The outline has to be copied here before it is moved into `makeOutline`, which turns its
        // points into pixels; the next comparison is with points in the object's own coordinates.
        made->inputs = {toPixels,     opacity,     whole,   fill,     strokeWidth,
                        strokeColour, repeatEvery, outline, triangles};
        makeOutline(*made, toPixels, opacity, std::move(outline), triangles);
        madeOutline = std::move(made);
    }
    if (fill.from.a > 0 || fill.to.a > 0)
        painter.drawMesh(madeOutline->fill, madeOutline->corners, {picture.get(), effect, blend});
    if (strokeWidth > 0)
        drawStroke(painter, madeOutline->stroke, {.blend = blend});
}

void Figure::makeOutline(MadeOutline& made, const Transform& toPixels, double opacity,
                         std::vector<Vec2> outline, const std::vector<int>& triangles) const {
    const int count = static_cast<int>(outline.size());
    // This also changes `outline` to pixels, so that all distances below are in pixels.
    std::vector<MeshPoint> mesh = filledPoints(outline, toPixels, opacity);
    std::vector<int> corners = triangles;
    // Without triangles of its own the outline is filled as a fan from its first corner, which
    // suits convex shapes: five corners give 0 1 2, 0 2 3 and 0 3 4. A shape that may be hollowed
    // has to bring its triangles.
    for (int i = 2; triangles.empty() && i < count; ++i)
        corners.insert(corners.end(), {0, i - 1, i});

    // A repeating fill gets no soft edge, so that such shapes can lie side by side without a seam.
    if (!repeatEvery) {
        const std::vector<Vec2> steps = mitres(outline, true);
        // The sign of the area tells which way round the points run, which a mirroring transform
        // reverses. Without it the fringe of such a figure would lie inside.
        const double outwards = signedArea(outline) < 0 ? -1 : 1;
        // Each corner is drawn in by 0.3 of a pixel, and a clear copy of it is set 0.7 outside, so
        // that the edge fades over one pixel. The copies follow all the corners, as the second row
        // that `addBand` expects.
        for (int i = 0; i < count; ++i) {
            MeshPoint fringe = mesh[i];
            fringe.position = outline[i] + steps[i] * (0.7 * outwards);
            fringe.colour.a = 0;
            mesh[i].position = outline[i] - steps[i] * (0.3 * outwards);
            mesh.push_back(fringe);
        }
        addBand(corners, 0, count, true);
    }
    made.fill = std::move(mesh);
    made.corners = std::move(corners);
    // Only the mesh was moved for the soft edge; `outline` still holds the true edge, and the
    // stroke is centred on that.
    if (strokeWidth > 0)
        made.stroke = strokeOf(outline, true, strokeWidth * meanScale(toPixels),
                               strokeColour.withAlpha(strokeColour.a * opacity));
}

// Replaces the points by their pixels as it goes, after taking texture and gradient coordinates
// from the old values. The texture runs from 0 to 1 over the box or over each period: with a
// period of 25, a width of 100 ends at 4. The gradient spans the whole box either way.
std::vector<MeshPoint> Figure::filledPoints(std::vector<Vec2>& points, const Transform& toPixels,
                                            double opacity) const {
    const Box whole = box();
    const Vec2 period = repeatEvery.value_or(Vec2{width, height});
    std::vector<MeshPoint> mesh;
    mesh.reserve(points.size());
    for (Vec2& point : points) {
        const Vec2 within = point - Vec2{whole.x, whole.y};
        point = toPixels(point);
        mesh.push_back({point,
                        {within.x / period.x, within.y / period.y},
                        colourAt(fill, {within.x / width, within.y / height}, opacity)});
    }
    return mesh;
}

// Keeps the last outline only. The reference holds until the next call, which may overwrite it.
const std::vector<Vec2>& Figure::rounded(const Box& box, Vec2 radii, double scale) {
    const Rounding wanted{box, radii, scale};
    if (lastRounding != wanted) {
        roundedCorners = roundedOutline(box, radii, scale);
        lastRounding = wanted;
    }
    return roundedCorners;
}

Rect::Rect(Display& display, Vec2 position, Vec2 size, double cornerRadius)
    : Figure(display, position, size), cornerRadius(cornerRadius) {}

void Rect::draw(Painter& painter, const Transform& toPixels, double opacity) {
    if (cornerRadius > 0 || repeatEvery || !toPixels.isUpright()) {
        drawOutline(
            painter, toPixels, opacity,
            rounded(Transform{}.around(box()), {cornerRadius, cornerRadius}, meanScale(toPixels)));
        return;
    }

    const Box area = snapped(toPixels.around(box()));
    if (fill.from.a > 0 || fill.to.a > 0) {
        // A mirrored rectangle mirrors its gradient.
        Painter::Quad corners = cornersOf(area);
        // Swapping corners 0 with 3 and 1 with 2 exchanges left and right. The product matters
        // because a negative width under a negative scale is mirrored twice, and so not at all.
        if (toPixels.a * width < 0)
            corners = {corners[3], corners[2], corners[1], corners[0]};
        if (toPixels.d * height < 0)
            corners = {corners[1], corners[0], corners[3], corners[2]};
        painter.drawQuad(corners, {picture.get(), effect, blend}, fill, opacity);
    }
    if (strokeWidth > 0) {
        // The stroke is a whole number of pixels, at least one. An odd one has its extra pixel
        // inside: of 3, one lies outside the area and two within; a line of 1 lies wholly within.
        const double line = std::max(std::round(strokeWidth * meanScale(toPixels)), 1.0);
        const double out = std::floor(line / 2);
        const Box o{area.x - out, area.y - out, area.width + 2 * out, area.height + 2 * out};
        // The upright sides fill only what the top and bottom strips leave, so that the corners of
        // a translucent stroke are not painted twice. In a box too low for both strips nothing is
        // left: 3 high with lines of 2 gives 0, not -1.
        const double between = std::max(o.height - 2 * line, 0.0);
        for (const Box& side :
             {Box{o.x, o.y, o.width, line}, Box{o.x, o.bottom() - line, o.width, line},
              Box{o.x, o.y + line, line, between},
              Box{o.right() - line, o.y + line, line, between}})
            painter.drawQuad(cornersOf(side), {.blend = blend}, strokeColour, opacity);
    }
}

Circle::Circle(Display& display, Vec2 position, double radius)
    : Figure(display, position, {2 * radius, 2 * radius}) {}

void Circle::draw(Painter& painter, const Transform& toPixels, double opacity) {
    drawOutline(painter, toPixels, opacity,
                rounded(box(), {width / 2, height / 2}, meanScale(toPixels)));
}

bool Circle::covers(Vec2 point) const {
    const Vec2 away = point - box().centre();
    // Measured in shares of the size, so that it holds for an ellipse too: in 20 by 10, a point
    // (8, 3) from the centre gives (0.4, 0.3), of length 0.5, just on the edge. The tests for 0
    // guard the divisions.
    return width > 0 && height > 0 && Vec2{away.x / width, away.y / height}.length() <= 0.5;
}

Polygon::Polygon(Display& display, Vec2 position, std::vector<Vec2> outline)
    : Figure(display, position, {}), corners(std::move(outline)) {
    dropRepeats(corners, true);
    const Box around = boxAround(corners);
    width = around.width;
    height = around.height;
    // Chosen so that the corners stay where they were given: a box that starts at -10 and is 40
    // wide gets the anchor 0.25. The corners are then kept relative to the box, and `draw` and
    // `covers` add its place again, so that a later change of anchor moves both.
    setAnchor(width > 0 ? -around.x / width : 0, height > 0 ? -around.y / height : 0);
    triangles = triangulate(corners);
    for (Vec2& corner : corners)
        corner = corner - Vec2{around.x, around.y};
}

void Polygon::draw(Painter& painter, const Transform& toPixels, double opacity) {
    std::vector<Vec2> outline = corners;
    for (Vec2& corner : outline)
        corner = corner + Vec2{box().x, box().y};
    drawOutline(painter, toPixels, opacity, std::move(outline), triangles);
}

bool Polygon::covers(Vec2 point) const {
    return encloses(corners, point - Vec2{box().x, box().y});
}

// Unlike a polygon's, repeated corners are kept, because `triangles` refers to corners by their
// place and dropping one would shift the rest.
Mesh::Mesh(Display& display, Vec2 position, std::vector<Vec2> corners, std::vector<int> pieces)
    : Figure(display, position, {}), points(std::move(corners)), triangles(std::move(pieces)) {
    const Box around = boxAround(points);
    width = around.width;
    height = around.height;
    setAnchor(width > 0 ? -around.x / width : 0, height > 0 ? -around.y / height : 0);
    for (Vec2& point : points)
        point = point - Vec2{around.x, around.y};
}

void Mesh::draw(Painter& painter, const Transform& toPixels, double opacity) {
    if (triangles.empty() || width == 0 || height == 0 || (fill.from.a == 0 && fill.to.a == 0) ||
        !painter.shows(toPixels.around(box())))
        return;
    // A mesh as wide as the sea has most of its triangles out of sight: only the corners of those
    // that may show are worked out and handed over, renumbered in the order of their first use,
    // so that each triangle keeps its corners and every pixel stays as it was.
    const Vec2 origin{box().x, box().y};
    std::vector<Vec2> placed(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        placed[i] = toPixels(points[i] + origin);
    constexpr int unused = -1;
    std::vector<int> renumbered(points.size(), unused);
    std::vector<Vec2> used;
    std::vector<int> shown;
    // One or two indices left over at the end make no triangle and are passed over.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        if (!painter.shows(placed[triangles[i]], placed[triangles[i + 1]],
                           placed[triangles[i + 2]]))
            continue;
        for (std::size_t corner = i; corner < i + 3; ++corner) {
            // A reference, so that the number given below is remembered for later triangles: 4 5 6
            // and 5 6 7 become 0 1 2 and 1 2 3.
            int& number = renumbered[triangles[corner]];
            if (number == unused) {
                number = static_cast<int>(used.size());
                // In the object's own coordinates, not the `placed` ones, because `filledPoints`
                // applies the transform itself.
                used.push_back(points[triangles[corner]] + origin);
            }
            shown.push_back(number);
        }
    }
    if (shown.empty())
        return;
    painter.drawMesh(filledPoints(used, toPixels, opacity), shown, {picture.get(), effect, blend});
}

Line::Line(Display& display, std::vector<Vec2> path, double strokeWidth, Colour colour)
    : Shape(display, {}, {}), strokeWidth(strokeWidth) {
    fill = colour;
    for (const Vec2 point : path)
        append(point);
}

// Drops repeats and measures the box over the whole path again for each point.
void Line::append(Vec2 point) {
    points.push_back(point);
    dropRepeats(points, false);
    const Box around = boxAround(points);
    width = around.width;
    height = around.height;
}

std::optional<Box> Line::localBounds() const {
    return boxAround(points);
}

void Line::draw(Painter& painter, const Transform& toPixels, double opacity) {
    const double pixelsWide = strokeWidth * meanScale(toPixels);
    std::vector<Vec2> path = points;
    for (Vec2& point : path)
        point = toPixels(point);
    const Box box = boxAround(path);
    if (!painter.shows({box.x - pixelsWide, box.y - pixelsWide, box.width + 2 * pixelsWide,
                        box.height + 2 * pixelsWide}))
        return;

    // A level or upright rule is laid on whole pixels.
    const double centre = std::fmod(std::max(std::round(pixelsWide), 1.0), 2) / 2;
    // The offset is 0.5 for an odd width and 0 for an even one. A level line one pixel wide at
    // 10.2 moves to 10.5, the middle of a row, where its fading sides reach 0 at the middles of
    // the rows beside it. Lines that slant or bend are left as they are.
    for (Vec2& point : path) {
        if (box.width == 0)
            point.x = std::round(point.x - centre) + centre;
        if (box.height == 0)
            point.y = std::round(point.y - centre) + centre;
    }
    // The whole line takes one colour, that of its paint at (0, 0).
    drawStroke(painter, strokeOf(path, false, pixelsWide, colourAt(fill, {}, opacity)),
               {.blend = blend});
}

}  // namespace varnholt
