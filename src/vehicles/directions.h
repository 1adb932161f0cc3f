#pragma once

#include "city/model/geometry.h"

#include <array>

namespace varnholt {

/// Directions count from 1 to 8, clockwise on the screen from up and left. The odd ones run along
/// the grid.
inline constexpr int directionCount = 8;

constexpr GridPoint stepOf(int direction) {
    constexpr std::array<GridPoint, directionCount> steps{
        {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}}};
    return steps[direction - 1];
}

constexpr GridPoint stepped(GridPoint from, int direction, int tiles = 1) {
    return {from.x + stepOf(direction).x * tiles, from.y + stepOf(direction).y * tiles};
}

/// Clockwise by so many eighths of a circle, from -8 on.
constexpr int turned(int direction, int eighths) {
    return (direction - 1 + eighths + directionCount) % directionCount + 1;
}

constexpr bool isDiagonal(int direction) {
    return direction % 2 == 0;
}

inline Vec2 centreOf(GridPoint cell) {
    return gridToScreenXY(cell.x, cell.y);
}

/// The depth key of something that stands at a point of the map.
constexpr double depthAt(Vec2 point) {
    return point.y + point.x * _buildingOffsetX;
}

}  // namespace varnholt
