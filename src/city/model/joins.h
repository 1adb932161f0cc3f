#pragma once

#include <array>

namespace varnholt {

struct CityMap;

/// "Up" is the neighbour at y - 1 and "left" the one at x - 1.
enum class Side { Up, Down, Left, Right };
inline constexpr std::array allSides{Side::Up, Side::Down, Side::Left, Side::Right};

constexpr int stepX(Side side) {
    return side == Side::Left ? -1 : side == Side::Right ? 1 : 0;
}
constexpr int stepY(Side side) {
    return side == Side::Up ? -1 : side == Side::Down ? 1 : 0;
}
/// A side's part in a mask of open sides: up 1, down 2, left 4, right 8.
constexpr int maskOf(Side side) {
    return 1 << static_cast<int>(side);
}

/// Join indices with a meaning beyond their picture.
inline constexpr int joinsNothing = 50;
inline constexpr int bridgeAlongY = 51;
inline constexpr int bridgeAlongX = 52;

/// The pieces of a bridge, by coordinate.
inline constexpr int lowestBridgePiece = 3;
inline constexpr int middleBridgePiece = 2;
inline constexpr int highestBridgePiece = 1;

enum class JoinKind { Road, Path, Water, People, Horses, Animals, Boats };

/// For roads, paths and water the join index, which is the number of the tile's picture; for the
/// kinds of traffic the code of the tile's route shape. 0 off the map, and for water on land.
int getJoiningTiles(const CityMap& map, int x, int y, JoinKind kind);

/// Whether a road that has the tile (x, y) on its given side joins the path on it.
bool canRoadJoinPath(const CityMap& map, int x, int y, Side side);

}  // namespace varnholt
