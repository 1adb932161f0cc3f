#pragma once

#include "minigame/chess/rules/moves.h"

namespace varnholt::chess {

/// The root is ply 1, and no node of the search lies deeper than this.
inline constexpr int deepestPly = 15;
template <class T>
using PerPly = std::array<T, deepestPly + 1>;
/// A move for each ply from that of its node on, ended by 0.
using Line = PerPly<MoveCode>;

/// Exchanges the best-scored move from `first` on into that place; of equals, the earliest.
void pickBestMove(MoveList& moves, std::size_t first);
/// Orders the moves from `first` on, best first.
void sortMoves(MoveList& moves, std::size_t first);

/// Guesses which moves to search first, from what did well before.
class MoveOrder {
public:
    /// Forgets the history and the killers of the first plies; deeper killers carry over.
    void beginDecision();

    /// Scores freshly generated moves, all lower than any result of the search. `ptValue` is the
    /// best move that an earlier search found in this position, or 0.
    void scoreMoves(const Position& position, int ply, MoveCode ptValue, MoveList& moves) const;

    void rememberLine(const Line& line, int depth);

    struct NodeBest {
        const TreeMove& move;
        int ply;
        int depth;
        bool cutOff;
        bool mates;
    };
    void rememberBest(const Position& position, const NodeBest& best);

private:
    struct Killers {
        MoveCode eliminate0 = 0;  ///< the best line's move, or one that mated
        MoveCode eliminate1 = 0;  ///< the latest to cut a node off
        MoveCode eliminate2 = 0;  ///< the one before it
        MoveCode eliminate3 = 0;  ///< the latest best move of a node that was searched whole
    };

    int killerBonus(MoveCode code, int ply, MoveCode ptValue) const;

    PerPly<Killers> killers{};
    /// The history: how often a move from one square to another was the best.
    PerSide<PerSquare<PerSquare<int>>> storage;
};

}  // namespace varnholt::chess
