#pragma once

#include "minigame/chess/rules/attacks.h"
#include "minigame/chess/rules/weights.h"

namespace varnholt::chess {

/// What each square is worth to one side's pieces. Made once for each move of the game, so that
/// the search only looks them up.
struct SquareTables {
    PerSquare<double> pawnMvt{};
    PerSquare<double> knightMvt{};
    PerSquare<double> bishopMvt{};
    PerSquare<double> kingMvt{};
    /// What a bishop or rook earns for a ray through the square.
    PerSquare<double> killArea{};
};

SquareTables buildSquareTables(const Position& position, const PerSide<AttackMap>& agress,
                               const StageWeights& weights, Side side);

}  // namespace varnholt::chess
