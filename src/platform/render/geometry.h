#pragma once

#include "platform/maths.h"

#include <span>
#include <vector>

namespace varnholt {

/// Clockwise on the screen. `scale` (pixels to a unit) decides how fine the curves are.
std::vector<Vec2> roundedOutline(const Box& box, Vec2 cornerRadii, double scale);

/// Twice the area within an outline: above 0 when it runs clockwise on the screen.
double signedArea(std::span<const Vec2> outline);
bool encloses(std::span<const Vec2> outline, Vec2 point);
Box boxAround(std::span<const Vec2> points);
/// Drops points that repeat the one before them.
void dropRepeats(std::vector<Vec2>& points, bool isClosed);

/// Three indices for each triangle of an outline that does not cross itself.
std::vector<int> triangulate(std::span<const Vec2> outline);

/// For each point, the step that moves both of its segments one unit to the left of their way:
/// outwards, for a clockwise outline.
std::vector<Vec2> mitres(std::span<const Vec2> points, bool isClosed);

}  // namespace varnholt
