/*
 * Scores endings in which one side has nothing but its king. `isLoneKingEnding` must hold before
 * `loneKingScore` is asked, as the formulas count on the winner having either pawns or pieces, not
 * both. The score is worked out for the stronger side, by pawn races or by how far the lone king
 * has been driven, and is turned round at the end if the other side is to move.
 */
#include "minigame/chess/rules/endings.h"

namespace varnholt::chess {
namespace {

// Rank 1 comes first.
// clang-format off
/// How far a lone king still is from the edge.
constexpr PerSquare<int> vanish_K{
     0,  8, 16, 24, 24, 16,  8,  0,
     8, 32, 40, 48, 48, 40, 32,  8,
    16, 40, 56, 64, 64, 56, 40, 16,
    24, 48, 64, 72, 72, 64, 48, 24,
    24, 48, 64, 72, 72, 64, 48, 24,
    16, 40, 56, 64, 64, 56, 40, 16,
     8, 32, 40, 48, 48, 40, 32,  8,
     0,  8, 16, 24, 24, 16,  8,  0,
};

/// Highest in the corners where a dark-squared bishop can mate.
constexpr PerSquare<int> end_KBNK{
    99, 90, 80, 70, 60, 50, 40, 40,
    90, 80, 60, 50, 40, 30, 20, 40,
    80, 60, 40, 30, 20, 10, 30, 50,
    70, 50, 30, 10,  0, 20, 40, 60,
    60, 40, 20,  0, 10, 30, 50, 70,
    50, 30, 10, 20, 30, 40, 60, 80,
    40, 20, 30, 40, 50, 60, 80, 90,
    40, 40, 50, 60, 70, 80, 90, 99,
};
// clang-format on

struct Kings {
    // Where the king of the side with more material stands.
    Square winner;
    Square loser;
};

/// A pawn is worth most when it can't be caught, and with its own king nearer to its path.
int loneKingPawnTerm(const Position& position, Kings kings, Square pawn) {
    const Side winner = position.color[pawn];
    const int rank = relativeRank(winner, pawn);
    // The count leaves out the king, so 1 means a single pawn, which is worth less.
    const int base = position.piecesCount[winner] == 1 ? 50 : 120;
    // On relative rank 4 a single pawn counts 50 + 40 = 90 if it can be caught, and 500 + 200 =
    // 700 if not.
    const int race = kingCatchesPawn(position, pawn) ? base + 10 * rank : 500 + 50 * rank;
    // Two squares ahead of the pawn, but not beyond the last rank: from relative rank 6 it is one.
    // The lone king's distance to it weighs eight times the winner's.
    const Square ahead = pawn + std::min(2, lastRank - rank) * forward(winner);
    return race + 8 * crossDistance(kings.loser, ahead) - crossDistance(kings.winner, ahead);
}

/// King, bishop and knight close in, and drive the king to a corner of the bishop's colour.
int kbnkMatingScore(const Position& position, Kings kings) {
    int score = knightVal + bishopVal - 300 - crossDistance(kings.winner, kings.loser);
    // The king heads the list and is skipped.
    for (const Square piece : position.pieces(position.color[kings.winner]).subspan(1)) {
        score -= kingDistance(piece, kings.loser);
        if (position.board[piece] == Piece::Bishop) {
            // On a1 file and rank are both 0, hence dark; on b1 they differ in parity, hence
            // light.
            const bool isDark = fileOf(piece) % 2 == rankOf(piece) % 2;
            // The table suits a dark-squared bishop, with its peaks at a1 and h8. For a light one
            // the files are mirrored, so a king on h1 is read as if on a1 and scores 99.
            const Square mirrored = squareAt(rankOf(kings.loser), 7 - fileOf(kings.loser));
            score += end_KBNK[isDark ? kings.loser : mirrored];
        }
    }
    return score;
}

int winnerScore(const Position& position, Side winner, int ematrl) {
    const Kings kings{position.kingSquare(winner), position.kingSquare(otherTroop(winner))};
    // With pawns there are no pieces in these endings, so all that follows the king in the list is
    // a pawn.
    if (position.pmatrl[winner] > 0) {
        int score = 0;
        for (const Square piece : position.pieces(winner).subspan(1))
            score += loneKingPawnTerm(position, kings, piece);
        return score;
    }
    // Must come before the general case, whose condition this sum meets too.
    if (ematrl == knightVal + bishopVal)
        return kbnkMatingScore(position, kings);
    // Rewards driving the lone king outwards and bringing the own king closer: a king in the
    // centre costs 72 and one in a corner 0, and a distance of 4 between the kings costs 8. A
    // bishop's worth or less counts as a draw.
    if (ematrl > bishopVal)
        return 500 + ematrl - vanish_K[kings.loser] - 2 * kingDistance(kings.winner, kings.loser);
    return 0;
}

}  // namespace

bool kingCatchesPawn(const Position& position, Square pawn) {
    const Side owner = position.color[pawn];
    const Square king = position.kingSquare(otherTroop(owner));
    // If the king's side is to move, he is a step ahead, which counts as a pawn one rank further
    // back.
    const int rank = relativeRank(owner, pawn) - (position.toMove == owner ? 0 : 1);
    // The king must not be behind the pawn, and must be near enough. For a pawn on relative rank
    // 4, distance 3 will do if the pawn moves first, and 4 if the king does.
    return rank <= relativeRank(owner, king) && kingDistance(pawn, king) < 8 - rank;
}

bool isLoneKingEnding(const Position& position, const StageWeights& weights) {
    return std::ranges::any_of(bothSides, [&](Side side) {
        // Two bare kings pass as well, and score 0.
        return position.hasBareKing(otherTroop(side)) &&
               (position.pmatrl[side] == 0 || weights.ematrl[side] == 0);
    });
}

double loneKingScore(const Position& position, const StageWeights& weights) {
    const Side winner =
        position.matrl[Side::White] > position.matrl[Side::Black] ? Side::White : Side::Black;
    const int score = winnerScore(position, winner, weights.ematrl[winner]);
    return position.toMove == winner ? score : -score;
}

}  // namespace varnholt::chess
