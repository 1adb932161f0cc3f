/*
 * Projects the grid onto the screen as diamonds and back again, and ranks buildings for drawing by
 * the screen position of their footprint's centre.
 */
#include "city/model/geometry.h"

#include "core/numbers.h"

namespace varnholt {
namespace {

constexpr double halfTileW = _tileW / 2;
constexpr double halfTileH = _tileH / 2;

}  // namespace

Vec2 gridToScreenXY(double x, double y) {
    return {(x - y) * halfTileW, (x + y) * halfTileH - halfTileH * _maxTilesY};
}

GridPoint screenXYToGrid(Vec2 point, Vec2 worldPosition, double zoom) {
    const Vec2 offset = point - worldPosition;
    const double a = halfTileW * _maxTilesX + offset.x / zoom;
    // The extra half tile makes the floors below round to the nearest tile: the centre of (7, 3)
    // gives 7.5 and 3.5.
    const double b = halfTileH * _maxTilesY + offset.y / (zoom * _yScaleOffset) + halfTileH;
    return {floorTo(a / _tileW + b / _tileH - _maxTilesX * 0.5),
            floorTo(b / _tileH - a / _tileW + _maxTilesY * 0.5)};
}

double getTileDepth(double x, double y, int size) {
    const Vec2 centre = gridToScreenXY(x, y);
    return centre.y - (size - 1) * halfTileH + centre.x * _buildingOffsetX;
}

}  // namespace varnholt
