#pragma once

#include "minigame/chess/rules/position.h"

namespace varnholt::chess {

/// The weights of the evaluation that follow the material left on the board. Like all scores they
/// are real numbers, in hundredths of a pawn, and are never rounded.
struct StageWeights {
    void setStageWeights(const Position& position);

    /// Material without pawns and king.
    PerSide<int> ematrl;
    /// The stage, from 0 (opening) to 10 (ending).
    double working = -1;
    /// How strongly the kings are drawn to the pawns, from 0 to 10.
    double working2 = -1;

    double castle_pawn = 0;  ///< a pawn that shelters its king
    double pawnPlus = 0;
    double adv_knight = 0;  ///< each enemy piece near a knight
    double far_knight = 0;  ///< a knight on an outpost
    double far_bishop = 0;
    double bishopPlus = 0;
    double rookPlus = 0;
    double semiOpen_king = 0;       ///< a file at the king without own pawns
    double semiOpen_kingOther = 0;  ///< the same without enemy pawns
    double castle_K = 0;
    double moveAcross_K = 0;  ///< a king that has moved without castling
    double king_agress = 0;   ///< a ray that passes the enemy king
    double safe_King = 0;     ///< the scale of the shelter terms
};

}  // namespace varnholt::chess
