/*
 * Works out at compile time, for every square, the lines along which each kind of piece moves or
 * captures on an empty board. Single rays are walked to the edge and gathered per square into one
 * constant table; the two lookup functions return references into it, which stay valid for the
 * whole run.
 */
#include "minigame/chess/rules/rays.h"

#include <initializer_list>

namespace varnholt::chess {
namespace {

struct Direction {
    int file;
    int rank;
};

// A knight's whole jump is one step here, so maxSteps is 1 for it as for the king; 7 steps cross
// the board and just fill a Ray.
constexpr Ray castRay(Square from, Direction direction, int maxSteps) {
    Ray ray;
    for (int step = 1; step <= maxSteps; ++step) {
        const int file = fileOf(from) + step * direction.file;
        const int rank = rankOf(from) + step * direction.rank;
        if (file < 0 || file > 7 || rank < 0 || rank > 7)
            break;
        ray.add(static_cast<std::uint8_t>(squareAt(rank, file)));
    }
    return ray;
}

constexpr Rays castRays(Square from, std::initializer_list<Direction> directions, int maxSteps) {
    Rays rays;
    for (const Direction direction : directions) {
        // Directions that leave the board at once are dropped, so callers may read the first
        // square of a ray without testing for an empty one.
        if (const Ray ray = castRay(from, direction, maxSteps); !ray.empty())
            rays.add(ray);
    }
    return rays;
}

struct SquareRays {
    PerPiece<Rays> pieces;
    PerSide<Rays> pawnCaptures;
    PerSide<Ray> pawnPushes;
};

constexpr SquareRays raysFrom(Square from) {
    const std::initializer_list<Direction> everyWay{{1, 0},  {0, 1}, {-1, 0}, {0, -1},
                                                    {-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    SquareRays rays;
    rays.pieces[Piece::Knight] =
        castRays(from, {{-2, 1}, {2, -1}, {2, 1}, {-2, -1}, {-1, 2}, {1, -2}, {1, 2}, {-1, -2}}, 1);
    rays.pieces[Piece::Bishop] = castRays(from, {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}, 7);
    rays.pieces[Piece::Rook] = castRays(from, {{1, 0}, {0, 1}, {-1, 0}, {0, -1}}, 7);
    rays.pieces[Piece::Queen] = castRays(from, everyWay, 7);
    rays.pieces[Piece::King] = castRays(from, everyWay, 1);
    for (const Side side : bothSides) {
        const int ahead = side == Side::White ? 1 : -1;
        // Both sides start with the capture on their own left: from e4 White gets d5, f5 and Black
        // f3, d3.
        rays.pawnCaptures[side] = castRays(from, {{-ahead, ahead}, {ahead, ahead}}, 1);
        // Unlike the captures, this ray may be empty, for a pawn on its last rank.
        rays.pawnPushes[side] = castRay(from, {0, ahead}, relativeRank(side, from) == 1 ? 2 : 1);
    }
    return rays;
}

constexpr PerSquare<SquareRays> buildRayTables() {
    PerSquare<SquareRays> tables;
    for (Square from = 0; from < squareCount; ++from)
        tables[from] = raysFrom(from);
    return tables;
}

constexpr PerSquare<SquareRays> rayTables = buildRayTables();

}  // namespace

const Rays& attackRays(Piece piece, Side side, Square from) {
    const SquareRays& rays = rayTables[from];
    return piece == Piece::Pawn ? rays.pawnCaptures[side] : rays.pieces[piece];
}

const Ray& pawnPushes(Side side, Square from) {
    return rayTables[from].pawnPushes[side];
}

}  // namespace varnholt::chess
