/*
 * Gives each generated move a guessed score, so that a search can try the likeliest first. The
 * guess adds up what the move takes or promotes to, how often its two squares did well before, and
 * whether it matches a move remembered for its ply. The search feeds that memory through
 * `rememberLine` and `rememberBest`, and `scoreMoves` only reads it.
 */
#include "minigame/chess/rules/moveorder.h"

#include <utility>

namespace varnholt::chess {
namespace {

constexpr int unsearched = -20000;
constexpr int recaptureBonus = 500;
constexpr int menacePawnBonus = 600;
constexpr PerPiece<int> promotionBonus{{0, 0, 600, 500, 550, 800, 0}};
constexpr int historyLimit = 150;

/// The most valuable victim first, and of its attackers the cheapest.
int captureBonus(const Position& position, const TreeMove& move) {
    if (position.isEmpty(move.t))
        return 0;
    // A pawn taking a queen gets 1050 - 1 = 1049, a rook taking her 1050 - 4 = 1046. The piece's
    // number only separates attackers of like victims.
    return (move.t == position.destSquare ? recaptureBonus : 0) + valueMap[position.board[move.t]] -
           static_cast<int>(position.board[move.f]);
}

}  // namespace

// `first` must be a valid index, so the list may not be empty.
void pickBestMove(MoveList& moves, std::size_t first) {
    std::size_t best = first;
    for (std::size_t index = first + 1; index < moves.size(); ++index) {
        if (moves[index].score > moves[best].score)
            best = index;
    }
    std::swap(moves[first], moves[best]);
}

void sortMoves(MoveList& moves, std::size_t first) {
    for (; first < moves.size(); ++first)
        pickBestMove(moves, first);
}

void MoveOrder::beginDecision() {
    storage = {};
    std::fill_n(killers.begin(), 4, Killers{});
}

void MoveOrder::scoreMoves(const Position& position, int ply, MoveCode ptValue,
                           MoveList& moves) const {
    for (TreeMove& move : moves) {
        move.score = unsearched + killerBonus(move.code(), ply, ptValue) +
                     storage[position.toMove][move.f][move.t] + captureBonus(position, move) +
                     promotionBonus[move.flags.promote] +
                     (move.flags.menacePawn ? menacePawnBonus : 0);
    }
}

// A nonzero `ptValue` takes the place of `eliminate0`. Empty slots hold 0, which no real move has
// as its code.
int MoveOrder::killerBonus(MoveCode code, int ply, MoveCode ptValue) const {
    const Killers& here = killers[ply];
    if (code == (ptValue != 0 ? ptValue : here.eliminate0))
        return 2000;
    if (code == here.eliminate1)
        return 60;
    if (code == here.eliminate2)
        return 50;
    if (code == here.eliminate3)
        return 40;
    // Two plies back the same side was to move. The test on `ply` keeps the index at 1, the root,
    // or above.
    return ply > 2 && code == killers[ply - 2].eliminate1 ? 30 : 0;
}

void MoveOrder::rememberLine(const Line& line, int depth) {
    for (int ply = 1; ply <= depth; ++ply)
        killers[ply].eliminate0 = line[ply];
}

// Call it with the node's position, before the best move is made: the side to move and the last
// move played are both read from it.
void MoveOrder::rememberBest(const Position& position, const NodeBest& best) {
    int& history = storage[position.toMove][best.move.f][best.move.t];
    // The limit is tested before adding, so 148 at depth 5 still ends at 158.
    if (history < historyLimit)
        history += 2 * best.depth;

    Killers& here = killers[best.ply];
    const MoveCode code = best.move.code();
    // Taking the piece that has just moved says nothing about other positions.
    const bool recaptures =
        !position.movesList.empty() && best.move.t == stepOf(position.movesList.back().gamMv).to;
    if (!recaptures) {
        // A repeated cut-off move is not shifted down, or it would fill both slots and push out
        // the older one.
        if (!best.cutOff)
            here.eliminate3 = code;
        else if (code != here.eliminate1)
            here.eliminate2 = std::exchange(here.eliminate1, code);
    }
    here.eliminate0 = best.mates ? code : 0;
}

}  // namespace varnholt::chess
