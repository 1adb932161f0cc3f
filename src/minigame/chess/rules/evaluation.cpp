/*
 * Gives a position one number, seen from the side to move. `prepareEvaluation` does the broad work
 * first: attack maps, stage weights and square tables. `positionScore` then adds up a term for
 * each piece and combines the sums with the material, renewing the weights but not the maps or
 * tables. Corrections for endings without pawns and for bare kings come last.
 */
#include "minigame/chess/rules/evaluation.h"

#include "minigame/chess/rules/pieceterms.h"

#include <cmath>

namespace varnholt::chess {
namespace {

constexpr double pinned_other = -12;  // more than one hung piece
constexpr double havingTheMove = 10;
constexpr double againstBareKing = 200;

// Looks at the four home squares of the knights and bishops, counted from the queen's rook: files
// 1 and 6, 2 and 5.
bool isDeveloped(const Position& position, Side side) {
    const auto isOn = [&](int file, Piece piece) {
        return position.board[queenRook[side] + file] == piece;
    };
    return !isOn(1, Piece::Knight) && !isOn(2, Piece::Bishop) && !isOn(5, Piece::Bishop) &&
           !isOn(6, Piece::Knight);
}

/// Without pawns a small lead is hard to win with, and one minor piece can't win at all.
double discountPawnlessLead(double score, const Position& position, const StageWeights& weights) {
    const Side leader = score > 0 ? position.toMove : otherTroop(position.toMove);
    if (position.pmatrl[leader] > 0)
        return score;
    // With less than a rook the lead counts as a draw. From a rook on, it is halved as long as it
    // is below a rook's value, and counts in full beyond that.
    if (weights.ematrl[leader] < rookVal)
        return 0;
    return std::abs(score) < rookVal ? score / 2 : score;
}

}  // namespace

void Evaluation::prepareEvaluation(Position& position) {
    // Maps and weights go into the square tables below, so they have to be up to date before the
    // loop.
    buildAttackMaps(position);
    weights.setStageWeights(position);
    position.countPieces();
    for (const Side side : bothSides) {
        // Once true it stays true here, even if a piece goes back to its home square.
        fDevl[side] = fDevl[side] || isDeveloped(position, side);
        tables[side] = buildSquareTables(position, agress, weights, side);
    }
}

void Evaluation::buildAttackMaps(const Position& position) {
    for (const Side side : bothSides)
        agress[side] = buildAttackMap(position, side);
}

double Evaluation::positionScore(Position& position) {
    weights.setStageWeights(position);
    PerSide<double> total;
    for (const Side side : bothSides) {
        PieceTerms terms(position, *this, side);
        // `piecesCount` leaves out the king, so counting from it down to 0 takes in all pieces and
        // the king.
        for (int index = position.piecesCount[side]; index >= 0; --index) {
            const Square square = position.pieceMap[side][index];
            // Also leaves each piece's term in the position, which is why that isn't const.
            position.scoreOnBoard[square] = terms.termOf(square);
            total[side] += position.scoreOnBoard[square];
        }
    }
    for (const Side side : bothSides) {
        // One alone costs nothing here; two or more cost 12 together, not 12 apiece.
        if (pinned[side] > 1)
            total[side] += pinned_other;
    }

    const Side side = position.toMove;
    const Side xside = otherTroop(side);
    const auto bareKingTerm = [&](Side hunter) {
        // A bishop's worth can't force mate, so it earns no bonus.
        const bool canMate = weights.ematrl[hunter] > bishopVal;
        return canMate && position.hasBareKing(otherTroop(hunter)) ? againstBareKing : 0;
    };
    const double score =
        position.matrl[side] - position.matrl[xside] + total[side] - total[xside] + havingTheMove;
    // The bonus is added after the discount, so a hunter without pawns gets the full 200. Its sign
    // follows the hunter: plus for the side to move, minus for the other.
    return discountPawnlessLead(score, position, weights) + bareKingTerm(side) -
           bareKingTerm(xside);
}

}  // namespace varnholt::chess
