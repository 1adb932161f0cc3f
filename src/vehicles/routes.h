#pragma once

#include "platform/maths.h"

#include <array>
#include <span>
#include <vector>

namespace varnholt {

enum class Traffic { Walkers, Horses, Animals, Boats };

/// Exit points 1 to 4 lead towards y + 1, x - 1, y - 1 and x + 1. Who leaves a tile by one enters
/// the next with the entry point of the same number.
constexpr int directionOfExit(int exitPoint) {
    return std::array{7, 1, 3, 5}[exitPoint - 1];
}

/// The route codes of the two straight pieces.
constexpr bool isStraightPiece(int code) {
    return code == 13 || code == 14;
}

struct RoutePoint {
    /// From the top corner of the tile.
    Vec2 place;
    int direction = 1;
    /// False where a horse stands still.
    bool animated = true;
};

/// A way across one tile, cut into the points of one frame each.
struct Route {
    int exitPoint = 1;
    std::vector<RoutePoint> path;
};

/// The routes that each shape of tile offers one kind of traffic.
class RouteModel {
public:
    explicit RouteModel(Traffic traffic);
    RouteModel(const RouteModel&) = delete;
    RouteModel& operator=(const RouteModel&) = delete;

    /// Empty where the tile cannot be entered that way. The favoured one comes first; on a straight
    /// piece the horses' second is the one with a stop, and their third a swerve.
    std::span<const Route* const> routesOf(int code, int entryPoint) const;
    std::vector<int> entryPointsOf(int code) const;
    /// The code is a shape of tile, whether or not it has routes for this traffic.
    static bool hasTile(int code) { return code >= 1 && code <= highestCode; }
    /// By its number, from 1.
    const Route& route(int number) const { return routes[number - 1]; }

private:
    static constexpr int highestCode = 16;

    std::vector<Route> routes;
    std::array<std::array<std::vector<const Route*>, 4>, highestCode> tiles;
};

}  // namespace varnholt
