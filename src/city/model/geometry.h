#pragma once

#include "core/constants.h"
#include "core/record/unlockedareas.h"
#include "platform/maths.h"

#include <algorithm>

namespace varnholt {

/// A place on the grid. The playable map runs from 1 to 200; 0 and 201 are its ring of water.
struct GridPoint {
    int x = 0;
    int y = 0;

    friend bool operator==(GridPoint, GridPoint) = default;
};

constexpr bool isOnMap(int x, int y) {
    return x >= 1 && x <= _maxTilesX && y >= 1 && y <= _maxTilesY;
}

/// A rectangle of tiles, both corners included. Walking it gives x outer and y inner, the order of
/// every sweep in the game: `for (const auto [x, y] : footprint(10, 10, 3))`.
struct TileArea {
    int xMin = 1;
    int yMin = 1;
    int xMax = 0;
    int yMax = 0;

    struct Iterator {
        GridPoint at;
        int yMin;
        int yMax;

        GridPoint operator*() const { return at; }
        bool operator==(const Iterator& other) const { return at.x == other.at.x; }
        Iterator& operator++() {
            if (++at.y > yMax)
                at = {at.x + 1, yMin};
            return *this;
        }
    };

    constexpr bool empty() const { return xMax < xMin || yMax < yMin; }
    constexpr bool contains(int x, int y) const {
        return x >= xMin && x <= xMax && y >= yMin && y <= yMax;
    }
    constexpr TileArea widened(int by) const {
        return {xMin - by, yMin - by, xMax + by, yMax + by};
    }
    /// The part that lies on the playable map.
    constexpr TileArea clipped() const {
        return {std::max(xMin, 1), std::max(yMin, 1), std::min(xMax, _maxTilesX),
                std::min(yMax, _maxTilesY)};
    }

    Iterator begin() const { return {{xMin, yMin}, yMin, yMax}; }
    Iterator end() const { return {{empty() ? xMin : xMax + 1, yMin}, yMin, yMax}; }
};

inline constexpr TileArea wholeMap{1, 1, _maxTilesX, _maxTilesY};
inline constexpr TileArea wholeGrid = wholeMap.widened(1);

/// What a building covers, unclipped: its anchor is the corner with the highest x and y.
constexpr TileArea footprint(int x, int y, int size) {
    return {x - size + 1, y - size + 1, x, y};
}

/// The tiles of the map within `reach` columns and rows of (x, y).
constexpr TileArea around(int x, int y, int reach) {
    return TileArea{x, y, x, y}.widened(reach).clipped();
}

/// Land is unlocked in square areas of this many tiles a side, which count from 1.
inline constexpr int landAreaSide = UnlockedAreas::tilesPerArea;

constexpr TileArea landArea(int bx, int by) {
    return footprint(bx * landAreaSide, by * landAreaSide, landAreaSide);
}

/// The centre of a tile in the coordinates of the map's layers, whose origin is tile (100, 100).
Vec2 gridToScreenXY(double x, double y);

/// The tile under a point of the screen, for the world group's position and x-scale. Not clamped.
GridPoint screenXYToGrid(Vec2 point, Vec2 worldPosition, double zoom);

/// The key `z` that orders the building layer from back to front.
double getTileDepth(double x, double y, int size = 1);

}  // namespace varnholt
