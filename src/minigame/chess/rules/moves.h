#pragma once

#include "minigame/chess/rules/position.h"

namespace varnholt::chess {

using MoveList = std::vector<TreeMove>;

/// Fills `moves` with the moves of the side to move, unscored. Those that leave its own king to be
/// taken are among them; only castling is tested in full.
void generateMoves(const Position& position, MoveList& moves);

/// Fills `moves` with the captures (but en passant) and promotions to a queen, each scored by what
/// it stands to win.
void generateCaptures(const Position& position, MoveList& moves);

/// The moves that the laws of chess allow.
MoveList legalMoves(Position position);

}  // namespace varnholt::chess
