#pragma once

#include "minigame/chess/rules/weights.h"

namespace varnholt::chess {

/// Whether the enemy king is in time to stop the piece on `pawn` from running to the last rank.
bool kingCatchesPawn(const Position& position, Square pawn);

/// A bare king against pawns alone or pieces alone, which `loneKingScore` judges.
bool isLoneKingEnding(const Position& position, const StageWeights& weights);

/// The score of such an ending for the side to move.
double loneKingScore(const Position& position, const StageWeights& weights);

}  // namespace varnholt::chess
