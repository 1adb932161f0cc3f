/*
 * Works out what a pawn, knight, bishop or king of one side is worth on each square, and what a
 * ray earns for passing the enemy king. `buildSquareTables` puts every square to one
 * `TableBuilder`, which reads the position, the attack maps and the stage weights by reference and
 * changes none of them. All three must therefore be up to date before the call, and the results
 * describe the position as it stood then.
 */
#include "minigame/chess/rules/squaretables.h"

namespace varnholt::chess {
namespace {

// Rank 1 comes first.
// clang-format off
constexpr PerSquare<int> knight_pos{
     0,  4,  8, 10, 10,  8,  4,  0,
     4,  8, 16, 20, 20, 16,  8,  4,
     8, 16, 24, 28, 28, 24, 16,  8,
    10, 20, 28, 32, 32, 28, 20, 10,
    10, 20, 28, 32, 32, 28, 20, 10,
     8, 16, 24, 28, 28, 24, 16,  8,
     4,  8, 16, 20, 20, 16,  8,  4,
     0,  4,  8, 10, 10,  8,  4,  0,
};

// Reads the same from either end of the board, as the knight and king tables do, so both sides
// index it by the plain square. An uneven change to one of these would favour a colour; only
// `pawn_pos` is turned for Black.
constexpr PerSquare<int> bishop_pos{
    14, 14, 14, 14, 14, 14, 14, 14,
    14, 22, 18, 18, 18, 18, 22, 14,
    14, 18, 22, 22, 22, 22, 18, 14,
    14, 18, 22, 22, 22, 22, 18, 14,
    14, 18, 22, 22, 22, 22, 18, 14,
    14, 18, 22, 22, 22, 22, 18, 14,
    14, 22, 18, 18, 18, 18, 22, 14,
    14, 14, 14, 14, 14, 14, 14, 14,
};

/// From White's side.
constexpr PerSquare<int> pawn_pos{
     0,  0,  0,  0,  0,  0,  0,  0,
     4,  4,  4,  0,  0,  4,  4,  4,
     6,  8,  2, 10, 10,  2,  8,  6,
     6,  8, 12, 16, 16, 12,  8,  6,
     8, 12, 16, 24, 24, 16, 12,  8,
    12, 16, 24, 32, 32, 24, 16, 12,
    12, 16, 24, 32, 32, 24, 16, 12,
     0,  0,  0,  0,  0,  0,  0,  0,
};

/// The king in the opening.
constexpr PerSquare<int> start_K{
      0,   0,  -4, -10, -10,  -4,   0,   0,
     -4,  -4,  -8, -12, -12,  -8,  -4,  -4,
    -12, -16, -20, -20, -20, -20, -16, -12,
    -16, -20, -24, -24, -24, -24, -20, -16,
    -16, -20, -24, -24, -24, -24, -20, -16,
    -12, -16, -20, -20, -20, -20, -16, -12,
     -4,  -4,  -8, -12, -12,  -8,  -4,  -4,
      0,   0,  -4, -10, -10,  -4,   0,   0,
};

/// The king in the ending.
constexpr PerSquare<int> end_K{
     0,  6, 12, 18, 18, 12,  6,  0,
     6, 12, 18, 24, 24, 18, 12,  6,
    12, 18, 24, 30, 30, 24, 18, 12,
    18, 24, 30, 36, 36, 30, 24, 18,
    18, 24, 30, 36, 36, 30, 24, 18,
    12, 18, 24, 30, 30, 24, 18, 12,
     6, 12, 18, 24, 24, 18, 12,  6,
     0,  6, 12, 18, 18, 12,  6,  0,
};
// clang-format on

// Tenths of `pawn_pos` that a pawn earns with and without an own pawn on a neighbouring file.
constexpr double advX_pawn = 10;
constexpr double isoX_pawn = 7;

// Part of every square's value while the side has exactly two such pieces, so each of the two
// earns it.
constexpr double knightPair = 5;
constexpr double bishopPair = 8;

/// -1 for the files a to c, +1 for f to h, 0 for the two in the centre.
int wingOf(Square square) {
    return fileOf(square) < 3 ? -1 : fileOf(square) > 4 ? 1 : 0;
}

// Initialised with the first four members; the rest are derived from them, so they must stay
// declared after `position` and `side`. It holds references and must not outlive the arguments.
struct TableBuilder {
    const Position& position;
    const PerSide<AttackMap>& agress;
    const StageWeights& weights;
    Side side;

    Side enemy = otherTroop(side);
    Square ownKing = position.kingSquare(side);
    Square enemyKing = position.kingSquare(enemy);

    /// No enemy pawn attacks the square, or any square ahead of it.
    bool isOutpost(Square square) const {
        // Starts on the square itself: for a White piece on d5 a Black pawn on c7 spoils the
        // outpost, because it attacks d6.
        for (; isOnBoard(square); square += forward(side)) {
            if (byPawn(agress[enemy][square]))
                return false;
        }
        return true;
    }

    // Takes the owner from the pawn's own colour, not from `side`, because `pawnPull` asks about
    // the pawns of both sides.
    bool isFreePawn(Square pawn) const {
        const Side owner = position.color[pawn];
        for (Square ahead = pawn + forward(owner); isOnBoard(ahead); ahead += forward(owner)) {
            // A pawn of either colour ahead blocks the way, so the rear one of doubled pawns is
            // not free.
            if (position.board[ahead] == Piece::Pawn || byPawn(agress[otherTroop(owner)][ahead]))
                return false;
        }
        return true;
    }

    /// Pawns should stay around the king, or where it may yet castle to.
    double castlePawnTerm(Square square) const {
        // Once the king has moved, only wing pawns fewer than three steps from it count. Before
        // that, either wing may still become its home, so low pawns on files a, b, g and h earn
        // half.
        if (position.kingHasMoved(side)) {
            const bool shelters = wingOf(square) != 0 && kingDistance(square, ownKing) < 3;
            return shelters ? weights.castle_pawn : 0;
        }
        const bool nearEdge = fileOf(square) < 2 || fileOf(square) > 5;
        return nearEdge && relativeRank(side, square) < 3 ? weights.castle_pawn / 2 : 0;
    }

    /// With the kings on opposite wings, the pawns that face the enemy king should advance.
    double pawnStormTerm(Square square) const {
        // The product is negative only if one king stands on files a to c and the other on f to h;
        // a king on d or e makes it 0.
        const bool oppositeWings = weights.working < 5 && wingOf(ownKing) * wingOf(enemyKing) < 0;
        if (!oppositeWings || wingOf(square) != wingOf(enemyKing))
            return 0;
        // A penalty that shrinks by 3 with each rank gained: -18 at relative rank 1, -9 at rank 4.
        return 3 * relativeRank(side, square) - 21;
    }

    double pawnValue(Square square) const {
        const double tenths = position.hasPawnBeside(side, fileOf(square)) ? advX_pawn : isoX_pawn;
        // Turning the board by 63 - square also swaps left and right, which does no harm as each
        // row is symmetric: Black's c7 (50) reads f2 (13), worth 4 just like c2.
        const int base = pawn_pos[side == Side::White ? square : 63 - square];
        return tenths * base / 10 + weights.pawnPlus + castlePawnTerm(square) +
               pawnStormTerm(square);
    }

    double knightValue(Square square) const {
        // Being near either king pays, and being more than five steps away costs: distances of 2
        // and 4 add 3 + 1.
        double value = knight_pos[square] + (5 - kingDistance(square, ownKing)) +
                       (5 - kingDistance(square, enemyKing));
        // The list includes pawns, so they count as enemy pieces here too.
        for (const Square piece : position.pieces(enemy)) {
            if (kingDistance(square, piece) <= 2)
                value += weights.adv_knight;
        }
        if (isOutpost(square))
            value += weights.far_knight;
        if (position.withPiece[side][Piece::Knight] == 2)
            value += knightPair;
        return value;
    }

    double bishopValue(Square square) const {
        double value = bishop_pos[square] + weights.bishopPlus;
        if (isOutpost(square))
            value += weights.far_bishop;
        if (position.withPiece[side][Piece::Bishop] == 2)
            value += bishopPair;
        return value;
    }

    /// How far a square is from where the pawns of both sides are heading; free ones count most.
    int pawnPull(Square square) const {
        int total = 0;
        for (const Side owner : bothSides) {
            for (const Square pawn : position.pieces(owner)) {
                if (position.board[pawn] != Piece::Pawn)
                    continue;
                // A pawn on the seventh rank has one step left, and two would leave the board. Any
                // other aims two squares ahead, so a White pawn on e4 pulls towards e6.
                const int steps = relativeRank(owner, pawn) == seventhRank ? 1 : 2;
                const Square target = pawn + steps * forward(owner);
                total += (isFreePawn(pawn) ? 5 : 1) * crossDistance(square, target);
            }
        }
        return total;
    }

    double kingValue(Square square) const {
        const double w = weights.working;
        // Slides from one table to the other with the stage: at 5, e4 is worth (-24 * 5 + 36 * 5)
        // / 10 = 6.
        const double base = (start_K[square] * (10 - w) + end_K[square] * w) / 10;
        // The pull is a sum of distances, hence subtracted: the king gains by approaching the
        // pawns.
        return base - pawnPull(square) * weights.working2 / 10;
    }

    double killAreaValue(Square square) const {
        return kingDistance(square, enemyKing) == 1 ? weights.king_agress : 0;
    }
};

}  // namespace

SquareTables buildSquareTables(const Position& position, const PerSide<AttackMap>& agress,
                               const StageWeights& weights, Side side) {
    const TableBuilder builder{position, agress, weights, side};
    SquareTables tables;
    // Covers empty and occupied squares alike, since the search may bring a piece to any of them.
    for (Square square = 0; square < squareCount; ++square) {
        tables.pawnMvt[square] = builder.pawnValue(square);
        tables.knightMvt[square] = builder.knightValue(square);
        tables.bishopMvt[square] = builder.bishopValue(square);
        tables.kingMvt[square] = builder.kingValue(square);
        tables.killArea[square] = builder.killAreaValue(square);
    }
    return tables;
}

}  // namespace varnholt::chess
